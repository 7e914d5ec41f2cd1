#include "modules/toolbar/ToolbarModule.h"

#include "framework/log/Logger.h"
#include "framework/module/ReplyCode.h"
#include "game/events/AppEvent.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/RoleAccess.h"
#include "game/manager/Services.h"
#include "game/proxy/BuildingProxy.h"
#include "game/proxy/RedPointProxy.h"
#include "game/proxy/RoleProxy.h"
#include "modules/toolbar/event/ToolbarEvent.h"
#include "modules/toolbar/view/ToolbarView.h"

namespace game {

namespace {

using engine::Value;

std::string text(std::string_view s) { return std::string(s); }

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
    uiLayerName = text(ModuleLayer::UI_2_LAYER);
}

ToolbarView* ToolbarModule::getToolbarView() const { return static_cast<ToolbarView*>(getView()); }

void ToolbarModule::initModule() {
    BasicModule::initModule();
    setView(framework::BasicView::create<ToolbarView>(engine::RefPtr<engine::Node>(getRootNode())));
    using engine::Callback;
    framework::BasicView& view = *getView();
    view.addEventListener(ToolbarEvent::HIDE_SELF_EVENT,
                          Callback::of<&ToolbarModule::onHideSelfHandler>(this));
    view.addEventListener(ToolbarEvent::SHOW_OTHER_EVENT,
                          Callback::of<&ToolbarModule::onShowOtherHandler>(this));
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

    const std::string building = text(GameProxys::Building);
    addProxyEventListener(building, text(AppEvent::PROXY_BUILDING_UPDATE),
                          Callback::of<&ToolbarModule::onBuildingUpdate>(this));
    addProxyEventListener(building, text(AppEvent::BUILDING_SUCCESS_UPDATE),
                          Callback::of<&ToolbarModule::onBuySuccess>(this));
    addProxyEventListener(building, text(AppEvent::BUILDING_ISCANBUYBUILDING),
                          Callback::of<&ToolbarModule::onCanBuyVipBuilding>(this));
    addProxyEventListener(building, text(AppEvent::PROXY_BUILDING_BUY_FIELD),
                          Callback::of<&ToolbarModule::buyVipBuildingReq>(this));
    addProxyEventListener(text(GameProxys::Role), text(AppEvent::PROXY_UPDATE_ROLE_INFO),
                          Callback::of<&ToolbarModule::onRoleInfoUpdateResp>(this));
    addProxyEventListener(text(GameProxys::Legion), text(AppEvent::PROXY_LEGION_EXIT_INFO),
                          Callback::of<&ToolbarModule::onLegionExit>(this));
    addProxyEventListener(text(GameProxys::Item), text(AppEvent::PROXY_BAG_OPENMAP),
                          Callback::of<&ToolbarModule::showMapModule>(this));
    const std::string soldier = text(GameProxys::Soldier);
    addProxyEventListener(soldier, text(AppEvent::TASK_TEAM_INFO_UPDATE),
                          Callback::of<&ToolbarModule::onupdateTeamInfoResp>(this));
    addProxyEventListener(soldier, text(AppEvent::PROXY_TEAM_BEATTACTION),
                          Callback::of<&ToolbarModule::onupdateBeAttacked>(this));
    const std::string battle = text(GameProxys::BattleActivity);
    addProxyEventListener(battle, text(AppEvent::PROXY_OPENWARLORDS),
                          Callback::of<&ToolbarModule::onOpenwarlords>(this));
    addProxyEventListener(battle, text(AppEvent::PROXY_BATTLE_ACTIVITY_UPDATE),
                          Callback::of<&ToolbarModule::onUpdateLimitBtn>(this));
    addProxyEventListener(battle, text(AppEvent::PROXY_WARLORDSWORLD),
                          Callback::of<&ToolbarModule::onUpdateWarlordsStats>(this));
    const std::string activity = text(GameProxys::Activity);
    addProxyEventListener(activity, text(AppEvent::PROXY_LEGION_GIFT),
                          Callback::of<&ToolbarModule::onUpdateLegionGift>(this));
    addProxyEventListener(activity, text(AppEvent::PROXY_UPDATE_LIMIT),
                          Callback::of<&ToolbarModule::onUpdateLimitBtn>(this));
    addProxyEventListener(activity, text(AppEvent::PROXY_UPDATE_COUNT),
                          Callback::of<&ToolbarModule::onUpdatePkgNum>(this));
    addEventListener(Value(text(AppEvent::UPDATE_COUNT)), Value(text(AppEvent::SET_PGK_NUM)),
                     Callback::of<&ToolbarModule::onUpdatePkgNum>(this));
    const std::string chat = text(GameProxys::Chat);
    addProxyEventListener(chat, text(AppEvent::PROXY_GET_CHAT_INFO),
                          Callback::of<&ToolbarModule::onGetChatInfoResp>(this));
    addProxyEventListener(chat, text(AppEvent::PROXY_CHAT_RESP),
                          Callback::of<&ToolbarModule::onGetPrivateChatInfoResp>(this));
    addEventListener(Value(text(AppEvent::NET_CHATNOTICE)),
                     Value(text(AppEvent::CHAT_NOSEE_UPDATE)),
                     Callback::of<&ToolbarModule::updateNoSeeChatNum>(this));
    addProxyEventListener(text(GameProxys::Task), text(AppEvent::PROXY_TASK_INFO_UPDATE),
                          Callback::of<&ToolbarModule::updateTaskInfo>(this));
    addProxyEventListener(text(GameProxys::RedPoint), text(AppEvent::PROXY_REDPOINT_UPDATE),
                          Callback::of<&ToolbarModule::onRedPointUpdate>(this));
    addProxyEventListener(text(GameProxys::Role), text(AppEvent::PROXY_OPENSERVERGIFT_INFO_UPDATE),
                          Callback::of<&ToolbarModule::onOpenServerGiftUpdate>(this));
    addEventListener(Value(text(AppEvent::MODULE_EVENT)), Value(text(AppEvent::MODULE_OPEN_EVENT)),
                     Callback::of<&ToolbarModule::onShowAllModule>(this));
    addEventListener(Value(text(AppEvent::SCENE_EVENT)), Value(text(AppEvent::HIDE_MAIN_BTN)),
                     Callback::of<&ToolbarModule::onHideMainBtn>(this));
    addEventListener(Value(int64_t{AppEvent::NET_M2}), Value(int64_t{AppEvent::NET_M2_C20301}),
                     Callback::of<&ToolbarModule::onGetGuideRewardResp>(this));
    setLocalZOrder(ModuleLayer::UI_Z_ORDER_1);
}

void ToolbarModule::finalize() {
    if (getView()) getView()->finalize();
    BasicModule::finalize();
}

void ToolbarModule::onOpenModule(const Value& data) {
    BasicModule::onOpenModule(data);
    if (_firstOpen) return;
    _firstOpen = true;
    sendServerMessage(AppEvent::NET_M16, AppEvent::NET_M16_C160002, Value::map());
    onupdateTeamInfoResp();
    onupdateBeAttacked();
    getToolbarView()->isShowRankItem();
    getToolbarView()->onUpdateWarlordsStats();
    getToolbarView()->updateTaskInfo();
}

void ToolbarModule::hideMainBtn(bool hide) { getToolbarView()->hideMainBtn(hide); }

void ToolbarModule::onHideMainBtn(const Value& hide) { hideMainBtn(hide.asBool()); }

void ToolbarModule::onHideSelfHandler() {
    sendNotification(text(AppEvent::MODULE_EVENT), text(AppEvent::MODULE_CLOSE_EVENT),
                     Value::map({{"moduleName", name}}));
}

void ToolbarModule::onShowOtherHandler(const Value& record) {
    const std::string moduleName = record["moduleName"].asText();
    auto* role = dynamic_cast<RoleAccess*>(getProxy(text(GameProxys::Role)));
    if (role && !services()->configData().isFuncOpen(*role, moduleName)) return;
    // The record is shared: the beforeCall rides on the sender's own record.
    Value open = record.isMap() ? record : Value::map({{"moduleName", moduleName}});
    if (moduleName == ModuleName::MapModule) {
        open.set("beforeCall", Value(engine::Callback::of<&ToolbarModule::showMapModule>(this)));
        open.set("hasOpen", true);
    } else if (moduleName == ModuleName::LegionSceneModule) {
        open.set("beforeCall",
                 Value(engine::Callback::of<&ToolbarModule::showLegionSceneModule>(this)));
        open.set("hasOpen", true);
    }
    sendNotification(text(AppEvent::MODULE_EVENT), text(AppEvent::MODULE_OPEN_EVENT), open);
}

void ToolbarModule::onShowAllModule(const Value& record) {
    const std::string moduleName = record["moduleName"].asText();
    const bool ownOpen = record["hasOpen"].asBool();
    if (moduleName == ModuleName::MapModule) {
        if (!ownOpen) showMapModule();
    } else if (moduleName == ModuleName::MainSceneModule) {
        for (std::string_view scene :
             {ModuleName::MapModule, ModuleName::LegionSceneModule, ModuleName::LegionModule}) {
            sendNotification(text(AppEvent::MODULE_EVENT), text(AppEvent::MODULE_CLOSE_EVENT),
                             Value::map({{"moduleName", scene}}));
        }
        auto* role = dynamic_cast<RoleProxy*>(getProxy(text(GameProxys::Role)));
        const bool named = role && !role->getRoleName().empty();
        getToolbarView()->setCurSceneState(text(ModuleName::MainSceneModule),
                                           named && !services()->gameConfig().isNewPlayer);
    } else if (moduleName == ModuleName::LegionSceneModule) {
        if (!ownOpen) showLegionSceneModule();
    }
}

void ToolbarModule::showMapModule() {
    getToolbarView()->setCurSceneState(text(ModuleName::MapModule), true);
}

void ToolbarModule::showLegionSceneModule() {
    getToolbarView()->setCurSceneState(text(ModuleName::LegionSceneModule), true);
}

void ToolbarModule::onLegionExit() {
    framework::logger::info("===退出军团，返回主城===");
    onShowOtherHandler(Value::map({{"moduleName", ModuleName::MainSceneModule}}));
}

void ToolbarModule::buyVipBuildingReq() {
    auto* building = dynamic_cast<BuildingProxy*>(getProxy(text(GameProxys::Building)));
    if (!building) return;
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
    if (auto* building = dynamic_cast<BuildingProxy*>(getProxy(text(GameProxys::Building))))
        building->onTriggerNet280011Req(Value::map());
}

void ToolbarModule::onBuildingUpdate() { getToolbarView()->updateBuildingInfo(); }

void ToolbarModule::onBuySuccess(const Value& flag) { getToolbarView()->buySuccess(flag); }

void ToolbarModule::onCanBuyVipBuilding(const Value& price) {
    getToolbarView()->isCanBuyVipBuilding(price.asInt());
}

void ToolbarModule::onRoleInfoUpdateResp(const Value& changedIds) {
    getToolbarView()->onRoleInfoUpdateResp(changedIds);
}

void ToolbarModule::setDefendTeam(const Value& team) {
    sendServerMessage(AppEvent::NET_M8, AppEvent::NET_M8_C80014, Value::map({{"id", team["id"]}}));
}

void ToolbarModule::setGoHomeTeam(const Value& team) {
    sendServerMessage(AppEvent::NET_M8, AppEvent::NET_M8_C80004, Value::map({{"id", team["id"]}}));
}

void ToolbarModule::beAttactedReq(const Value& record) {
    sendServerMessage(AppEvent::NET_M8, AppEvent::NET_M8_C80007, record);
}

void ToolbarModule::teamInfoReq() { getToolbarView()->updateQueuePanel(); }

void ToolbarModule::onupdateTeamInfoResp() { getToolbarView()->updateQueuePanel(); }

void ToolbarModule::onupdateBeAttacked() { getToolbarView()->onupdateBeAttacked(); }

void ToolbarModule::onGetGuideRewardResp(const Value& reply) {
    if (!framework::replySucceeded(reply)) return;
    services()->gameConfig().isNewPlayer = false;
    if (isModuleShow(text(ModuleName::MainSceneModule))) getToolbarView()->onEndGuide();
}

void ToolbarModule::onUpdateLimitBtn() { getToolbarView()->onUpdateLimitBtn(); }

void ToolbarModule::onUpdateWarlordsStats() { getToolbarView()->onUpdateWarlordsStats(); }

void ToolbarModule::onUpdateLegionGift(const Value& activity) {
    getToolbarView()->onUpdateLegionGift(activity);
}

void ToolbarModule::onUpdatePkgNum(const Value& count) { getToolbarView()->onUpdatePkgNum(count); }

void ToolbarModule::onRedPointUpdate() {
    auto* redPoints = dynamic_cast<RedPointProxy*>(getProxy(text(GameProxys::RedPoint)));
    if (!redPoints) return;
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
    sendNotification(text(AppEvent::MODULE_EVENT), text(AppEvent::MODULE_OPEN_EVENT),
                     Value::map({{"moduleName", ModuleName::WarlordsModule}}));
}

}  // namespace game
