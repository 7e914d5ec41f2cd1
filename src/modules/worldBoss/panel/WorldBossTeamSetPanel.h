#pragma once
// The world boss team set-up: the troop set-up component in world boss mode
// (team type 4) under the page's top bar, with the boss's name as its target,
// made on the first show and handed the name again on later ones. Its protect
// button saves the placed members with soldiers through the battle activity
// store; the set-up stays open after a save.
#include "component/team/TeamSetUpHost.h"
#include "component/team/UITeamMiPanel.h"
#include "engine/core/Ref.h"
#include "framework/module/BasicPanel.h"

namespace game {

class WorldBossTeamSetPanel : public framework::BasicPanel, public TeamSetUpHost {
public:
    static constexpr const char* NAME = "WorldBossTeamSetPanel";
    static constexpr const char* TITLE_IMAGE = "setTeam";

    WorldBossTeamSetPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(true), nullptr, false, "WorldBossTeamSetPanel") {}

    void finalize() override;
    void initPanel() override;
    void onShowHandler(const engine::Value& bossName) override;
    void onTouchProtectBtnHandle(const engine::Value& record) override;

    UITeamMiPanel* getSetUp();

private:
    engine::RefPtr<UITeamMiPanel> _teamPanel;
};

}  // namespace game
