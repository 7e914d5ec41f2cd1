/*
 * Asks the server before a campaign or legion fight and, on a yes, passes the stored request data
 * to BattleProxy by way of the panel that asked. Requests go out through syncNetReq, and the reply
 * handlers act once replySucceeded accepts the reply. The start reads _sendData and _curPanel, not
 * the reply, so both must be set before the answer arrives.
 */
#include "game/proxy/TeamDetailProxy.h"

#include "framework/module/BasicPanel.h"
#include "framework/module/ReplyCode.h"
#include "game/events/AppEvent.h"
#include "game/manager/access/DungeonAccess.h"
#include "game/manager/access/SoldierAccess.h"
#include "game/proxy/BattleProxy.h"

namespace game {

using engine::Value;

TeamDetailProxy::TeamDetailProxy() : BasicProxy("TeamDetailProxy") {
    proxyName = std::string(NAME);
    GC_NET_HANDLER(60002);
    GC_NET_HANDLER(270001);
    GC_NET_HANDLER(60005);
}

void TeamDetailProxy::setCurPanel(framework::BasicPanel* panel) {
    // A null panel stores an empty Value, so a later yes finds no panel and starts nothing.
    _curPanel = panel ? Value(static_cast<const engine::Ref*>(panel)) : Value();
}

void TeamDetailProxy::onTriggerNet60002Req(const Value& record) {
    syncNetReq(AppEvent::NET_M6, AppEvent::NET_M6_C60002, record);
}

void TeamDetailProxy::onTriggerNet270001Req(const Value& record) {
    syncNetReq(AppEvent::NET_M27, AppEvent::NET_M27_C270001, record);
}

void TeamDetailProxy::onTriggerNet60005Req(const Value& record) {
    syncNetReq(AppEvent::NET_M6, AppEvent::NET_M6_C60005, record);
}

void TeamDetailProxy::onTriggerNet60004Req(const Value& record) {
    syncNetReq(AppEvent::NET_M6, AppEvent::NET_M6_C60004, record);
}

void TeamDetailProxy::buyChallengeTimes(int type) {
    auto* dungeons = proxy<DungeonAccess>();
    // The current dungeon is looked up at the moment of the call; without a DungeonAccess the id
    // sent is 0.
    onTriggerNet60004Req(Value::map(
        {{"type", type}, {"dungeoId", dungeons ? dungeons->getCurrType().dungeonId : 0}}));
}

void TeamDetailProxy::onTriggerNet60002Resp(const Value& reply) {
    if (framework::replySucceeded(reply)) onGoFightReq();
}

void TeamDetailProxy::onTriggerNet270001Resp(const Value& reply) {
    if (framework::replySucceeded(reply)) onGoFightReq();
}

void TeamDetailProxy::onGoFightReq() {
    auto* panel = dynamic_cast<framework::BasicPanel*>(_curPanel.asObject());
    if (!panel || !panel->isVisible()) return;
    // Taken now, because a host may run the start later, after setSendData has replaced the
    // member.
    const Value request = _sendData;
    engine::Callback start = engine::Callback::bind(
        this, [this, request] { startBattle(request); }, "team detail start battle");
    if (auto* host = dynamic_cast<FightCallbackHost*>(panel)) {
        host->onFightCallback(start);
    } else {
        start();
    }
    // The close comes after the hand-over; the start is bound to this proxy, so it does not need
    // the panel to stay open.
    panel->onClosePanelHandler();
}

void TeamDetailProxy::startBattle(const Value& request) {
    if (auto* battles = proxy<BattleProxy>()) battles->startBattleReq(request);
}

void TeamDetailProxy::onTriggerNet60005Resp(const Value& reply) {
    const bool granted = framework::replySucceeded(reply);
    if (granted) {
        if (auto* soldiers = proxy<SoldierAccess>())
            soldiers->updateSoldiersList(reply["soldierInfo"]);
    }
    // The popup is told of a refusal too, by an empty Value.
    if (_sleepPanel) _sleepPanel->updateData(granted ? reply : Value());
}

}  // namespace game
