/*
 * Registers the shop's panels and gives the module typed access to two of them. Panels are looked
 * up by their NAME, so they must be registered before initView or either getter needs them.
 */
#include "modules/shop/view/ShopView.h"

#include "modules/shop/event/ShopEvent.h"
#include "modules/shop/panel/ShopBuyPanel.h"
#include "modules/shop/panel/ShopGainPanel.h"
#include "modules/shop/panel/ShopGrowUpPanel.h"
#include "modules/shop/panel/ShopResourcePanel.h"
#include "modules/shop/panel/ShopSpecialPanel.h"
#include "modules/shop/panel/ShopPanel.h"

namespace game {

void ShopView::registerPanels() {
    registerPanel<ShopPanel>();
    registerPanel<ShopResourcePanel>();
    registerPanel<ShopGainPanel>();
    registerPanel<ShopGrowUpPanel>();
    registerPanel<ShopSpecialPanel>();
    registerPanel<ShopBuyPanel>();
}

// The result is used without a test, so ShopPanel has to stay among the registered panels.
void ShopView::initView() { getShopPanel()->show(); }

ShopPanel* ShopView::getShopPanel() { return static_cast<ShopPanel*>(getPanel(ShopPanel::NAME)); }

ShopBuyPanel* ShopView::getShopBuyPanel() {
    return static_cast<ShopBuyPanel*>(getPanel(ShopBuyPanel::NAME));
}

// The view does not hide itself; it raises an event with an empty map for its listeners to act on.
void ShopView::hideModuleHandler() { dispatchEvent(ShopEvent::HIDE_SELF_EVENT, engine::Value::map()); }

}  // namespace game
