/*
 * Registers the module's three panels and passes package changes on to those that are visible.
 */
#include "modules/chargeShare/view/ChargeShareView.h"

#include "modules/chargeShare/panel/ActDescPanel.h"
#include "modules/chargeShare/panel/ChargeSharePanel.h"
#include "modules/chargeShare/panel/GetRewardPanel.h"

namespace game {

ChargeShareView::ChargeShareView(const engine::RefPtr<engine::Node>& root)
    : MainPanelView(root, "ChargeShareView", ChargeSharePanel::NAME) {}

void ChargeShareView::registerPanels() {
    registerPanel<ChargeSharePanel>();
    registerPanel<ActDescPanel>();
    registerPanel<GetRewardPanel>();
}

ChargeSharePanel* ChargeShareView::getChargeSharePanel() {
    // The cast relies on registerPanels having registered this class under that name.
    return static_cast<ChargeSharePanel*>(getPanel(ChargeSharePanel::NAME));
}

GetRewardPanel* ChargeShareView::getGetRewardPanel() {
    return static_cast<GetRewardPanel*>(getPanel(GetRewardPanel::NAME));
}

void ChargeShareView::saveData(const engine::Value& packages) {
    GetRewardPanel* page = getGetRewardPanel();
    // A hidden page can be skipped, because its onShowHandler reads the store again.
    if (page->isVisible()) page->initView(packages);
    ChargeSharePanel* main = getChargeSharePanel();
    if (main->isVisible()) main->updateRad();
}

void ChargeShareView::removeItem() {
    GetRewardPanel* page = getGetRewardPanel();
    // The packages page goes first: it takes the package out of the store, and updateRad then
    // counts what is left.
    if (page->isVisible()) page->removeItem();
    ChargeSharePanel* main = getChargeSharePanel();
    if (main->isVisible()) main->updateRad();
}

}  // namespace game
