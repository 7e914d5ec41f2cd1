/*
 * Carries shop requests to the legion store and its update event back to the view. Requests raised
 * by the view and those made on opening the module all pass through onShopInfoReq, the one place
 * that calls the store.
 */
#include "modules/legionShop/LegionShopModule.h"

#include "game/events/AppEvent.h"
#include "game/manager/Services.h"
#include "game/proxy/LegionProxy.h"
#include "modules/legionShop/event/LegionShopEvent.h"
#include "modules/legionShop/view/LegionShopView.h"

namespace game {

using engine::Value;

LegionShopModule::LegionShopModule(const std::string& stateName)
    : BasicModule(stateName, "LegionShopModule") {
    moduleLevel = ModuleLevel::FREE_LEVEL;
    uiLayerName = std::string(ModuleLayer::UI_3_LAYER);
    showActionType = ModuleShowType::LEFT;
}

LegionShopView* LegionShopModule::getLegionShopView() const {
    return static_cast<LegionShopView*>(getView());
}

void LegionShopModule::initModule() {
    BasicModule::initModule();
    setView(
        framework::BasicView::create<LegionShopView>(engine::RefPtr<engine::Node>(getRootNode())));
    getView()->addEventListener(LegionShopEvent::SHOW_SHOP_INFO_EVENT_REQ,
                                engine::Callback::of<&LegionShopModule::onShopInfoReq>(this));
    addProxyEventListener(std::string(GameProxys::Legion),
                          std::string(AppEvent::PROXY_LEGION_SHOP_INFO_UPDATE),
                          engine::Callback::of<&LegionShopModule::onUpdateShopInfoResp>(this));
}

void LegionShopModule::onOpenModule(const Value& data) {
    BasicModule::onOpenModule(data);
    // The type chooses the list: 0 asks for the fixed goods here, 1 for the treasure goods in
    // askTreasureGoods.
    onShopInfoReq(Value::map({{"id", 0}, {"opt", 0}, {"type", 0}}));
    // Without services there is no timer, and only the first of the two requests is made.
    if (Services* s = services())
        s->timerManager().addOnce(TREASURE_DELAY_MS,
                                  engine::Callback::of<&LegionShopModule::askTreasureGoods>(this),
                                  this);
}

void LegionShopModule::askTreasureGoods() {
    onShopInfoReq(Value::map({{"id", 0}, {"opt", 0}, {"type", 1}}));
}

void LegionShopModule::onShopInfoReq(const Value& request) {
    // A request is dropped silently when the legion proxy is not available.
    if (auto* legion = proxy<LegionProxy>()) legion->onTriggerNet220002Req(request);
}

// Passes on only the fact that the shop data changed; no reply is handed to the view.
void LegionShopModule::onUpdateShopInfoResp() { getLegionShopView()->onUpdateShopInfoResp(); }

}  // namespace game
