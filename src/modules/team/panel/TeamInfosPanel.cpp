/*
 * Drops the frame background after the base set-up and turns closing into hiding.
 */
#include "modules/team/panel/TeamInfosPanel.h"

namespace game {

void TeamInfosPanel::initPanel() {
    TaskTeamDetailPanel::initPanel();
    setBgType(ModulePanelBgType::NONE);
}

void TeamInfosPanel::onClosePanelHandler() { hide(); }

}  // namespace game
