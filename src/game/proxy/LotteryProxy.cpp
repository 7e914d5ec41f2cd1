/*
 * Takes in the replies about the equipment lottery, the two treasure hunts and the hero hunt, and
 * keeps the state that the getters hand out. A handler stores its data first and raises its event
 * last, so listeners read the new state. The hero hunt feeds itself: a reply sets the countdown,
 * and its end sends 150004 for the next one. The treasure hunts' histories are requested by
 * onRoleInfo once the level is high enough; resetAttr arms that request again.
 */
#include "game/proxy/LotteryProxy.h"

#include "engine/core/Log.h"
#include "framework/module/ReplyCode.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/const/TextWords.h"
#include "game/events/AppEvent.h"
#include "game/manager/access/RoleAccess.h"
#include "game/proxy/ItemProxy.h"
#include "game/proxy/RedPointProxy.h"

namespace game {

using engine::Value;

LotteryProxy::LotteryProxy() : BasicProxy("LotteryProxy") {
    proxyName = std::string(NAME);
    GC_NET_HANDLER(150000);
    GC_NET_HANDLER(150001);
    GC_NET_HANDLER(150004);
    GC_NET_HANDLER(150005);
    GC_NET_HANDLER(150006);
    GC_NET_HANDLER(150007);
    GC_NET_HANDLER(150008);
}

void LotteryProxy::registerNetEvents() {
    addEventListener(AppEvent::PROXY_GET_ROLE_INFO, engine::Callback::of<&LotteryProxy::onRoleInfo>(this));
    addEventListener(AppEvent::PROXY_UPDATE_ROLE_INFO, engine::Callback::of<&LotteryProxy::onRoleInfo>(this));
}

// Has to name the same events and callbacks as registerNetEvents; a pair added there but missing
// here would stay registered.
void LotteryProxy::unregisterNetEvents() {
    removeEventListener(AppEvent::PROXY_GET_ROLE_INFO, engine::Callback::of<&LotteryProxy::onRoleInfo>(this));
    removeEventListener(AppEvent::PROXY_UPDATE_ROLE_INFO, engine::Callback::of<&LotteryProxy::onRoleInfo>(this));
}

// Runs on each role update, so _initInfos limits the fetch to one until resetAttr. At level 7 the
// flag stays set and a later update at level 8 sends both requests. The empty Value makes 150001
// go out without a type, which asks for the special hunt's history.
void LotteryProxy::onRoleInfo(const Value& /*ignored*/) {
    const auto* role = proxy<RoleAccess>();
    if (!_initInfos || !role || role->getRoleAttrValue(PlayerPowerDefine::POWER_level) < HISTORY_LEVEL) return;
    _initInfos = false;
    onTriggerNet150000Req();
    onTriggerNet150001Req(Value());
}

void LotteryProxy::initSyncData(const Value& roleData) {
    BasicProxy::initSyncData(roleData);
    const Value infos = roleData["equipLotterInfos"];
    setLotteryInfos(infos.isList() ? infos : Value::list());
}

void LotteryProxy::resetAttr() {
    BasicProxy::resetAttr();
    _lotteryInfos = Value::list();
    _initInfos = true;
    _heroRewards.clear();
    _histories = Value::list();
    _historiesMap = Value::map();
}

void LotteryProxy::setIsFreeTanbao(int64_t first, int64_t second) {
    _freeTanbao = Value::list({Value::map({{"type", 1}, {"times", first}}),
                               Value::map({{"type", 2}, {"times", second}})});
    updateRedPoint();
}

bool LotteryProxy::getIsFree() const {
    for (const Value& entry : _freeTanbao.items()) {
        if (entry["times"].asInt() > 0) return true;
    }
    return false;
}

// The map is keyed by the kind as text, so this must form the key just as takeHistory does.
Value LotteryProxy::getHistoriesMap(int64_t kind) const { return _historiesMap[std::to_string(kind)]; }

void LotteryProxy::setHeroRemainTime(int64_t seconds) {
    pushRemainTime(HERO_KEY, seconds, 150004, Value(),
                   engine::Callback::of<&LotteryProxy::onTriggerNet150004Req>(this));
}

// A kind with a free draw gets 0 seconds: freeTimes 1 with time 300 sets 0, freeTimes 0 with time
// 300 sets 300. A kind missing from the list keeps the countdown it had.
void LotteryProxy::setLotteryInfos(const Value& infos) {
    _lotteryInfos = infos;
    for (const Value& info : _lotteryInfos.items()) {
        const int64_t seconds = info["freeTimes"].asInt() <= 0 ? info["time"].asInt() : 0;
        pushRemainTime(countdownKey(info["type"].asInt()), seconds);
    }
    updateRedPoint();
}

// Copies of a Value share its content, so setting `time` through `record` changes the entry inside
// `copy`; without the clone it would overwrite the server's time in _lotteryInfos. Entries with a
// type outside 1 to KINDS keep their stored time and cannot be the wanted one. Should a kind occur
// twice, the first is returned.
Value LotteryProxy::onGetUpdateTimeInfos(std::optional<int64_t> kind) const {
    Value copy = _lotteryInfos.clone();
    Value wanted;
    for (const Value& info : copy.items()) {
        const int64_t type = info["type"].asInt();
        if (type < 1 || type > KINDS) continue;
        Value record = info;
        record.set("time", getRemainTime(countdownKey(type)));
        if (kind && *kind == type && wanted.isNull()) wanted = record;
    }
    return kind ? wanted : copy;
}

void LotteryProxy::updateRedPoint() {
    if (auto* redPoints = proxy<RedPointProxy>()) {
        redPoints->checkFreeFindBoxRedPoint();
        redPoints->lotteryEquipRedPoint();
    }
}

void LotteryProxy::onTriggerNet150000Req(const Value& /*ignored*/) {
    syncNetReq(MODULE, 150000, Value::map());
}

void LotteryProxy::onTriggerNet150001Req(const Value& record) {
    // The kind is what the server draws from: a request without it would
    // fetch the special hunt's history instead.
    Value request = Value::map();
    if (record["type"].isNumber()) request.set("type", record["type"]);
    syncNetReq(MODULE, 150001, request);
}

void LotteryProxy::onTriggerNet150004Req(const Value& /*ignored*/) { syncNetReq(MODULE, 150004, Value::map()); }
void LotteryProxy::onTriggerNet150005Req() { syncNetReq(MODULE, 150005, Value::map()); }
void LotteryProxy::onTriggerNet150006Req() { syncNetReq(MODULE, 150006, Value::map()); }
void LotteryProxy::onTriggerNet150008Req() { syncNetReq(MODULE, 150008, Value::map()); }

void LotteryProxy::onTriggerNet150007Req(const Value& record) {
    syncNetReq(MODULE, 150007, Value::map({{"index", record["index"]}}));
}

void LotteryProxy::onTriggerNet150000Resp(const Value& reply) {
    if (framework::replyCode(reply) != 0) return;
    takeLotteryInfos(reply);
    takeHistory(reply, 1, NORMAL_TICKET);
}

void LotteryProxy::onTriggerNet150001Resp(const Value& reply) {
    if (framework::replyCode(reply) != 0) return;
    // One message number answers two requests, and `type` tells them apart: a draw's reply has it,
    // the special hunt's history does not. For a draw the kinds are stored before
    // PROXY_BUY_LOTTERY, so its listeners see the new free draws and countdowns.
    if (!reply["type"].isNumber()) {
        takeHistory(reply, 2, SPECIAL_TICKET);
        return;
    }
    takeLotteryInfos(reply);
    sendNotification(AppEvent::PROXY_BUY_LOTTERY, reply);
}

// A missing or empty list leaves the stored kinds as they are and raises nothing, unlike the role
// data, where it empties them.
bool LotteryProxy::takeLotteryInfos(const Value& reply) {
    const Value infos = reply["equipLotterInfos"];
    if (!infos.isList() || infos.empty()) return false;
    setLotteryInfos(infos.clone());
    sendNotification(AppEvent::PROXY_LOTTERY_INFOS_CHANGE, Value::map());
    return true;
}

// Without `histories` the former list stays, but the event is still raised because the ticket
// count may have changed.
void LotteryProxy::takeHistory(const Value& reply, int64_t kind, int64_t ticket) {
    updateItemNum(reply, ticket);
    if (reply["histories"].isList()) _historiesMap.set(std::to_string(kind), reply["histories"]);
    sendNotification(AppEvent::PROXY_HEROLOTTERY_UPDATE, Value::map());
}

void LotteryProxy::onTriggerNet150004Resp(const Value& reply) {
    if (framework::replyCode(reply) != 0) {
        // The countdown would ask again every 3 s and at last drop the
        // connection; a refused state stays refused until the next login.
        engine::logWarn("hero hunt state refused: its countdown is dropped");
        setHeroRemainTime(0);
        return;
    }
    takeHeroTickets(reply);
    _histories = reply["histories"].isList() ? reply["histories"] : Value::list();
    updateItemNum(reply);
    // This must come before updateHeroRewardInfo, which reads `indexes`, `rewards` and
    // `candidates` from the record stored here.
    updateHeroLotteryInfo(reply);
    updateHeroRewardInfo();
    sendNotification(AppEvent::PROXY_HEROLOTTERY_UPDATE, Value::map());
}

void LotteryProxy::onTriggerNet150005Resp(const Value& reply) {
    if (framework::replyCode(reply) != 0) return;
    // Forgets the opened cards; otherwise the next merge, after 150004 or 150007, would write
    // their rewards over the candidates then stored.
    _heroRewards.clear();
    takeHeroTickets(reply);
    updateItemNum(reply);
    updateHeroLotteryInfo(reply);
    sendNotification(AppEvent::PROXY_HEROLOTTERY_UPDATE, Value::map());
}

void LotteryProxy::onTriggerNet150006Resp(const Value& reply) {
    if (framework::replyCode(reply) != 0) return;
    takeHeroTickets(reply);
    updateItemNum(reply);
    updateHeroLotteryInfo(reply);
    sendNotification(AppEvent::PROXY_HEROLOTTERY_UPDATE, Value::map());
}

void LotteryProxy::onTriggerNet150007Resp(const Value& reply) {
    if (framework::replyCode(reply) != 0) return;
    takeHeroTickets(reply);
    updateItemNum(reply);
    updateHeroLotteryInfo(reply);
    updateHeroRewardInfo();
    sendNotification(AppEvent::PROXY_HEROLOTTERY_UPDATE, Value::map());
}

void LotteryProxy::onTriggerNet150008Resp(const Value& reply) {
    if (framework::replyCode(reply) != 0) return;
    updateHeroLotteryInfo(reply);
    sendNotification(AppEvent::PROXY_HEROLOTTERY_UPDATE, Value::map());
}

// A reply without `itemCount` counts as 0 tickets here, whereas updateItemNum then leaves the item
// store untouched.
void LotteryProxy::takeHeroTickets(const Value& reply) {
    _heroGoldCount = reply["itemCount"].isNumber() ? reply["itemCount"].asInt() : 0;
}

void LotteryProxy::updateItemNum(const Value& reply, int64_t ticket) {
    if (!reply["itemCount"].isNumber()) return;
    if (auto* items = proxy<ItemProxy>()) items->setItemNumByType(ticket, reply["itemCount"].asInt());
}

// A reply without an `info` map keeps the former record and its countdown. At status 0 the three
// fields are zeroed in the clone, so the reply itself stays unchanged; a `lasttime` of 600 then
// becomes 0 and no countdown runs on.
void LotteryProxy::updateHeroLotteryInfo(const Value& reply) {
    if (!reply["info"].isMap()) return;
    Value info = reply["info"].clone();
    if (info["status"].asInt() == 0) {
        for (const char* field : {"lasttime", "lotterytimes", "refreshtimes"}) info.set(field, 0);
    }
    _heroLotteryInfo = info;
    setHeroRemainTime(info["lasttime"].asInt());
}

void LotteryProxy::updateHeroRewardInfo() {
    const Value indexes = _heroLotteryInfo["indexes"];
    const Value rewards = _heroLotteryInfo["rewards"];
    // `indexes` and `rewards` run in parallel, and the server's indexes start at 0 while positions
    // start at 1: an index of 4 with reward A is kept as _heroRewards[5] = A. An index without a
    // matching reward, or one below 0, is skipped.
    for (std::size_t i = 0; i < indexes.size(); ++i) {
        const int64_t position = indexes.at(i).asInt() + 1;
        if (position >= 1 && i < rewards.size()) _heroRewards[position] = rewards.at(i);
    }
    // `candidates` shares its content with _heroLotteryInfo, so setAt fills the stored record and
    // nothing has to be written back. Earlier cards are filled in again too, since a reply can
    // replace the record: position 5 goes to slot 4, and a position past the end is skipped.
    Value candidates = _heroLotteryInfo["candidates"];
    for (const auto& [position, reward] : _heroRewards) {
        if (static_cast<std::size_t>(position) <= candidates.size())
            candidates.setAt(static_cast<std::size_t>(position - 1), reward);
    }
}

// Does more than test: a false answer also shows the toast, so call it in response to a player's
// action and not from a repeated check. Without role data the draws count as locked.
bool LotteryProxy::isUnlockHeroLottery() {
    const auto* role = proxy<RoleAccess>();
    if (role && role->getRoleAttrValue(PlayerPowerDefine::POWER_level) >= HERO_LOTTERY_LEVEL)
        return true;
    showSysMessage(std::string(TextWords::getTextWord(HERO_LOTTERY_LOCKED_TEXT).value_or("")));
    return false;
}

}  // namespace game
