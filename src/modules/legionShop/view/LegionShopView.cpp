/*
 * Registers the frame and its two tabs as panels, shows the frame with the view and passes shop
 * updates to it. Closing goes the other way, as an event for the module.
 */
#include "modules/legionShop/view/LegionShopView.h"

#include "modules/legionShop/event/LegionShopEvent.h"
#include "modules/legionShop/panel/LegionGoodsPanel.h"
#include "modules/legionShop/panel/LegionShopPanel.h"
#include "modules/legionShop/panel/LegionTreasurePanel.h"

namespace game {

void LegionShopView::registerPanels() {
    registerPanel<LegionShopPanel>();
    registerPanel<LegionGoodsPanel>();
    registerPanel<LegionTreasurePanel>();
}

void LegionShopView::onShowView(const engine::Value& data, std::optional<bool> isInit,
                                bool refreshShown) {
    BasicView::onShowView(data, isInit, refreshShown);
    getLegionShopPanel()->show();
}

LegionShopPanel* LegionShopView::getLegionShopPanel() {
    // The cast relies on registerPanels having registered LegionShopPanel under this name.
    return static_cast<LegionShopPanel*>(getPanel(LegionShopPanel::NAME));
}

void LegionShopView::onUpdateShopInfoResp() {
    LegionShopPanel* panel = getLegionShopPanel();
    // A hidden frame can skip the update, because its next show reads the store again.
    if (panel->isVisible()) panel->onUpdateShopInfo();
}

void LegionShopView::hideModuleHandler() {
    dispatchEvent(LegionShopEvent::HIDE_SELF_EVENT, engine::Value::map());
}

}  // namespace game
