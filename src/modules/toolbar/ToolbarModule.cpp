/*
 * Feeds the main toolbar and turns its buttons into requests. initModule ties three sources to
 * handlers: events of the view, events of the data stores and global events such as module
 * openings. Most handlers pass straight on to the view, and a few send a server message or a
 * notification instead. Scene changes take a loop: onShowOtherHandler sends the open event, which
 * onShowAllModule also hears, and the hasOpen mark on the record tells it which openings began
 * here.
 */
#include "modules/toolbar/ToolbarModule.h"

#include "framework/log/Logger.h"
#include "framework/module/ReplyCode.h"
#include "game/events/AppEvent.h"
#include "game/events/ToolbarEvent.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/Services.h"
#include "game/manager/access/RoleAccess.h"
#include "game/proxy/BuildingProxy.h"
#include "game/proxy/RedPointProxy.h"
#include "game/proxy/RoleProxy.h"
#include "modules/toolbar/view/ToolbarView.h"

namespace game {

namespace {

using engine::Value;

// askBuyBuildSize's answers that are not a price.
constexpr int64_t NO_QUEUE_AT_THIS_VIP = 2;
constexpr int64_t EVERY_QUEUE_OWNED = 1;
constexpr int NO_QUEUE_AT_THIS_VIP_TEXT = 304;
constexpr int EVERY_QUEUE_OWNED_TEXT = 8305;

}  // namespace

ToolbarModule::ToolbarModule(const std::string& stateName)
    : BasicModule(stateName, "ToolbarModule") {
    isFullScreen = false;
    moduleLevel = ModuleLevel::FREE_LEVEL;
    uiLayerName = std::string(ModuleLayer::UI_2_LAYER);
}

ToolbarView* ToolbarModule::getToolbarView() const { return static_cast<ToolbarView*>(getView()); }

void ToolbarModule::initModule() {
    BasicModule::initModule();
    setView(framework::BasicView::create<ToolbarView>(engine::RefPtr<engine::Node>(getRootNode())));
    using engine::Callback;
    // The view must be set by now: it is dereferenced without a check, and the handlers registered
    // below reach it through getToolbarView().
    framework::BasicView& view = *getView();
    view.addEventListener(ToolbarEvent::BUY_VIP_INFO_SURE,
                          Callback::of<&ToolbarModule::buyVipBuildingSure>(this));
    view.addEventListener(ToolbarEvent::SET_DEFEND_TEAM,
                          Callback::of<&ToolbarModule::setDefendTeam>(this));
    view.addEventListener(ToolbarEvent::SET_GO_HOME_TEAM,
                          Callback::of<&ToolbarModule::setGoHomeTeam>(this));
    view.addEventListener(ToolbarEvent::BEATTACTED_REQ,
                          Callback::of<&ToolbarModule::beAttactedReq>(this));
    view.addEventListener(ToolbarEvent::TEAM_INFO_REQ,
                          Callback::of<&ToolbarModule::teamInfoReq>(this));

    const std::string building = std::string(GameProxys::Building);
    // Two building events share one handler, which ignores their data and has the view read the
    // building state anew.
    addProxyEventListener(building, std::string(AppEvent::PROXY_BUILDING_UPDATE),
                          Callback::of<&ToolbarModule::onBuildingUpdate>(this));
    addProxyEventListener(building, std::string(AppEvent::PROXY_BUILDING_MULT_UPDATE),
                          Callback::of<&ToolbarModule::onBuildingUpdate>(this));
    addProxyEventListener(building, std::string(AppEvent::BUILDING_SUCCESS_UPDATE),
                          Callback::of<&ToolbarModule::onBuySuccess>(this));
    // This event brings a price along, whereas the next one only asks for an offer, and
    // buyVipBuildingReq works out the price itself. Both end in the view's isCanBuyVipBuilding.
    addProxyEventListener(building, std::string(AppEvent::BUILDING_ISCANBUYBUILDING),
                          Callback::of<&ToolbarModule::onCanBuyVipBuilding>(this));
    addProxyEventListener(building, std::string(AppEvent::PROXY_BUILDING_BUY_FIELD),
                          Callback::of<&ToolbarModule::buyVipBuildingReq>(this));
    addProxyEventListener(std::string(GameProxys::Role),
                          std::string(AppEvent::PROXY_UPDATE_ROLE_INFO),
                          Callback::of<&ToolbarModule::onRoleInfoUpdateResp>(this));
    addProxyEventListener(std::string(GameProxys::Legion),
                          std::string(AppEvent::PROXY_LEGION_EXIT_INFO),
                          Callback::of<&ToolbarModule::onLegionExit>(this));
    addProxyEventListener(std::string(GameProxys::Item), std::string(AppEvent::PROXY_BAG_OPENMAP),
                          Callback::of<&ToolbarModule::showMapModule>(this));
    const std::string soldier = std::string(GameProxys::Soldier);
    addProxyEventListener(soldier, std::string(AppEvent::TASK_TEAM_INFO_UPDATE),
                          Callback::of<&ToolbarModule::onupdateTeamInfoResp>(this));
    addProxyEventListener(soldier, std::string(AppEvent::PROXY_TEAM_BEATTACTION),
                          Callback::of<&ToolbarModule::onupdateBeAttacked>(this));
    const std::string battle = std::string(GameProxys::BattleActivity);
    addProxyEventListener(battle, std::string(AppEvent::PROXY_OPENWARLORDS),
                          Callback::of<&ToolbarModule::onOpenwarlords>(this));
    // The limit button depends on two stores. The activity store's PROXY_UPDATE_LIMIT below leads
    // to the same handler, so a change in either one refreshes it.
    addProxyEventListener(battle, std::string(AppEvent::PROXY_BATTLE_ACTIVITY_UPDATE),
                          Callback::of<&ToolbarModule::onUpdateLimitBtn>(this));
    addProxyEventListener(battle, std::string(AppEvent::PROXY_WARLORDSWORLD),
                          Callback::of<&ToolbarModule::onUpdateWarlordsStats>(this));
    const std::string activity = std::string(GameProxys::Activity);
    addProxyEventListener(activity, std::string(AppEvent::PROXY_LEGION_GIFT),
                          Callback::of<&ToolbarModule::onUpdateLegionGift>(this));
    addProxyEventListener(activity, std::string(AppEvent::PROXY_UPDATE_LIMIT),
                          Callback::of<&ToolbarModule::onUpdateLimitBtn>(this));
    addProxyEventListener(activity, std::string(AppEvent::PROXY_UPDATE_COUNT),
                          Callback::of<&ToolbarModule::onUpdatePkgNum>(this));
    // The same count can also arrive as a global event, with no store as its sender; both routes
    // use one handler.
    addEventListener(Value(std::string(AppEvent::UPDATE_COUNT)),
                     Value(std::string(AppEvent::SET_PGK_NUM)),
                     Callback::of<&ToolbarModule::onUpdatePkgNum>(this));
    const std::string chat = std::string(GameProxys::Chat);
    addProxyEventListener(chat, std::string(AppEvent::PROXY_GET_CHAT_INFO),
                          Callback::of<&ToolbarModule::onGetChatInfoResp>(this));
    addProxyEventListener(chat, std::string(AppEvent::PROXY_CHAT_RESP),
                          Callback::of<&ToolbarModule::onGetPrivateChatInfoResp>(this));
    addEventListener(Value(std::string(AppEvent::NET_CHATNOTICE)),
                     Value(std::string(AppEvent::CHAT_NOSEE_UPDATE)),
                     Callback::of<&ToolbarModule::updateNoSeeChatNum>(this));
    addProxyEventListener(std::string(GameProxys::Task),
                          std::string(AppEvent::PROXY_TASK_INFO_UPDATE),
                          Callback::of<&ToolbarModule::updateTaskInfo>(this));
    addProxyEventListener(std::string(GameProxys::RedPoint),
                          std::string(AppEvent::PROXY_REDPOINT_UPDATE),
                          Callback::of<&ToolbarModule::onRedPointUpdate>(this));
    addProxyEventListener(std::string(GameProxys::Role),
                          std::string(AppEvent::PROXY_OPENSERVERGIFT_INFO_UPDATE),
                          Callback::of<&ToolbarModule::onOpenServerGiftUpdate>(this));
    // This is the very event that onShowOtherHandler sends, so the module hears its own openings
    // as well as those of others.
    addEventListener(Value(std::string(AppEvent::MODULE_EVENT)),
                     Value(std::string(AppEvent::MODULE_OPEN_EVENT)),
                     Callback::of<&ToolbarModule::onShowAllModule>(this));
    addEventListener(Value(std::string(AppEvent::SCENE_EVENT)),
                     Value(std::string(AppEvent::HIDE_MAIN_BTN)),
                     Callback::of<&ToolbarModule::onHideMainBtn>(this));
    // Network events are keyed by whole numbers, not by text as the events above are, so the key
    // has to be passed as an integer Value to match.
    addEventListener(Value(int64_t{AppEvent::NET_M2}), Value(int64_t{AppEvent::NET_M2_C20301}),
                     Callback::of<&ToolbarModule::onGetGuideRewardResp>(this));
    setLocalZOrder(ModuleLayer::UI_Z_ORDER_1);
}

void ToolbarModule::onOpenModule(const Value& data) {
    BasicModule::onOpenModule(data);
    // Everything below runs on the first opening only; later ones end after the base class. The
    // flag is set before the calls, so an opening caused by one of them would not start the round
    // again.
    if (_firstOpen) return;
    _firstOpen = true;
    sendServerMessage(AppEvent::NET_M16, AppEvent::NET_M16_C160002, Value::map());
    // The handlers are called by hand here to give the toolbar its first content from what is
    // already known, without waiting for the next event.
    onupdateTeamInfoResp();
    onupdateBeAttacked();
    getToolbarView()->isShowRankItem();
    getToolbarView()->onUpdateWarlordsStats();
    getToolbarView()->updateTaskInfo();
}

void ToolbarModule::hideMainBtn(bool hide) { getToolbarView()->hideMainBtn(hide); }

void ToolbarModule::onHideMainBtn(const Value& hide) { hideMainBtn(hide.asBool()); }

void ToolbarModule::onShowOtherHandler(const Value& record) {
    const std::string moduleName = record["moduleName"].asText();
    auto* role = proxy<RoleAccess>();
    // A function that is still locked ends the request without opening anything. If there is no
    // role data the check is skipped and the opening goes ahead.
    if (role && !services()->configData().isFuncOpen(*role, moduleName)) return;
    // The record is shared: the beforeCall rides on the sender's own record.
    Value open = record.isMap() ? record : Value::map({{"moduleName", moduleName}});
    if (moduleName == ModuleName::MapModule) {
        // For the map and the legion scene the switch of the toolbar is handed over as beforeCall,
        // and hasOpen marks the record so that onShowAllModule does not make the same switch a
        // second time.
        open.set("beforeCall", Value(engine::Callback::of<&ToolbarModule::showMapModule>(this)));
        open.set("hasOpen", true);
    } else if (moduleName == ModuleName::LegionSceneModule) {
        open.set("beforeCall",
                 Value(engine::Callback::of<&ToolbarModule::showLegionSceneModule>(this)));
        open.set("hasOpen", true);
    }
    sendNotification(std::string(AppEvent::MODULE_EVENT), std::string(AppEvent::MODULE_OPEN_EVENT),
                     open);
}

void ToolbarModule::onShowAllModule(const Value& record) {
    const std::string moduleName = record["moduleName"].asText();
    // Example: a map opening sent by onShowOtherHandler carries hasOpen true, so nothing is done
    // here and the switch is left to its beforeCall. A map opening from another sender has no such
    // mark, and showMapModule is called at once.
    const bool ownOpen = record["hasOpen"].asBool();
    if (moduleName == ModuleName::MapModule) {
        if (!ownOpen) showMapModule();
    } else if (moduleName == ModuleName::MainSceneModule) {
        // Going to the main scene means leaving the others, so a close event is sent for each of
        // the three before the toolbar changes state.
        for (std::string_view scene :
             {ModuleName::MapModule, ModuleName::LegionSceneModule, ModuleName::LegionModule}) {
            sendNotification(std::string(AppEvent::MODULE_EVENT),
                             std::string(AppEvent::MODULE_CLOSE_EVENT),
                             Value::map({{"moduleName", scene}}));
        }
        auto* role = proxy<RoleProxy>();
        // A missing role store counts as unnamed. The flag passed on is true only for a player who
        // has a name and is past the new-player stage; an empty name or isNewPlayer still set
        // makes it false.
        const bool named = role && !role->getRoleName().empty();
        getToolbarView()->setCurSceneState(std::string(ModuleName::MainSceneModule),
                                           named && !services()->gameConfig().isNewPlayer);
    } else if (moduleName == ModuleName::LegionSceneModule) {
        if (!ownOpen) showLegionSceneModule();
    }
}

// Changes only the toolbar's state and sends no open event. That lets it serve as the bag event's
// handler, as a beforeCall and as a direct call from onShowAllModule without setting off another
// opening.
void ToolbarModule::showMapModule() {
    getToolbarView()->setCurSceneState(std::string(ModuleName::MapModule), true);
}

void ToolbarModule::showLegionSceneModule() {
    getToolbarView()->setCurSceneState(std::string(ModuleName::LegionSceneModule), true);
}

void ToolbarModule::onLegionExit() {
    framework::logger::info("===退出军团，返回主城===");
    // Takes the same road as a button press: the open event comes back to onShowAllModule, which
    // closes the map and legion screens and switches the toolbar.
    onShowOtherHandler(Value::map({{"moduleName", ModuleName::MainSceneModule}}));
}

void ToolbarModule::buyVipBuildingReq() {
    auto* building = proxy<BuildingProxy>();
    if (!building) return;
    // One number carries both meanings: 1 and 2 are answers that lead to a message, and any other
    // value is taken as the price to offer. An answer of 30, for instance, goes to the view as a
    // price of 30.
    const int64_t answer = building->askBuyBuildSize();
    if (answer == NO_QUEUE_AT_THIS_VIP) {
        showSysMessage(getTextWord(NO_QUEUE_AT_THIS_VIP_TEXT));
    } else if (answer == EVERY_QUEUE_OWNED) {
        showSysMessage(getTextWord(EVERY_QUEUE_OWNED_TEXT));
    } else {
        getToolbarView()->isCanBuyVipBuilding(answer);
    }
}

void ToolbarModule::buyVipBuildingSure() {
    // Runs once the view reports the player's consent. The request carries no price, only an empty
    // map.
    if (auto* building = proxy<BuildingProxy>()) building->onTriggerNet280011Req(Value::map());
}

void ToolbarModule::onBuildingUpdate() {
    // The recount reads the whole store: once for a role data, not once a record.
    if (auto* building = proxy<BuildingProxy>(); building && building->isTakingRoleData()) return;
    // Also reached when there is no building store. Events skipped above are not kept, so the view
    // is refreshed by the next event that arrives after the role data has been taken in.
    getToolbarView()->updateBuildingInfo();
}

void ToolbarModule::onBuySuccess(const Value& flag) { getToolbarView()->buySuccess(flag); }

void ToolbarModule::onCanBuyVipBuilding(const Value& price) {
    getToolbarView()->isCanBuyVipBuilding(price.asInt());
}

void ToolbarModule::onRoleInfoUpdateResp(const Value& changedIds) {
    getToolbarView()->onRoleInfoUpdateResp(changedIds);
}

void ToolbarModule::setDefendTeam(const Value& team) {
    // Only the id is sent, not the whole team record. setGoHomeTeam does the same under another
    // command number, while beAttactedReq passes its record on unchanged.
    sendServerMessage(AppEvent::NET_M8, AppEvent::NET_M8_C80014, Value::map({{"id", team["id"]}}));
}

void ToolbarModule::setGoHomeTeam(const Value& team) {
    sendServerMessage(AppEvent::NET_M8, AppEvent::NET_M8_C80004, Value::map({{"id", team["id"]}}));
}

void ToolbarModule::beAttactedReq(const Value& record) {
    sendServerMessage(AppEvent::NET_M8, AppEvent::NET_M8_C80007, record);
}

// Sends nothing to the server: the view's request is answered by redrawing the queue panel, just
// as when the soldier store reports a team change.
void ToolbarModule::teamInfoReq() { getToolbarView()->updateQueuePanel(); }

void ToolbarModule::onupdateTeamInfoResp() { getToolbarView()->updateQueuePanel(); }

void ToolbarModule::onupdateBeAttacked() { getToolbarView()->onupdateBeAttacked(); }

void ToolbarModule::onGetGuideRewardResp(const Value& reply) {
    // A failed reply leaves the player marked as new, so the main scene's toolbar state goes on
    // being set with false.
    if (!framework::replySucceeded(reply)) return;
    services()->gameConfig().isNewPlayer = false;
    // The mark is already cleared by now, whichever scene is showing. Only the view's end-of-guide
    // step depends on the main scene being on screen.
    if (isModuleShow(std::string(ModuleName::MainSceneModule))) getToolbarView()->onEndGuide();
}

void ToolbarModule::onUpdateLimitBtn() { getToolbarView()->onUpdateLimitBtn(); }

void ToolbarModule::onUpdateWarlordsStats() { getToolbarView()->onUpdateWarlordsStats(); }

void ToolbarModule::onUpdateLegionGift(const Value& activity) {
    getToolbarView()->onUpdateLegionGift(activity);
}

void ToolbarModule::onUpdatePkgNum(const Value& count) { getToolbarView()->onUpdatePkgNum(count); }

void ToolbarModule::onRedPointUpdate() {
    auto* redPoints = proxy<RedPointProxy>();
    if (!redPoints) return;
    // The list is built afresh from the whole store each time. With no red points the view still
    // gets an empty list, so it hears that none are left.
    Value list = Value::list();
    for (const RedPointProxy::RedPoint& point : redPoints->getRedPointInfos())
        list.push(Value::map({{"type", point.type}, {"num", point.num}}));
    getToolbarView()->onUpdateTipsResp(list);
}

void ToolbarModule::onOpenServerGiftUpdate(const Value& data) {
    getToolbarView()->updateOpenSeverInfo(data);
}

void ToolbarModule::onGetChatInfoResp(const Value& push) {
    getToolbarView()->onGetChatInfoResp(push);
}

void ToolbarModule::onGetPrivateChatInfoResp(const Value& message) {
    getToolbarView()->onGetPrivateChatInfoResp(message);
}

void ToolbarModule::updateNoSeeChatNum(const Value& count) {
    getToolbarView()->updateNoSeeChatNum(count);
}

void ToolbarModule::updateTaskInfo() { getToolbarView()->updateTaskInfo(); }

void ToolbarModule::onOpenwarlords() {
    // Sent directly, not through onShowOtherHandler, so the isFuncOpen check there is not applied
    // to this opening. onShowAllModule hears the event too but has no branch for this module.
    sendNotification(std::string(AppEvent::MODULE_EVENT), std::string(AppEvent::MODULE_OPEN_EVENT),
                     Value::map({{"moduleName", ModuleName::WarlordsModule}}));
}

}  // namespace game
