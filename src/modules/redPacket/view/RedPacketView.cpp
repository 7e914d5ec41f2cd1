#include "modules/redPacket/view/RedPacketView.h"

#include "modules/redPacket/event/RedPacketEvent.h"
#include "modules/redPacket/panel/RedPacketPanel.h"

namespace game {

void RedPacketView::registerPanels() { registerPanel<RedPacketPanel>(); }

RedPacketPanel* RedPacketView::getRedPacketPanel() {
    return static_cast<RedPacketPanel*>(getPanel(RedPacketPanel::NAME));
}

void RedPacketView::onShowView(const engine::Value& data, std::optional<bool> isInit, bool) {
    BasicView::onShowView(data, isInit, false);
    getRedPacketPanel()->show();
}

void RedPacketView::updateView(const engine::Value& activity) {
    RedPacketPanel* panel = getRedPacketPanel();
    if (panel->isVisible()) panel->fill(activity);
}

void RedPacketView::hideModuleHandler() { dispatchEvent(RedPacketEvent::HIDE_SELF_EVENT, engine::Value::map()); }

}  // namespace game
