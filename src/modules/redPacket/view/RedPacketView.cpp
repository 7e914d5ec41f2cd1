/*
 * Opens on the red packet panel through MainPanelView and relays activity updates to it.
 */
#include "modules/redPacket/view/RedPacketView.h"

#include "modules/redPacket/panel/RedPacketPanel.h"

namespace game {

RedPacketView::RedPacketView(const engine::RefPtr<engine::Node>& root)
    : MainPanelView(root, "RedPacketView", RedPacketPanel::NAME) {}

void RedPacketView::registerPanels() { registerPanel<RedPacketPanel>(); }

RedPacketPanel* RedPacketView::getRedPacketPanel() {
    return static_cast<RedPacketPanel*>(getPanel(RedPacketPanel::NAME));
}

void RedPacketView::updateView(const engine::Value& activity) {
    RedPacketPanel* panel = getRedPacketPanel();
    // A hidden panel is left alone, since its next show fills it from the store's current activity
    // anyway.
    if (panel->isVisible()) panel->fill(activity);
}

}  // namespace game
