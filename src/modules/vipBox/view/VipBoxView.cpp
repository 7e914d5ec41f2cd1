/*
 * Delays the panel's appearance with a one-shot timer after each show, then selects the brass
 * chest through the same method a tap uses. Store updates reach the panel only while it is
 * visible.
 */
#include "modules/vipBox/view/VipBoxView.h"

#include "game/manager/Services.h"
#include "game/proxy/VIPBoxProxy.h"
#include "modules/vipBox/event/VipBoxEvent.h"
#include "modules/vipBox/panel/VipBoxPanel.h"

namespace game {

void VipBoxView::registerPanels() { registerPanel<VipBoxPanel>(); }

VipBoxPanel* VipBoxView::getVipBoxPanel() {
    return static_cast<VipBoxPanel*>(getPanel(VipBoxPanel::NAME));
}

void VipBoxView::onShowView(const engine::Value& data, std::optional<bool> isInit, bool) {
    BasicView::onShowView(data, isInit, false);
    if (Services* s = services()) {
        s->timerManager().addOnce(SHOW_DELAY_MS,
                                  engine::Callback::of<&VipBoxView::showPanelWithBrassChest>(this),
                                  this);
    }
}

void VipBoxView::showPanelWithBrassChest() {
    VipBoxPanel* panel = getVipBoxPanel();
    // Showing comes first: the panel's show handler updates the activity data, and selectBox then
    // needs its effect group to find the chest's row.
    panel->show();
    panel->selectBox(engine::Value(VIPBoxProxy::BRASS));
}

void VipBoxView::updatePanelResp() {
    VipBoxPanel* panel = getVipBoxPanel();
    if (panel->isVisible()) panel->updatePanel();
}

void VipBoxView::hideModuleHandler() {
    dispatchEvent(VipBoxEvent::HIDE_SELF_EVENT, engine::Value::map());
}

}  // namespace game
