/*
 * Holds the activity list and the world boss state, and turns server messages and ended countdowns
 * into events for the screens. The role data and the 310000 answer fill the list, while a 320000
 * answer sets a boss's record, phase, inspire levels, team and countdowns. When a phase countdown
 * ends, its callback moves the phase on locally without asking the server. Some requests leave a
 * value behind that is used later: the inspire type for setInspireData and the filtered team for
 * the 320003 answer.
 */
#include "game/proxy/BattleActivityProxy.h"

#include "framework/log/Logger.h"
#include "framework/module/ReplyCode.h"
#include "game/const/TextWords.h"
#include "game/events/AppEvent.h"
#include "game/manager/access/SoldierAccess.h"

namespace game {

using engine::Value;

namespace {

constexpr int TEAM_SAVED_TEXT = 280104;
constexpr int COLD_DOWN_CLEARED_TEXT = 280105;
// The phase countdowns are grouped under these commands; nothing is sent.
constexpr int64_t READ_GROUP_CMD = 320001;
constexpr int64_t END_GROUP_CMD = 320000;

// An id without a text word gives an empty string.
std::string text(int id) { return std::string(TextWords::getTextWord(id).value_or("")); }

}  // namespace

BattleActivityProxy::BattleActivityProxy() : BasicProxy("BattleActivityProxy") {
    proxyName = std::string(NAME);
    GC_NET_HANDLER(310000);
    GC_NET_HANDLER(320000);
    GC_NET_HANDLER(320001);
    GC_NET_HANDLER(320002);
    GC_NET_HANDLER(320003);
    GC_NET_HANDLER(320004);
    GC_NET_HANDLER(320005);
    GC_NET_HANDLER(320006);
    GC_NET_HANDLER(320007);
    GC_NET_HANDLER(320008);
    GC_NET_HANDLER(320009);
    GC_NET_HANDLER(330000);
    GC_NET_HANDLER(330001);
    GC_NET_HANDLER(330002);
    GC_NET_HANDLER(330003);
    GC_NET_HANDLER(330004);
    GC_NET_HANDLER(330005);
    GC_NET_HANDLER(330006);
    GC_NET_HANDLER(330007);
    GC_NET_HANDLER(330008);
    GC_NET_HANDLER(330009);
    GC_NET_HANDLER(330100);
    GC_NET_HANDLER(330101);
}

// The three key builders keep the countdowns of each activity apart: for id 5 they give
// BattleActivityTimeKeyread5, BattleActivityTimeKeyend5 and coldDownTimeKey5. Arming and ending
// must go through the same builder to reach the same countdown.
std::string BattleActivityProxy::readKey(int64_t activityId) {
    return std::string(timeKey) + "read" + std::to_string(activityId);
}

std::string BattleActivityProxy::endKey(int64_t activityId) {
    return std::string(timeKey) + "end" + std::to_string(activityId);
}

std::string BattleActivityProxy::coldDownKey(int64_t activityId) {
    return std::string(coldDownTimeKey) + std::to_string(activityId);
}

void BattleActivityProxy::initSyncData(const Value& roleData) {
    BasicProxy::initSyncData(roleData);
    // Only the states and the list are emptied; boss records and inspire levels stay until a
    // 320000 answer replaces them.
    _activityState.clear();
    _allActivityInfoList.clear();
    storeActivities(roleData["serverActivityInfo"]);
    // Read from the list just stored, so this has to follow storeActivities. Without a melee entry
    // the world state is 0.
    auto melee = _allActivityInfoList.find(MELEE_ACTIVITY_ID);
    _warlordsWorldState = melee == _allActivityInfoList.end() ? 0 : melee->second["realState"].asInt();
    sendNotification(AppEvent::PROXY_WARLORDSWORLD);
}

void BattleActivityProxy::storeActivities(const Value& infos) {
    // Merges by activity id: a known activity is overwritten, and one the message does not name
    // stays. Only initSyncData empties the list first.
    for (const Value& info : infos.items()) _allActivityInfoList[info["activityId"].asInt()] = info;
    sendNotification(AppEvent::PROXY_BATTLEACTIVITY_UPDATE_LISTVIEW);
    sendNotification(AppEvent::PROXY_BATTLE_ACTIVITY_UPDATE);
}

Value BattleActivityProxy::getActivityInfo() const {
    Value list = Value::list();
    for (const auto& [id, info] : _allActivityInfoList) list.push(info);
    return list;
}

Value BattleActivityProxy::getBossInfoById(int64_t activityId) const {
    auto it = _allBossInfoMap.find(activityId);
    return it == _allBossInfoMap.end() ? Value() : it->second;
}

int64_t BattleActivityProxy::getStateById(int64_t activityId) const {
    auto it = _activityState.find(activityId);
    return it == _activityState.end() ? 0 : it->second;
}

int64_t BattleActivityProxy::getInspireLevelByType(int64_t activityId, int64_t typeId) const {
    // Uses find on both levels, since operator[] would add empty entries on a mere read. An
    // unknown activity or type has level 0.
    auto activity = _allInspireData.find(activityId);
    if (activity == _allInspireData.end()) return 0;
    auto level = activity->second.find(typeId);
    return level == activity->second.end() ? 0 : level->second;
}

void BattleActivityProxy::setInspireData(int64_t activityId) {
    // The 320002 answer only raises an event, so the level grows when this is called. A type
    // without an entry starts at 0 and becomes 1.
    ++_allInspireData[activityId][_typeId];
}

void BattleActivityProxy::cancelColdDown(int64_t activityId) {
    // Ends the countdown on this side only; the request to the server is 320009.
    pushRemainTime(coldDownKey(activityId), 0);
}

// Changes the state inside the list record, which is separate from the phase that getStateById
// returns.
void BattleActivityProxy::updateActivityState(int64_t activityId) {
    auto it = _allActivityInfoList.find(activityId);
    if (it != _allActivityInfoList.end()) it->second.set("state", 0);
    sendNotification(AppEvent::PROXY_BATTLEACTIVITY_UPDATE_LISTVIEW);
}

void BattleActivityProxy::onTriggerNet320002Req(const Value& record) {
    // Kept for setInspireData, which is given the activity but not the type.
    _typeId = record["typeId"].asInt();
    syncNetReq(BOSS_MODULE, 320002, record);
}

void BattleActivityProxy::onTriggerNet320003Req(const Value& record) {
    Value members = Value::list();
    for (const Value& member : record["members"].items()) {
        // Empty slots are left out: nums 0, 50, 0 send one member.
        if (member["num"].asInt() != 0) members.push(member);
    }
    // Held until the 320003 answer, whose handler takes the team from here and not from the reply.
    _curData = members;
    syncNetReq(BOSS_MODULE, 320003, Value::map({{"members", members}}));
}

void BattleActivityProxy::onTriggerNet310000Resp(const Value& reply) {
    if (!framework::replySucceeded(reply)) return;
    storeActivities(reply["infos"]);
}

void BattleActivityProxy::onTriggerNet320000Resp(const Value& reply) {
    if (!framework::replySucceeded(reply)) {
        // The view event is raised on a refusal too, with true as its payload; a success raises it
        // without one.
        sendNotification(AppEvent::PROXY_WORLDBOSS_SHOW_VIEW, Value(true));
        return;
    }
    const Value info = reply["info"];
    const int64_t id = info["activityId"].asInt();
    _allBossInfoMap[id] = info;
    auto& levels = _allInspireData[id];
    // Levels are rebuilt from the record, so a type it no longer lists falls back to 0 and locally
    // counted steps give way to the server's numbers.
    levels.clear();
    for (const Value& pair : info["inSpireinfos"].items())
        levels[pair["inSpireId"].asInt()] = pair["level"].asInt();
    if (auto* soldiers = proxy<SoldierAccess>()) soldiers->setWorldBossTeam(info["members"]);

    const int64_t state = info["state"].asInt();
    // Only logged: handling goes on, and with an end time of 0 no fight countdown is armed below.
    if (state == 1 && info["endTime"].asInt() == 0)
        framework::logger::error("data.info.state == 1 and data.info.endTime == 0");
    _activityState[id] = state;
    // A closed boss leaves the countdowns of an earlier record running.
    if (state != 0) {
        // The whole record travels with the countdown, because the callbacks read the activity id
        // from it.
        if (info["readTime"].asInt() > 0)
            pushRemainTime(readKey(id), info["readTime"].asInt(), READ_GROUP_CMD, info,
                           engine::Callback::of<&BattleActivityProxy::onPreparationEnd>(this));
        if (info["endTime"].asInt() > 0)
            pushRemainTime(endKey(id), info["endTime"].asInt(), END_GROUP_CMD, info,
                           engine::Callback::of<&BattleActivityProxy::onFightEnd>(this));
    }
    // Independent of the phase, so it also applies to a closed boss. A value of 0 leaves a running
    // cool-down alone, unlike in the 320001 answer.
    if (info["coldDownTime"].asInt() > 0) pushRemainTime(coldDownKey(id), info["coldDownTime"].asInt());
    sendNotification(AppEvent::PROXY_WORLDBOSS_SHOW_VIEW);
}

void BattleActivityProxy::onPreparationEnd(const Value& ended) {
    if (ended.empty()) return;
    // Takes only the first ended record; ending its countdown below keeps it from being handed
    // over again.
    const int64_t id = ended.at(0)["activityId"].asInt();
    pushRemainTime(readKey(id), 0);
    // The fight phase begins here by the local countdown, before any message from the server says
    // so.
    _activityState[id] = 2;
    sendNotification(AppEvent::PROXY_WORLDBOSS_SHOW_VIEW);
}

// Closes the activity in the list and resets the boss team before raising the end event, so
// listeners find both already updated.
void BattleActivityProxy::onFightEnd(const Value& ended) {
    if (ended.empty()) return;
    const int64_t id = ended.at(0)["activityId"].asInt();
    pushRemainTime(endKey(id), 0);
    updateActivityState(id);
    if (auto* soldiers = proxy<SoldierAccess>()) soldiers->resetWorldBossTeam();
    sendNotification(AppEvent::PROXY_WORLDBOSS_ACTIVITY_END);
}

void BattleActivityProxy::onTriggerNet320001Resp(const Value& reply) {
    if (!framework::replySucceeded(reply)) {
        // A refusal still raises the event, but without the reply as payload.
        sendNotification(AppEvent::PROXY_WORLDBOSS_SHOW_MYATTACK);
        return;
    }
    const int64_t id = reply["activityId"].asInt();
    _activityState[id] = reply["state"].asInt();
    // Set even when the value is 0, which ends a cool-down still running.
    pushRemainTime(coldDownKey(id), reply["coldDownTime"].asInt());
    sendNotification(AppEvent::PROXY_WORLDBOSS_SHOW_MYATTACK, reply);
}

void BattleActivityProxy::onTriggerNet320002Resp(const Value& reply) {
    if (!framework::replySucceeded(reply)) return;
    sendNotification(AppEvent::PROXY_WORLDBOSS_UPDATE_INSPIREVIEW);
}

void BattleActivityProxy::onTriggerNet320003Resp(const Value& reply) {
    if (!framework::replySucceeded(reply)) return;
    // The team is stored only after the server accepted it; a refusal leaves the soldier store as
    // it was.
    if (auto* soldiers = proxy<SoldierAccess>()) soldiers->setWorldBossTeam(_curData);
    showSysMessage(text(TEAM_SAVED_TEXT));
    sendNotification(AppEvent::PROXY_WORLDBOSS_SET_TEAM, reply["icon"]);
}

void BattleActivityProxy::onTriggerNet320004Resp(const Value& push) {
    _myRank = push["myRank"].asInt();
    sendNotification(AppEvent::PROXY_WORLDBOSS_UPDATE_BOSSINFO, push);
}

void BattleActivityProxy::onTriggerNet320005Resp(const Value& push) {
    // The id is the one last given to setCurActivityID; the push is passed on but not searched for
    // an activity. If the list has no such id, only the events go out.
    updateActivityState(_curID);
    sendNotification(AppEvent::PROXY_WORLDBOSS_BOSS_DIED, push);
}

void BattleActivityProxy::onTriggerNet320006Resp(const Value& reply) {
    if (!framework::replySucceeded(reply)) return;
    sendNotification(AppEvent::PROXY_WORLDBOSS_UPDATE_RANKVIEW, reply);
}

void BattleActivityProxy::onTriggerNet320008Resp(const Value& reply) {
    // The screen puts its box back when the switch was refused.
    sendNotification(AppEvent::PROXY_WORLDBOSS_UPDATE_AUTOBATTLE, reply);
}

// Reports the success but does not end the local countdown; that is done by cancelColdDown.
void BattleActivityProxy::onTriggerNet320009Resp(const Value& reply) {
    if (!framework::replySucceeded(reply)) return;
    showSysMessage(text(COLD_DOWN_CLEARED_TEXT));
    sendNotification(AppEvent::PROXY_WORLDBOSS_CANCEL_COLDDOWN);
}

}  // namespace game
