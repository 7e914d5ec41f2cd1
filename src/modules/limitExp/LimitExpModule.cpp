/*
 * Connects the screen's events and two server replies to the expedition's proxy and view. Panel
 * events become requests on LimitExpProxy, while the replies to 60100 and 60103 come back here and
 * are drawn through the view. _refreshMark is the only state kept: it links a flush request to the
 * next state reply, so that a message appears for that reply alone.
 */
#include "modules/limitExp/LimitExpModule.h"

#include "framework/module/ReplyCode.h"
#include "framework/utils/Printf.h"
#include "game/const/ModuleConfig.h"
#include "game/events/AppEvent.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/Services.h"
#include "game/proxy/LimitExpProxy.h"
#include "modules/limitExp/event/LimitExpEvent.h"
#include "modules/limitExp/panel/LimitExpPanel.h"
#include "modules/limitExp/view/LimitExpView.h"

namespace game {

using engine::Value;

LimitExpModule::LimitExpModule(const std::string& stateName) : BasicModule(stateName, "LimitExpModule") {
    moduleLevel = ModuleLevel::FREE_LEVEL;
    uiLayerName = std::string(ModuleLayer::UI_3_LAYER);
    showActionType = ModuleShowType::Animation;
}

LimitExpView* LimitExpModule::getLimitExpView() const { return static_cast<LimitExpView*>(getView()); }

void LimitExpModule::initModule() {
    BasicModule::initModule();
    // The view has to exist before the lines below can add listeners to it.
    setView(framework::BasicView::create<LimitExpView>(engine::RefPtr<engine::Node>(getRootNode())));
    framework::BasicView* view = getView();
    view->addEventListener(LimitExpEvent::AGAINBTN_REQ, engine::Callback::of<&LimitExpModule::onAgainReq>(this));
    view->addEventListener(LimitExpEvent::BACKFIGHT_REQ, engine::Callback::of<&LimitExpModule::onBackFightReq>(this));
    view->addEventListener(LimitExpEvent::BEGIN_FIGHT_REQ, engine::Callback::of<&LimitExpModule::onBeginFightReq>(this));
    view->addEventListener(LimitExpEvent::STOP_FIGHT_REQ, engine::Callback::of<&LimitExpModule::onStopFightReq>(this));
    view->addEventListener(LimitExpEvent::FLUSH_FIGHT_REQ, engine::Callback::of<&LimitExpModule::onFlushFightReq>(this));
    view->addEventListener(LimitExpEvent::OPEN_TEAMMODULE, engine::Callback::of<&LimitExpModule::onOpenTeamModule>(this));
    addEventListener(Value(MODULE), Value(60100), engine::Callback::of<&LimitExpModule::onInfoReply>(this));
    addEventListener(Value(MODULE), Value(60103), engine::Callback::of<&LimitExpModule::onStopReply>(this));
}

void LimitExpModule::onOpenModule(const Value& data) {
    BasicModule::onOpenModule(data);
    // Clears the panel's record of the last countdown value it asked at, so a value already asked
    // at during an earlier opening can trigger a request again.
    getLimitExpView()->getMainPanel()->forgetAskedStep();
    if (auto* store = proxy<LimitExpProxy>()) store->onTriggerNet60100Req(Value::map());
}

void LimitExpModule::onInfoReply(const Value& reply) {
    if (!framework::replySucceeded(reply)) return;
    // With no sweep running the mark is dropped silently. With a sweep running, a mark of 1 shows
    // the stage's sort number once and is cleared, so the replies to the panel's own countdown
    // requests stay quiet.
    if (reply["ismop"].asInt() == 0) {
        _refreshMark = 0;
    } else if (_refreshMark == 1) {
        _refreshMark = 0;
        if (Services* s = services()) {
            const int64_t stage = s->configData().getConfigById("AdventureEventConfig", reply["id"]).getInt("sort");
            showSysMessage(framework::formatPrintf(getTextWord(SWEEPING_TEXT), {Value(stage)}).value_or(""));
        }
    }
    // The redraw happens for every successful reply, whatever the mark was.
    getLimitExpView()->drawInfo(reply);
}

void LimitExpModule::onStopReply(const Value& reply) {
    if (!framework::replySucceeded(reply)) return;
    // A stop ends any pending flush, so a later state reply does not announce a sweep.
    _refreshMark = 0;
    // An empty reward list opens no panel.
    if (!reply["rewards"].empty()) getLimitExpView()->showSweepRewards(reply["rewards"]);
}

void LimitExpModule::onAgainReq(const Value& record) {
    if (auto* store = proxy<LimitExpProxy>())
        store->onTriggerNet160005Req(Value::map({{"battleId", record["battleId"]}}));
}

void LimitExpModule::onBackFightReq(const Value& record) {
    if (auto* store = proxy<LimitExpProxy>()) store->onTriggerNet60101Req(Value::map({{"id", record["id"]}}));
}

void LimitExpModule::onBeginFightReq() {
    if (auto* store = proxy<LimitExpProxy>()) store->onTriggerNet60102Req();
}

void LimitExpModule::onStopFightReq() {
    if (auto* store = proxy<LimitExpProxy>()) store->onTriggerNet60103Req();
}

void LimitExpModule::onFlushFightReq() {
    // The mark is set before the request so that the reply finds it, however soon it is handled.
    _refreshMark = 1;
    if (auto* store = proxy<LimitExpProxy>()) store->onTriggerNet60100Req(Value::map());
}

void LimitExpModule::onOpenTeamModule(const Value& record) {
    // The team module is told to close before the requested module is told to open. The record
    // supplies only the module's name.
    sendNotification(Value(AppEvent::MODULE_EVENT), Value(AppEvent::MODULE_CLOSE_EVENT),
                     Value::map({{"moduleName", ModuleName::TeamModule}}));
    sendNotification(Value(AppEvent::MODULE_EVENT), Value(AppEvent::MODULE_OPEN_EVENT),
                     Value::map({{"moduleName", record["moduleName"]}, {"extraMsg", "limitExp"}}));
}

}  // namespace game
