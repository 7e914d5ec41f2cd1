/*
 * Carries traffic between the arena view, the stores and the server. The view's events become
 * numbered requests on the arena store, and the answers return as store events that are checked
 * and then drawn through the view. Opening the module picks the locked or unlocked state from the
 * store, draws the record already held and starts the re-ask rule; hiding it drops the pending
 * timer. The view is used without null checks throughout, so initModule must have run before any
 * other handler.
 */
#include "modules/arena/ArenaModule.h"

#include "framework/module/ReplyCode.h"
#include "game/events/AppEvent.h"
#include "game/manager/Services.h"
#include "game/manager/TimerManager.h"
#include "game/manager/access/SoldierAccess.h"
#include "game/proxy/ArenaProxy.h"
#include "modules/arena/event/ArenaEvent.h"
#include "modules/arena/view/ArenaView.h"

namespace game {

using engine::Callback;
using engine::Value;

ArenaModule::ArenaModule(const std::string& stateName) : BasicModule(stateName, "ArenaModule") {
    moduleLevel = ModuleLevel::FREE_LEVEL;
    uiLayerName = std::string(ModuleLayer::UI_3_LAYER);
    showActionType = ModuleShowType::LEFT;
}

ArenaView* ArenaModule::getArenaView() const { return static_cast<ArenaView*>(getView()); }

void ArenaModule::initModule() {
    BasicModule::initModule();
    // The view has to exist before the listeners below are added, both because some are added to
    // it and because the store handlers draw through it.
    setView(framework::BasicView::create<ArenaView>(engine::RefPtr<engine::Node>(getRootNode())));
    framework::BasicView* view = getView();
    view->addEventListener(ArenaEvent::KEEP_TEAM_REQ, Callback::of<&ArenaModule::onKeepTeamReq>(this));
    view->addEventListener(ArenaEvent::GET_REWRED_REQ, Callback::of<&ArenaModule::onGetRewardReq>(this));
    view->addEventListener(ArenaEvent::BUY_COUNT_REQ, Callback::of<&ArenaModule::onBuyCountReq>(this));
    view->addEventListener(ArenaEvent::FIGHT_REQ, Callback::of<&ArenaModule::onFightReq>(this));
    view->addEventListener(ArenaEvent::BUY_COLDTIME_REQ,
                           Callback::of<&ArenaModule::onBuyColdTimeReq>(this));
    view->addEventListener(ArenaEvent::OPEN_ARENASHOP, Callback::of<&ArenaModule::onOpenArenaShop>(this));
    view->addEventListener(ArenaEvent::PERSON_INFO_REQ,
                           Callback::of<&ArenaModule::onPersonInfoReq>(this));

    const std::string role(GameProxys::Role);
    addProxyEventListener(role, std::string(AppEvent::PROXY_GET_ROLE_INFO),
                          Callback::of<&ArenaModule::onRoleInfo>(this));
    // The first role info and every later change share one handler, since both only need the
    // role's figures redrawn.
    addProxyEventListener(role, std::string(AppEvent::PROXY_UPDATE_ROLE_INFO),
                          Callback::of<&ArenaModule::onRoleInfo>(this));
    const std::string arena(GameProxys::Arena);
    addProxyEventListener(arena, std::string(AppEvent::PROXY_ARENA_ALLINFOS),
                          Callback::of<&ArenaModule::onAllInfosResp>(this));
    addProxyEventListener(arena, std::string(AppEvent::PROXY_ARENA_REFRESHTIME),
                          Callback::of<&ArenaModule::onRefreshTime>(this));
    addProxyEventListener(arena, std::string(AppEvent::PROXY_ARENA_GETREWARD),
                          Callback::of<&ArenaModule::onGetRewardResp>(this));
    addProxyEventListener(std::string(GameProxys::Chat),
                          std::string(AppEvent::PROXY_GET_CHATPERSON_INFO),
                          Callback::of<&ArenaModule::onPersonInfoResp>(this));
}

void ArenaModule::onOpenModule(const Value& data) {
    BasicModule::onOpenModule(data);
    // Runs before any tab is selected, so the soldier figures are recomputed by the time a tab is
    // shown.
    if (auto* soldiers = proxy<SoldierAccess>()) soldiers->setMaxFighAndWeight();
    auto* arena = proxy<ArenaProxy>();
    if (arena && arena->onGetIsSquire()) {
        getArenaView()->setOpenModule(true, false);
        // The record held by the store is drawn at once, so the page is not empty while a newer
        // one is on its way. It is skipped until a first record has arrived.
        if (arena->getAllInfos().isMap()) getArenaView()->onGetAllInfosResp(arena->getAllInfos());
        reAskRecord();
    } else {
        // Without an arena team the tabs are locked and the line-up tab is forced to the front.
        getArenaView()->setOpenModule(false, true);
    }
    onRoleInfo();
}

void ArenaModule::onHideModule() {
    // The callback and owner are the pair reAskRecord registers with; without this the request
    // would still be sent after the screen is hidden.
    if (services()) services()->timerManager().remove(Callback::of<&ArenaModule::askArenaRecord>(this), this);
}

void ArenaModule::reAskRecord() {
    auto* arena = proxy<ArenaProxy>();
    if (!arena) return;
    // The countdown is in seconds. With 0 left the record is asked for now, with 90 left a timer
    // of 90000 ms is set, 10800 is the last value that sets a timer, and 10801 does nothing.
    const int64_t left = arena->getRemainTime(ArenaProxy::REFRESH_TIME_KEY);
    if (left <= 0) {
        arena->onTriggerNet200000Req();
    } else if (left <= RE_ASK_LIMIT && services()) {
        // The timer manager takes milliseconds, hence the factor of 1000.
        services()->timerManager().addOnce(left * 1000, Callback::of<&ArenaModule::askArenaRecord>(this),
                                           this);
    }
}

void ArenaModule::askArenaRecord() {
    if (auto* arena = proxy<ArenaProxy>()) arena->onTriggerNet200000Req();
}

void ArenaModule::onKeepTeamReq(const Value& record) {
    if (auto* arena = proxy<ArenaProxy>()) arena->onTriggerNet70001Req(record);
}

void ArenaModule::onGetRewardReq() {
    if (auto* arena = proxy<ArenaProxy>()) arena->onTriggerNet200005Req();
}

void ArenaModule::onBuyCountReq() {
    if (auto* arena = proxy<ArenaProxy>()) arena->onTriggerNet200003Req();
}

void ArenaModule::onFightReq(const Value& record) {
    // Only the rank is passed on; any other field of the event's record is dropped here.
    if (auto* arena = proxy<ArenaProxy>())
        arena->onTriggerNet200001Req(Value::map({{"rank", record["rank"]}}));
}

void ArenaModule::onBuyColdTimeReq() {
    if (auto* arena = proxy<ArenaProxy>()) arena->onTriggerNet200006Req();
}

void ArenaModule::onOpenArenaShop() {
    // The shop is opened by a notification that also carries this module's name as the source.
    sendNotification(AppEvent::MODULE_EVENT, AppEvent::MODULE_OPEN_EVENT,
                     Value::map({{"moduleName", std::string(ModuleName::ArenaShopModule)},
                                 {"srcModule", name}}));
}

void ArenaModule::onPersonInfoReq(const Value& record) {
    if (auto* arena = proxy<ArenaProxy>()) arena->onTriggerNet140001Req(record);
}

void ArenaModule::onRoleInfo() { getArenaView()->updateRoleInfo(); }

void ArenaModule::openArena() { getArenaView()->setOpenModule(true, false); }

void ArenaModule::onAllInfosResp(const Value& record) {
    // A failed reply leaves the tab lock and the drawn record as they were.
    if (!framework::replySucceeded(record)) return;
    // The tabs are unlocked and the arena tab selected before drawing, so the first record after a
    // team is saved also ends the locked state.
    openArena();
    getArenaView()->onGetAllInfosResp(record);
}

// A restarted countdown needs a new timer, or an immediate request if it has already run out.
void ArenaModule::onRefreshTime() { reAskRecord(); }

void ArenaModule::onGetRewardResp() {
    getArenaView()->onGetRewardResp();
    if (auto* arena = proxy<ArenaProxy>()) {
        // This handler receives no record, so it redraws from the one the store holds, and only if
        // there is one.
        if (arena->getAllInfos().isMap()) getArenaView()->onGetAllInfosResp(arena->getAllInfos());
    }
}

void ArenaModule::onPersonInfoResp(const Value& card) {
    if (!framework::replySucceeded(card)) return;
    // The card is stored before it is shown, so the store already has it when the view draws.
    if (auto* arena = proxy<ArenaProxy>()) arena->onSetPlayId(card["info"]["playerId"], card);
    getArenaView()->showPlayerInfo(card);
}

}  // namespace game
