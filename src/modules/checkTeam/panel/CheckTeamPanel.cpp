/*
 * Passes the panel's close on to the view's hideModuleHandler.
 */
#include "modules/checkTeam/panel/CheckTeamPanel.h"

#include "modules/checkTeam/view/CheckTeamView.h"

namespace game {

void CheckTeamPanel::onClosePanelHandler() {
    static_cast<CheckTeamView&>(getView()).hideModuleHandler();
}

}  // namespace game
