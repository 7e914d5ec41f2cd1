/*
 * Carries requests from the view to the server and replies from the server back to the view. The
 * listeners set up in initModule drive nearly all of it, so the view has to exist before they are
 * added. A reply with a nonzero code is dropped; a good one first updates the token count in the
 * item store and then reaches the view. Role and lottery store changes are passed on to the view
 * as well.
 */
#include "modules/treasure/TreasureModule.h"

#include "framework/module/ReplyCode.h"
#include "game/events/AppEvent.h"
#include "game/proxy/ItemProxy.h"
#include "game/proxy/LotteryProxy.h"
#include "modules/treasure/event/TreasureEvent.h"
#include "modules/treasure/view/TreasureView.h"

namespace game {

using engine::Value;

TreasureModule::TreasureModule(const std::string& stateName) : BasicModule(stateName, "TreasureModule") {
    moduleLevel = ModuleLevel::FREE_LEVEL;
    uiLayerName = std::string(ModuleLayer::UI_3_LAYER);
    showActionType = ModuleShowType::LEFT;
}

TreasureView* TreasureModule::getTreasureView() const { return static_cast<TreasureView*>(getView()); }

void TreasureModule::initModule() {
    BasicModule::initModule();
    // The view is set before the lines below, which fetch it through getView() to attach their
    // listeners.
    setView(framework::BasicView::create<TreasureView>(engine::RefPtr<engine::Node>(getRootNode())));
    getView()->addEventListener(TreasureEvent::BUG_MONEY_REQ,
                                engine::Callback::of<&TreasureModule::onTreaBuyReqHandler>(this));
    getView()->addEventListener(TreasureEvent::EXPLORE_REQ,
                                engine::Callback::of<&TreasureModule::onTreaExpReqHandler>(this));
    addEventListener(Value(MODULE), Value(BUY_TOKENS), engine::Callback::of<&TreasureModule::onLotterRespHandle>(this));
    addEventListener(Value(MODULE), Value(HUNT), engine::Callback::of<&TreasureModule::onRewardRespHandle>(this));
    const std::string role(GameProxys::Role);
    // Both role events end in the same handler, so a first load and a later change refresh the
    // view alike.
    for (std::string_view event : {AppEvent::PROXY_GET_ROLE_INFO, AppEvent::PROXY_UPDATE_ROLE_INFO})
        addProxyEventListener(role, std::string(event), engine::Callback::of<&TreasureModule::onGetRoleInfo>(this));
    addProxyEventListener(std::string(GameProxys::Lottery), std::string(AppEvent::PROXY_HEROLOTTERY_UPDATE),
                          engine::Callback::of<&TreasureModule::onHeroLotteryUpdate>(this));
}

void TreasureModule::onOpenModule(const Value& data) {
    BasicModule::onOpenModule(data);
    TreasureView* view = getTreasureView();
    view->setFirstPanelShow();
    const auto* items = proxy<ItemProxy>();
    const auto* lottery = proxy<LotteryProxy>();
    // Drawn through the view's own reply method, shaped like a good reply (rs 0). It bypasses the
    // module's handler, so nothing is written back to the item store. Without an item store the
    // count is 0; without a lottery store the free hunts are a null value.
    view->onLotterRespHandle(Value::map({
        {"rs", 0},
        {"type", OPEN_RECORD_TYPE},
        {"tanbaoNum", items ? items->getItemNumByType(LotteryProxy::NORMAL_TICKET) : 0},
        {"taobaos", lottery ? lottery->getisFreeTanbao() : Value()},
    }));
}

void TreasureModule::onTreaBuyReqHandler(const Value& request) { sendServerMessage(MODULE, BUY_TOKENS, request); }

void TreasureModule::onTreaExpReqHandler(const Value& request) { sendServerMessage(MODULE, HUNT, request); }

void TreasureModule::onLotterRespHandle(const Value& reply) {
    if (framework::replyCode(reply) != 0) return;
    // Stored before the view is called, so a panel that reads the item store while drawing finds
    // the new count.
    setTanbaoNum(reply);
    if (reply["autoTenBuy"].asInt() == AUTO_TEN_BUY)
        getTreasureView()->autoTenGet(reply);
    else
        getTreasureView()->onLotterRespHandle(reply);
}

// The number of finds picks the display: one or exactly ten. Any other count, or a "getid" that is
// not a list, shows no reward, though the token count has been stored by then.
void TreasureModule::onRewardRespHandle(const Value& reply) {
    if (framework::replyCode(reply) != 0) return;
    setTanbaoNum(reply);
    const Value finds = reply["getid"];
    const std::size_t count = finds.isList() ? finds.size() : 0;
    if (count == 1) {
        // The single reward takes the find itself and not a list, so "getid" [7] becomes 7. The
        // change is made on a clone, which leaves the received reply with its list.
        Value single = reply.clone();
        single.set("getid", finds.at(0));
        getTreasureView()->onRewardRespHandle(single);
    } else if (count == TEN_FOLD) {
        getTreasureView()->onTenRewardRespHandle(reply);
    }
}

void TreasureModule::setTanbaoNum(const Value& reply) {
    auto* items = proxy<ItemProxy>();
    if (!items) return;
    const int64_t kind = reply["type"].asInt();
    // "tanbaoNum" replaces the held count and is not added to it: with 5 held and 8 in the reply,
    // the store ends at 8.
    if (kind == 1) items->setItemNumByType(LotteryProxy::NORMAL_TICKET, reply["tanbaoNum"].asInt());
    if (kind == 2) items->setItemNumByType(LotteryProxy::SPECIAL_TICKET, reply["tanbaoNum"].asInt());
}

void TreasureModule::onGetRoleInfo() { getTreasureView()->onUpdateRoleInfo(); }

void TreasureModule::onHeroLotteryUpdate(const Value& data) { getTreasureView()->onHeroLotteryUpdate(data); }

}  // namespace game
