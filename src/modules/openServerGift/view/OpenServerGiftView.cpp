/*
 * Holds the gift panel and passes store updates on to it.
 */
#include "modules/openServerGift/view/OpenServerGiftView.h"

#include "modules/openServerGift/panel/OpenServerGiftPanel.h"

namespace game {

OpenServerGiftView::OpenServerGiftView(const engine::RefPtr<engine::Node>& root)
    : MainPanelView(root, "OpenServerGiftView", OpenServerGiftPanel::NAME) {}

void OpenServerGiftView::registerPanels() { registerPanel<OpenServerGiftPanel>(); }

OpenServerGiftPanel* OpenServerGiftView::getOpenServerGiftPanel() {
    return static_cast<OpenServerGiftPanel*>(getPanel(OpenServerGiftPanel::NAME));
}

void OpenServerGiftView::updaOpenServerGiftView() {
    OpenServerGiftPanel* panel = getOpenServerGiftPanel();
    // A hidden panel can skip the update because its onShowHandler redraws the list from the store
    // anyway.
    if (panel->isVisible()) panel->updateOpenServerView();
}

}  // namespace game
