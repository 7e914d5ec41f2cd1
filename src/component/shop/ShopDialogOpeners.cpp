#include "component/shop/ShopDialogOpeners.h"

#include "component/shop/GoldCheck.h"
#include "component/shop/UIResourceBuy.h"
#include "framework/module/BasicPanel.h"
#include "framework/module/BasicView.h"
#include "modules/GameOf.h"

namespace game {

namespace {

constexpr const char* RESOURCE_BUY_FIELD = "resourceBuy";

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
        engine::RefPtr<UIResourceBuy> list(keptOn<UIResourceBuy>(host, RESOURCE_BUY_FIELD));
        if (!list) {
            Game* game = gameOf(host.getView().getState());
            if (!game) return;
            list = engine::make<UIResourceBuy>(*game, host.getParent(), host, onItemReq);
            keepOn(host, RESOURCE_BUY_FIELD, list.get());
        }
        list->setOnItemReq(onItemReq);
        list->show(fillListType);
    };
    dialogs.showRecharge = [](framework::BasicPanel& host) { GoldCheck::showRechargeUI(host); };
}

}  // namespace game
