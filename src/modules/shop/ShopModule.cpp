/*
 * Joins the shop's view to the item store. A purchase leaves the view as SEND_MESSAGE_BUY_GOODS,
 * passes through onBuyGoodsReq to ItemProxy, and its reply returns as a proxy event to
 * onBuyGoodsResp. The module holds no purchase state of its own between the two.
 */
#include "modules/shop/ShopModule.h"

#include "framework/module/ReplyCode.h"
#include "game/events/AppEvent.h"
#include "game/proxy/ItemProxy.h"
#include "modules/shop/event/ShopEvent.h"
#include "modules/shop/panel/ShopPanel.h"
#include "modules/shop/view/ShopView.h"

namespace game {

ShopModule::ShopModule(const std::string& stateName) : BasicModule(stateName, "ShopModule") {
    moduleLevel = ModuleLevel::FREE_LEVEL;
    uiLayerName = std::string(ModuleLayer::UI_3_LAYER);
    showActionType = ModuleShowType::LEFT;
}

ShopView* ShopModule::getShopView() const { return static_cast<ShopView*>(getView()); }

void ShopModule::initModule() {
    BasicModule::initModule();
    // The view has to be set before the listener below is added, because getView() is what
    // receives it.
    setView(framework::BasicView::create<ShopView>(engine::RefPtr<engine::Node>(getRootNode())));
    getView()->addEventListener(ShopEvent::SEND_MESSAGE_BUY_GOODS,
                                engine::Callback::of<&ShopModule::onBuyGoodsReq>(this));
    addProxyEventListener(std::string(GameProxys::Item),
                          std::string(AppEvent::PROXY_BUYGOODS_UPDATE),
                          engine::Callback::of<&ShopModule::onBuyGoodsResp>(this));
}

void ShopModule::onOpenModule(const engine::Value& data) {
    BasicModule::onOpenModule(data);
    // The base class handles the opening first; the main panel then gets the same data to choose
    // its tab.
    if (ShopPanel* panel = getShopView()->getShopPanel()) panel->setFirstPanelShow(data);
}

void ShopModule::onBuyGoodsReq(const engine::Value& record) {
    if (auto* items = proxy<ItemProxy>()) items->onTriggerNet100008Req(record);
}

void ShopModule::onBuyGoodsResp(const engine::Value& reply) {
    // Code 0 means the purchase was accepted; for any other code this handler shows nothing.
    if (framework::replyCode(reply) == 0) showSysMessage(BOUGHT_TEXT);
}

}  // namespace game
