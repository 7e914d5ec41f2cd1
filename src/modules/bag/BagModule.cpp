/*
 * Connects the bag's view to ItemProxy in both directions. Events raised by the view become
 * requests on the proxy, and the proxy's events come back to handlers that pass them to the view
 * or act on them here. A successful relocation is the longest path: it announces the new tile,
 * opens the world map there and then hides the bag.
 */
#include "modules/bag/BagModule.h"

#include "framework/module/ReplyCode.h"
#include "game/events/AppEvent.h"
#include "game/proxy/ItemProxy.h"
#include "modules/bag/event/BagEvent.h"
#include "modules/bag/view/BagView.h"

namespace game {

using engine::Value;

BagModule::BagModule(const std::string& stateName) : BasicModule(stateName, "BagModule") {
    moduleLevel = ModuleLevel::FREE_LEVEL;
    uiLayerName = std::string(ModuleLayer::UI_3_LAYER);
    showActionType = ModuleShowType::LEFT;
}

// The unchecked cast holds because initModule sets a BagView; before that call there is no bag
// view to return.
BagView* BagModule::getBagView() const { return static_cast<BagView*>(getView()); }

void BagModule::initModule() {
    BasicModule::initModule();
    // The view has to exist before the listeners below, which are attached to it through
    // getView().
    setView(framework::BasicView::create<BagView>(engine::RefPtr<engine::Node>(getRootNode())));
    getView()->addEventListener(BagEvent::ITEM_USE,
                                engine::Callback::of<&BagModule::onItemUseReq>(this));
    getView()->addEventListener(BagEvent::SURFACEGOODSUSE_REQ,
                                engine::Callback::of<&BagModule::onSurfaceGoodsUseReq>(this));
    getView()->addEventListener(BagEvent::CHANGEPOINTGOODSUSE_REQ,
                                engine::Callback::of<&BagModule::onChangePointGoodsUseReq>(this));
    getView()->addEventListener(
        BagEvent::LEGIONCONTRIBUTEGOODSUSE_REQ,
        engine::Callback::of<&BagModule::onLegionContributeGoodsUseReq>(this));
    const std::string items(GameProxys::Item);
    addProxyEventListener(items, std::string(AppEvent::PROXY_ITEMINFO_UPDATE),
                          engine::Callback::of<&BagModule::onItemInfoUpdate>(this));
    addProxyEventListener(items, std::string(AppEvent::PROXY_BAG_SURFACEGOODSUSE),
                          engine::Callback::of<&BagModule::onSurfaceGoodsUse>(this));
    addProxyEventListener(items, std::string(AppEvent::PROXY_BAG_CHANGEPOINT),
                          engine::Callback::of<&BagModule::onChangePoint>(this));
    addProxyEventListener(items, std::string(AppEvent::PROXY_BAG_LEGIONCONTRIBUTE),
                          engine::Callback::of<&BagModule::onLegionContribute>(this));
}

// Every record is forwarded unchanged to the open event. A record for the world map first sends
// its tile as a separate watch message, so the order is watch, then open.
void BagModule::onShowOtherHandler(const Value& record) {
    if (record["moduleName"] == Value(std::string(ModuleName::MapModule))) {
        const Value tile = record["extraMsg"];
        sendNotification(std::string(AppEvent::M2M_MAIN_EVENT),
                         std::string(AppEvent::WATCH_WORLD_TILE),
                         Value::map({{"tileX", tile["tileX"]}, {"tileY", tile["tileY"]}}));
    }
    sendNotification(std::string(AppEvent::MODULE_EVENT), std::string(AppEvent::MODULE_OPEN_EVENT),
                     record);
}

// Like the other request handlers here, this drops the request without a message when there is no
// ItemProxy.
void BagModule::onItemUseReq(const Value& record) {
    if (auto* items = proxy<ItemProxy>()) items->onTriggerNet90001Req(record);
}

void BagModule::onSurfaceGoodsUseReq(const Value& record) {
    if (auto* items = proxy<ItemProxy>()) items->onTriggerNet90005Req(record);
}

void BagModule::onChangePointGoodsUseReq(const Value& record) {
    if (auto* items = proxy<ItemProxy>()) items->onTriggerNet80011Req(record);
}

void BagModule::onLegionContributeGoodsUseReq(const Value& record) {
    if (auto* items = proxy<ItemProxy>()) items->onTriggerNet90007Req(record);
}

void BagModule::onItemInfoUpdate() { getBagView()->onItemUpdate(); }

void BagModule::onSurfaceGoodsUse(const Value& reply) { getBagView()->useSurfaceGoods(reply); }

void BagModule::onChangePoint(const Value& reply) {
    if (framework::replyCode(reply) != 0) return;
    // The reply's x and y are renamed to the tileX and tileY that onShowOtherHandler reads: a
    // reply with x 12 and y 30 gives extraMsg {tileX 12, tileY 30}.
    const Value record =
        Value::map({{"moduleName", std::string(ModuleName::MapModule)},
                    {"extraMsg", Value::map({{"tileX", reply["x"]}, {"tileY", reply["y"]}})}});
    if (auto* items = proxy<ItemProxy>())
        items->sendNotification(AppEvent::PROXY_BAG_OPENMAP, record);
    // The map is asked to open before the bag is asked to hide.
    onShowOtherHandler(record);
    onHideSelfHandler();
}

void BagModule::onLegionContribute(const Value& reply) {
    // Only a success is reported here; for another result this handler shows nothing.
    if (framework::replySucceeded(reply)) showSysMessage(getTextWord(CONTRIBUTED_TEXT));
}

}  // namespace game
