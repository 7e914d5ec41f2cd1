/*
 * Fills the dialog table with three handlers, each called with the asking panel as host. The
 * resource and goods handlers look for a popup kept on the host's panel root and make one only
 * when none is found; the recharge handler leaves that reuse to GoldCheck. Without a Game no new
 * popup is made, but a kept one can still be shown.
 */
#include "component/shop/ShopDialogOpeners.h"

#include "component/shop/GoldCheck.h"
#include "component/shop/UIGoodsPanel.h"
#include "component/shop/UIResourceBuy.h"
#include "framework/module/BasicPanel.h"
#include "framework/module/BasicView.h"
#include "game/GameOf.h"

namespace game {

namespace {

constexpr const char* RESOURCE_BUY_FIELD = "resourceBuy";
constexpr const char* GOODS_BUY_FIELD = "goodsBuy";

// The popup a panel made before, kept by a weak reference on the panel's root.
template <class Popup>
Popup* keptOn(framework::BasicPanel& host, const char* field) {
    engine::Node* root = host.getPanelRoot();
    return root ? dynamic_cast<Popup*>(root->getProperty(field).asObject()) : nullptr;
}

void keepOn(framework::BasicPanel& host, const char* field, engine::Ref* popup) {
    if (engine::Node* root = host.getPanelRoot()) root->setProperty(field, engine::Value(popup));
}

}  // namespace

void fillShopDialogs(CityDialogs& dialogs) {
    dialogs.showResourceBuy = [](framework::BasicPanel& host, int64_t fillListType,
                                 const engine::Callback& onItemReq) {
        // This reference keeps the popup alive for the whole call, whether it was found or has
        // just been made.
        engine::RefPtr<UIResourceBuy> list(keptOn<UIResourceBuy>(host, RESOURCE_BUY_FIELD));
        if (!list) {
            Game* game = gameOf(host.getView().getState());
            if (!game) return;
            list = engine::make<UIResourceBuy>(*game, host.getParent(), host, onItemReq);
            keepOn(host, RESOURCE_BUY_FIELD, list.get());
        }
        // A reused popup would otherwise keep the handler of an earlier request.
        list->setOnItemReq(onItemReq);
        list->show(fillListType);
    };
    dialogs.showGoodsBuy = [](framework::BasicPanel& host, int64_t itemId) {
        if (UIGoodsPanel* popup = keptOn<UIGoodsPanel>(host, GOODS_BUY_FIELD)) {
            popup->show(itemId, UIGoodsPanel::BUY_MODE);
            return;
        }
        Game* game = gameOf(host.getView().getState());
        if (!game) return;
        // The constructor ends by showing the item, so no show call follows. Once its layout has
        // loaded the popup holds itself, so it outlives this local reference.
        auto popup = engine::make<UIGoodsPanel>(*game, host.getPanelRoot(), host, itemId,
                                                UIGoodsPanel::BUY_MODE);
        keepOn(host, GOODS_BUY_FIELD, popup.get());
    };
    dialogs.showRecharge = [](framework::BasicPanel& host) { GoldCheck::showRechargeUI(host); };
}

}  // namespace game
