#pragma once
// The city panel of the dungeon map: a full-screen troop set-up (type 0)
// for the tapped city, from which it is fought or, with three stars, swept
// through the campaign's fight service. The set-up is made on the first
// show and given the new city on later ones; its fight button is kept as
// "fightBtn" for the tutorial. An allowed fight plays the map's attack
// effect before the battle starts (onFightCallback).
#include <string>

#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"
#include "game/manager/access/TeamDetailAccess.h"

namespace game {

class UITeamDetailPanel;

class DungeonCityPanel : public framework::BasicPanel, public FightCallbackHost {
public:
    static constexpr const char* NAME = "DungeonCityPanel";
    static constexpr const char* TITLE_IMAGE = "budui";
    static constexpr int SET_UP_TYPE = 0;

    DungeonCityPanel(framework::BasicView& view, const std::string& name);
    ~DungeonCityPanel() override;

    void initPanel() override;
    void finalize() override;
    // The city's entry {id, star, _info (its design row)}.
    void onShowHandler(const engine::Value& entry) override;
    void onClosePanelHandler() override;
    void onFightCallback(const engine::Callback& start) override;
    // A tutorial's tap: the set-up filled with the best-fight line-up.
    void setMaxFightTeam();
    // While the panel shows.
    UITeamDetailPanel* getSetUp();

private:
    engine::Value _entry;
    engine::RefPtr<UITeamDetailPanel> _setUp;
};

}  // namespace game
