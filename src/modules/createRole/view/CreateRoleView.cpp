/*
 * Registers the role-creation panel and shows it from initView, with no data, so the panel needs
 * no separate opening call.
 */
#include "modules/createRole/view/CreateRoleView.h"

#include "modules/createRole/panel/CreateRolePanel.h"

namespace game {

void CreateRoleView::registerPanels() { registerPanel<CreateRolePanel>(); }

void CreateRoleView::initView() { getCreateRolePanel()->show(); }

CreateRolePanel* CreateRoleView::getCreateRolePanel() {
    return static_cast<CreateRolePanel*>(getPanel(CreateRolePanel::NAME));
}

}  // namespace game
