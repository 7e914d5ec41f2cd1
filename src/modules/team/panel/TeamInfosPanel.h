#pragma once
// The troop screen's task-team detail, opened over its tabs from the
// marches tab with one of the player's task teams; closing it only hides
// it, the troop screen stays.
#include "modules/checkTeam/panel/TaskTeamDetailPanel.h"

namespace game {

class TeamInfosPanel : public TaskTeamDetailPanel {
public:
    static constexpr const char* NAME = "TeamInfosPanel";

    TeamInfosPanel(framework::BasicView& view, const std::string& name)
        : TaskTeamDetailPanel(view, name, "TeamInfosPanel") {}

    void initPanel() override;
    void onClosePanelHandler() override;
};

}  // namespace game
