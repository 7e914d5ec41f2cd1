#include "modules/chargeShare/view/ChargeShareView.h"

#include "modules/chargeShare/event/ChargeShareEvent.h"
#include "modules/chargeShare/panel/ActDescPanel.h"
#include "modules/chargeShare/panel/ChargeSharePanel.h"
#include "modules/chargeShare/panel/GetRewardPanel.h"

namespace game {

void ChargeShareView::registerPanels() {
    registerPanel<ChargeSharePanel>();
    registerPanel<ActDescPanel>();
    registerPanel<GetRewardPanel>();
}

ChargeSharePanel* ChargeShareView::getChargeSharePanel() {
    return static_cast<ChargeSharePanel*>(getPanel(ChargeSharePanel::NAME));
}

GetRewardPanel* ChargeShareView::getGetRewardPanel() {
    return static_cast<GetRewardPanel*>(getPanel(GetRewardPanel::NAME));
}

void ChargeShareView::onShowView(const engine::Value& data, std::optional<bool> isInit, bool) {
    BasicView::onShowView(data, isInit, false);
    getChargeSharePanel()->show();
}

void ChargeShareView::saveData(const engine::Value& packages) {
    GetRewardPanel* page = getGetRewardPanel();
    if (page->isVisible()) page->initView(packages);
    ChargeSharePanel* main = getChargeSharePanel();
    if (main->isVisible()) main->updateRad();
}

void ChargeShareView::removeItem() {
    GetRewardPanel* page = getGetRewardPanel();
    if (page->isVisible()) page->removeItem();
    ChargeSharePanel* main = getChargeSharePanel();
    if (main->isVisible()) main->updateRad();
}

void ChargeShareView::hideModuleHandler() { dispatchEvent(ChargeShareEvent::HIDE_SELF_EVENT, engine::Value::map()); }

}  // namespace game
