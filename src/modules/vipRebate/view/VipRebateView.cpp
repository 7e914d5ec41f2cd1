/*
 * Connects the module to its single panel: shows and store updates go down to it, and its close
 * request goes up as an event.
 */
#include "modules/vipRebate/view/VipRebateView.h"

#include "modules/vipRebate/event/VipRebateEvent.h"
#include "modules/vipRebate/panel/VipRebatePanel.h"

namespace game {

void VipRebateView::registerPanels() { registerPanel<VipRebatePanel>(); }

VipRebatePanel* VipRebateView::getVipRebatePanel() {
    return static_cast<VipRebatePanel*>(getPanel(VipRebatePanel::NAME));
}

void VipRebateView::onShowView(const engine::Value& data, std::optional<bool> isInit, bool) {
    BasicView::onShowView(data, isInit, false);
    getVipRebatePanel()->show();
}

void VipRebateView::updatePanelResp() {
    VipRebatePanel* panel = getVipRebatePanel();
    // A hidden panel is skipped, since its next show redraws it anyway.
    if (panel->isVisible()) panel->updateThisPanel();
}

void VipRebateView::hideModuleHandler() {
    dispatchEvent(VipRebateEvent::HIDE_SELF_EVENT, engine::Value::map());
}

}  // namespace game
