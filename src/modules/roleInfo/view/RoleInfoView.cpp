/*
 * Forwards each event handed to the view to its one panel, fetched by name on every call, and
 * shows that panel as the view is built. A request to open another module goes the other way, as
 * an event carrying the module's name.
 */
#include "modules/roleInfo/view/RoleInfoView.h"

#include "modules/roleInfo/event/RoleInfoEvent.h"
#include "modules/roleInfo/panel/RoleInfoPanel.h"

namespace game {

void RoleInfoView::registerPanels() { registerPanel<RoleInfoPanel>(); }

void RoleInfoView::initView() { getRoleInfoPanel()->show(); }

RoleInfoPanel* RoleInfoView::getRoleInfoPanel() {
    return static_cast<RoleInfoPanel*>(getPanel(RoleInfoPanel::NAME));
}

void RoleInfoView::onRoleInfoUpdateResp() { getRoleInfoPanel()->onRoleInfoUpdateResp(); }

void RoleInfoView::onRoleNameUpdateResp() { getRoleInfoPanel()->onRoleNameUpdate(); }

void RoleInfoView::onRoleHeadUpdate() { getRoleInfoPanel()->onRoleHeadUpdate(); }

void RoleInfoView::onMoveScene(const engine::Value& mapPosition) {
    getRoleInfoPanel()->onMoveScene(mapPosition);
}

// Runs the panel's show handler again with an empty value, without hiding or reopening the panel.
void RoleInfoView::onEndGuide() { getRoleInfoPanel()->onShowHandler(engine::Value()); }

void RoleInfoView::showOtherModule(const std::string& moduleName) {
    dispatchEvent(RoleInfoEvent::SHOW_OTHER_EVENT, engine::Value(moduleName));
}

}  // namespace game
