#pragma once
// The city panel of the dungeon map: a full-screen troop set-up (type 0)
// for the tapped city, from which it is fought or, with three stars, swept
// through the campaign's fight service. The set-up is made on the first
// show and given the new city on later ones; its fight button is kept as
// "fightBtn" for the tutorial. An allowed fight plays the map's attack
// effect before the battle starts (onFightCallback).
#include <string>

#include "component/team/TeamSetUpPanel.h"
#include "engine/core/Value.h"
#include "game/manager/access/TeamDetailAccess.h"

namespace game {

class DungeonCityPanel : public TeamSetUpPanel, public FightCallbackHost {
public:
    static constexpr const char* NAME = "DungeonCityPanel";
    static constexpr int SET_UP_TYPE = 0;

    DungeonCityPanel(framework::BasicView& view, const std::string& name)
        : TeamSetUpPanel(view, name, "DungeonCityPanel", SET_UP_TYPE) {}

    // The city's entry {id, star, _info (its design row)}.
    void onShowHandler(const engine::Value& entry) override { showSetUp(entry); }
    void onFightCallback(const engine::Callback& start) override;
    // A tutorial's tap: the set-up filled with the best-fight line-up.
    void setMaxFightTeam();
};

}  // namespace game
