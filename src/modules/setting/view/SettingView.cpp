/*
 * Registers the three settings panels and carries their requests outward. Panels call its methods
 * directly, and it turns a head choice or a close into an event for whoever listens on the view,
 * so the panels need not know the module.
 */
#include "modules/setting/view/SettingView.h"

#include "framework/module/BasicPanel.h"
#include "modules/setting/event/SettingEvent.h"
#include "modules/setting/panel/GameSettingPanel.h"
#include "modules/setting/panel/HeadSettingPanel.h"
#include "modules/setting/panel/SettingPanel.h"

namespace game {

void SettingView::registerPanels() {
    registerPanel<SettingPanel>();
    registerPanel<GameSettingPanel>();
    registerPanel<HeadSettingPanel>();
}

void SettingView::initView() { getPanel(SettingPanel::NAME)->show(); }

void SettingView::onShowOtherPanel(const std::string& panelName) {
    // A name with no registered panel is ignored.
    if (framework::BasicPanel* panel = getPanel(panelName)) panel->show();
}

void SettingView::onHeadSettingReq(const engine::Value& record) {
    dispatchEvent(SettingEvent::HEAD_SET_REQ, record);
}

void SettingView::hideModuleHandler() { dispatchEvent(SettingEvent::HIDE_SELF_EVENT, engine::Value::map()); }

}  // namespace game
