/*
 * Passes the module's calls down to the one panel it registers and sends the panel's close request
 * up as an event. The panel must be registered before initView runs, since it is fetched by name.
 */
#include "modules/lotteryEquip/view/LotteryEquipView.h"

#include "modules/lotteryEquip/event/LotteryEquipEvent.h"
#include "modules/lotteryEquip/panel/LotteryEquipPanel.h"

namespace game {

void LotteryEquipView::registerPanels() { registerPanel<LotteryEquipPanel>(); }

void LotteryEquipView::initView() { getLotteryEquipPanel()->show(); }

LotteryEquipPanel* LotteryEquipView::getLotteryEquipPanel() {
    return static_cast<LotteryEquipPanel*>(getPanel(LotteryEquipPanel::NAME));
}

void LotteryEquipView::onGetLotteryInfoResp(bool firstOpen) {
    getLotteryEquipPanel()->onGetLotteryInfoResp(firstOpen);
}

void LotteryEquipView::onUpdateGold(const std::string& text) { getLotteryEquipPanel()->onUpdateGold(text); }

void LotteryEquipView::onChooseResp(const engine::Value& result) {
    LotteryEquipPanel* panel = getLotteryEquipPanel();
    // The result is shown first from its own data; the refresh then takes new prices and free
    // draws from the store for the draw-again buttons and leaves the result view open.
    panel->updateChooseResp(result);
    panel->onGetLotteryInfoResp(false);
}

void LotteryEquipView::hideModuleHandler() {
    dispatchEvent(LotteryEquipEvent::HIDE_SELF_EVENT, engine::Value::map());
}

}  // namespace game
