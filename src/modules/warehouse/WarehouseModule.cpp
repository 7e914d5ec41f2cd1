/*
 * Wires the warehouse view to the player's data and to the item and shop replies. Role and buff
 * updates are passed to the view, which redraws, while item requests from the view go out to the
 * server and their replies come back as toasts.
 */
#include "modules/warehouse/WarehouseModule.h"

#include "framework/log/Logger.h"
#include "framework/module/ReplyCode.h"
#include "game/events/AppEvent.h"
#include "modules/ResourceItemRequest.h"
#include "modules/warehouse/event/WarehouseEvent.h"
#include "modules/warehouse/view/WarehouseView.h"

namespace game {

namespace {

// Each reply is subscribed to by its module number and command together, so the two constants of a
// pair must be changed together.
constexpr int ITEM_MODULE = 9;
constexpr int64_t ITEM_USE_CMD = 90001;
constexpr int SHOP_MODULE = 10;
constexpr int64_t ITEM_BUY_CMD = 100007;

}  // namespace

WarehouseModule::WarehouseModule(const std::string& stateName)
    : BasicModule(stateName, "WarehouseModule") {
    moduleLevel = ModuleLevel::FREE_LEVEL;
    uiLayerName = std::string(ModuleLayer::UI_3_LAYER);
    showActionType = ModuleShowType::LEFT;
}

WarehouseView* WarehouseModule::getWarehouseView() const {
    return static_cast<WarehouseView*>(getView());
}

void WarehouseModule::initModule() {
    BasicModule::initModule();
    // The view has to be set before the next statement, which subscribes to it through getView().
    setView(
        framework::BasicView::create<WarehouseView>(engine::RefPtr<engine::Node>(getRootNode())));
    getView()->addEventListener(WarehouseEvent::Item_Use_Req,
                                engine::Callback::of<&WarehouseModule::onItemReqHandler>(this));
    addProxyEventListener(std::string(GameProxys::Role),
                          std::string(AppEvent::PROXY_UPDATE_ROLE_INFO),
                          engine::Callback::of<&WarehouseModule::onRoleInfoUpdate>(this));
    addProxyEventListener(std::string(GameProxys::ItemBuff),
                          std::string(AppEvent::ITEM_BUFF_UPDATE),
                          engine::Callback::of<&WarehouseModule::onItemBufferUpdate>(this));
    addEventListener(engine::Value(ITEM_MODULE), engine::Value(ITEM_USE_CMD),
                     engine::Callback::of<&WarehouseModule::onItemUseResp>(this));
    addEventListener(engine::Value(SHOP_MODULE), engine::Value(ITEM_BUY_CMD),
                     engine::Callback::of<&WarehouseModule::onItemBuyResp>(this));
}

// Pushes the current buffs to the view on each open, because the update event only reports later
// changes.
void WarehouseModule::onOpenModule(const engine::Value& data) {
    BasicModule::onOpenModule(data);
    onItemBufferUpdate();
}

void WarehouseModule::onItemReqHandler(const engine::Value& request) {
    framework::logger::info("onItemUse Req");
    sendResourceItemRequest(*this, request);
}

void WarehouseModule::onRoleInfoUpdate() { getWarehouseView()->onWarehouseListInfo(); }

void WarehouseModule::onItemBufferUpdate() { getWarehouseView()->onItemBufferUpdate(); }

void WarehouseModule::onItemUseResp(const engine::Value& reply) {
    const int64_t rs = framework::replyCode(reply);
    framework::logger::info("onItemUseResp rs=%d", rs);
    // Only code 0 brings a toast; other codes are just logged here. The changed amounts arrive
    // separately, through onRoleInfoUpdate.
    if (rs == 0) showSysMessage(getTextWord(ITEM_USED_TEXT));
}

void WarehouseModule::onItemBuyResp(const engine::Value& reply) {
    const int64_t rs = framework::replyCode(reply);
    framework::logger::info("onItemBuyResp rs=%d", rs);
    if (rs == 0) showSysMessage(getTextWord(ITEM_BOUGHT_TEXT));
}

}  // namespace game
