/*
 * Registers the recharge panel, shows it once the view is built, and raises HIDE_SELF_EVENT when
 * asked to hide.
 */
#include "modules/recharge/view/RechargeView.h"

#include "modules/recharge/event/RechargeEvent.h"
#include "modules/recharge/panel/RechargePanel.h"

namespace game {

void RechargeView::registerPanels() { registerPanel<RechargePanel>(); }

void RechargeView::initView() { getRechargePanel()->show(); }

RechargePanel* RechargeView::getRechargePanel() {
    return static_cast<RechargePanel*>(getPanel(RechargePanel::NAME));
}

// The caller's third argument is ignored: the base class gets true whatever was passed.
void RechargeView::onShowView(const engine::Value& data, std::optional<bool> isInit, bool) {
    BasicView::onShowView(data, isInit, true);
}

void RechargeView::hideModuleHandler() {
    dispatchEvent(RechargeEvent::HIDE_SELF_EVENT, engine::Value::map());
}

}  // namespace game
