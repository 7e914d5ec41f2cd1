#include "modules/openServerGift/view/OpenServerGiftView.h"

#include "modules/openServerGift/event/OpenServerGiftEvent.h"
#include "modules/openServerGift/panel/OpenServerGiftPanel.h"

namespace game {

void OpenServerGiftView::registerPanels() { registerPanel<OpenServerGiftPanel>(); }

OpenServerGiftPanel* OpenServerGiftView::getOpenServerGiftPanel() {
    return static_cast<OpenServerGiftPanel*>(getPanel(OpenServerGiftPanel::NAME));
}

void OpenServerGiftView::onShowView(const engine::Value& data, std::optional<bool> isInit, bool) {
    BasicView::onShowView(data, isInit, false);
    getOpenServerGiftPanel()->show();
}

void OpenServerGiftView::updaOpenServerGiftView() {
    OpenServerGiftPanel* panel = getOpenServerGiftPanel();
    if (panel->isVisible()) panel->updateOpenServerView();
}

void OpenServerGiftView::hideModuleHandler() {
    dispatchEvent(OpenServerGiftEvent::HIDE_SELF_EVENT, engine::Value::map());
}

}  // namespace game
