#pragma once
// The task-team detail screen's panel; its background's close closes the
// screen.
#include "modules/checkTeam/panel/TaskTeamDetailPanel.h"

namespace game {

class CheckTeamPanel : public TaskTeamDetailPanel {
public:
    static constexpr const char* NAME = "CheckTeamPanel";

    CheckTeamPanel(framework::BasicView& view, const std::string& name)
        : TaskTeamDetailPanel(view, name, "CheckTeamPanel") {}

    void onClosePanelHandler() override;
};

}  // namespace game
