// The saved teams and the defence team's restore data; the task teams out
// on the map and the attacks coming at the player, with their countdowns.
#include <algorithm>
#include <cmath>

#include "component/UIDottedLine.h"
#include "engine/core/Log.h"
#include "framework/module/GameInterface.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/events/AppEvent.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/Services.h"
#include "game/manager/access/ConsigliereAccess.h"
#include "game/proxy/SoldierProxy.h"

namespace game {

using engine::Value;

namespace {

// The team types double as keys into _teamInfo.
constexpr int DEFENCE_TEAM = 1;
constexpr int WORLD_BOSS_TEAM = 4;
constexpr int COUNSELLOR_POST = 9;
constexpr int RESTORED_COUNSELLOR_POST = 19;
constexpr int FOREIGN_GARRISON = 6;
constexpr int COLLECTING = 3;
constexpr const char* SAVED_TEXT = "保存阵型成功!";

// Both posts mark the counsellor's entry in a member list, which is not a stack of soldiers on a
// slot.
bool isCounsellor(const Value& member) {
    const int64_t post = member["post"].asInt();
    return post == COUNSELLOR_POST || post == RESTORED_COUNSELLOR_POST;
}

Value memberOf(int64_t typeId, int64_t post, int64_t num) {
    return Value::map({{"typeid", typeId}, {"post", post}, {"num", num}});
}

}  // namespace

// ---- saved teams

void SoldierProxy::onTriggerNet70001Req(const Value& record) { syncNetReq(7, 70001, record); }

void SoldierProxy::onTriggerNet70001Resp(const Value& reply) { onSetTeamResp(reply); }

// Stores the teams and tells the player when the reply reports success (rs is 0). The defence
// team's restore data is refreshed either way. onSetTeamResp1 does the same without the message.
void SoldierProxy::onSetTeamResp(const Value& reply) {
    if (reply["rs"].asInt() == 0) {
        storeTeams(reply["info"]);
        showSysMessage(SAVED_TEXT);
    }
    setCheckExample();
}

void SoldierProxy::onSetTeamResp1(const Value& reply) {
    if (reply["rs"].asInt() == 0) storeTeams(reply["info"]);
    setCheckExample();
}

void SoldierProxy::storeTeams(const Value& teams) {
    for (const Value& team : teams.items()) {
        // Capped before the team is stored, so _teamInfo takes in counts within the command limit.
        // A stored team of the same type is replaced as a whole.
        onJudgePowerCommond(team["members"]);
        _teamInfo[team["type"].asInt()] = team;
    }
}

// Caps the counts at the command limit plus the extra command of the counsellor on
// COUNSELLOR_POST. With a limit of 100 and an extra of 20, a count of 150 becomes 120. The cap is
// written into the members passed in, so callers see it in their own list.
void SoldierProxy::onJudgePowerCommond(const Value& members) const {
    int64_t extra = 0;
    for (const Value& member : members.items()) {
        if (member["post"].asInt() != COUNSELLOR_POST) continue;
        if (getGame())
            extra = getGame()
                        ->services()
                        .configData()
                        .getConfigById("CounsellorConfig", member["typeid"])
                        .getInt("command");
        break;
    }
    // A limit below 0 from the role's attributes would write negative counts into the teams.
    const int64_t limit = std::max<int64_t>(0, commandLimit() + extra);
    for (Value member : members.items())
        if (member["num"].asInt() > limit) member.set("num", limit);
}

void SoldierProxy::setWorldBossTeam(const Value& members) {
    _teamInfo[WORLD_BOSS_TEAM] = Value::map({{"members", members}});
}

// Keeps the types and posts of the team but sets the counts to 0. A missing or misshapen entry is
// first given an empty member list, so the loop has something to walk.
void SoldierProxy::resetWorldBossTeam() {
    Value& team = _teamInfo[WORLD_BOSS_TEAM];
    if (!team.isMap()) team = Value::map();
    if (!team["members"].isList()) team.set("members", Value::list());
    for (Value member : team["members"].items()) member.set("num", 0);
}

// Fits a team to the soldiers the player owns, within the command limit and with the counsellor if
// one is free. Called without members it takes the saved defence team and keeps the result in
// _checkProtectPos; called with a list it just returns the result. Without a saved defence team it
// returns null and leaves _checkProtectPos as it was.
Value SoldierProxy::setCheckExample(const Value& members) {
    Value source = members;
    if (source.isNull()) {
        auto team = _teamInfo.find(DEFENCE_TEAM);
        if (team == _teamInfo.end()) return Value();
        source = team->second["members"];
    }
    Value counsellor;
    for (const Value& member : source.items()) {
        if (!isCounsellor(member)) continue;
        // A fresh record taken before the counts are changed: the counsellor passes through the
        // steps below like a soldier stack, where his own count can be set to 0.
        counsellor =
            memberOf(member["typeid"].asInt(), member["post"].asInt(), member["num"].asInt());
        break;
    }
    std::vector<Value> sorted = source.items();
    std::stable_sort(sorted.begin(), sorted.end(), [](const Value& a, const Value& b) {
        return a["post"].asInt() < b["post"].asInt();
    });
    // The order by post decides who is served first when soldiers run short. It is written back to
    // source as well, so the list the members came from is reordered too.
    for (std::size_t i = 0; i < sorted.size(); ++i) source.setAt(i, sorted[i]);

    Value result = Value::list();
    struct Group {
        int64_t typeId = 0;
        int64_t total = 0;
        std::vector<Value> slots;
    };
    std::vector<Group> groups;  // in the order the types first appear
    for (const Value& member : sorted) {
        const int64_t num = member["num"].asInt();
        const int64_t type = member["typeid"].asInt();
        if (num <= 0 || type <= 0) {
            // Entries without soldiers or without a type keep their post in the result. They are
            // cloned so that the cap further down doesn't reach the source.
            result.push(member.clone());
            continue;
        }
        auto group = std::find_if(groups.begin(), groups.end(),
                                  [&](const Group& g) { return g.typeId == type; });
        if (group == groups.end()) group = groups.insert(groups.end(), Group{type, 0, {}});
        group->total += num;
        group->slots.push_back(member);
    }
    for (const Group& group : groups) {
        auto owned = _soldierRealList.find(group.typeId);
        const bool none = owned == _soldierRealList.end();
        int64_t left = none ? 0 : owned->second["num"].asInt();
        // Sharing out is needed when the stacks of a type together want more than is owned. With
        // 100 owned and stacks of 60, 30 and 40 in post order, they get 60, 30 and 10.
        const bool share = !none && group.total > left;
        for (const Value& slot : group.slots) {
            int64_t num = slot["num"].asInt();
            if (none) {
                // A type the player doesn't own keeps its posts with a count of 0 instead of
                // dropping out.
                num = 0;
            } else if (share) {
                num = std::min(num, left);
                left -= num;
            }
            result.push(memberOf(group.typeId, slot["post"].asInt(), std::max<int64_t>(num, 0)));
        }
    }
    // Has to run while the counsellor's entry is still in the list, because the cap looks there
    // for the extra command.
    onJudgePowerCommond(result);
    for (std::size_t i = 0; i < result.size(); ++i) {
        if (!isCounsellor(result[i])) continue;
        result.removeAt(i);
        // Removing an entry shifts the ones behind it, so the loop stops right after the removal.
        break;
    }
    if (!counsellor.isNull()) {
        const auto* counsellors = proxy<ConsigliereAccess>();
        const Value owned =
            counsellors ? counsellors->getConsuById(counsellor["typeid"].asInt()) : Value();
        // The counsellor returns to the end of the list if at least one of his kind is not out
        // fighting: 2 owned with 1 fighting keeps him, 2 with 2 leaves him out.
        if (!owned.isNull() && owned["num"].asInt() - owned["fightnum"].asInt() > 0)
            result.push(counsellor);
    }
    if (members.isNull()) _checkProtectPos = result;
    return result;
}

// ---- task teams

void SoldierProxy::onTriggerNet80003Resp(const Value& data) {
    onUpdateTaskTeamInfoResp(data["list"]);
}

// An empty list changes nothing in the stored teams and just announces an update. Otherwise the
// teams are added or replaced by id, and those not listed stay.
void SoldierProxy::onUpdateTaskTeamInfoResp(const Value& teams) {
    if (teams.empty()) {
        sendNotification(AppEvent::TASK_TEAM_INFO_UPDATE, Value::map());
        updateRedPoint();
        return;
    }
    for (const Value& team : teams.items()) storeTaskTeam(team);
}

void SoldierProxy::storeTaskTeam(const Value& team) {
    const int64_t id = team["id"].asInt();
    // The limit applies to new ids; a team already held is still updated when the map is full.
    // _taskTeamsRefused keeps the warning from being logged for each refused team.
    if (!_taskTeamInfoMap.count(id) && _taskTeamInfoMap.size() >= MAX_TASK_TEAMS) {
        if (!_taskTeamsRefused)
            engine::logWarn("task teams past " + std::to_string(MAX_TASK_TEAMS) +
                            " are refused, first team " + std::to_string(id));
        _taskTeamsRefused = true;
        return;
    }
    _taskTeamInfoMap[id] = team;
    // Seconds for most teams, but an amount for a collection: 1000 in total with 400 done and a
    // product of 50 leaves 600, or 12 seconds. A remainder of 610 would give 12.2 and count as 13.
    const double left = team["totalTime"].asReal() - team["alreadyTime"].asReal();
    // A collection is full after what is left to collect, at its rate; the
    // countdown counts whole seconds, so a fraction rounds up.
    const double seconds = team["type"].asInt() == COLLECTING
                               ? _zeroDivisors.divide(left, team["product"].asReal(), "product")
                               : left;
    // Held to what a march line shows, so any time sent converts.
    pushRemainTime(std::string(TASK_PREFIX) + std::to_string(id),
                   static_cast<int64_t>(std::min(std::max(0.0, std::ceil(seconds)),
                                                 double(component::UIDottedLine::MAX_TOTAL_SECONDS))));
    sendNotification(AppEvent::TASK_TEAM_INFO_UPDATE, Value::map());
    updateRedPoint();
}

void SoldierProxy::onTriggerNet80104Resp(const Value& data) {
    if (data["rs"].asInt() == 0) storeTaskTeam(data["taskTeamInfo"]);
}

void SoldierProxy::onTriggerNet80103Resp(const Value& data) {
    if (data["rs"].asInt() != 0) return;
    const int64_t id = data["id"].asInt();
    // Erased before the notification goes out, so a listener that reads the list no longer finds
    // the team. Pushing 0 ends its countdown.
    _taskTeamInfoMap.erase(id);
    pushRemainTime(std::string(TASK_PREFIX) + std::to_string(id), 0);
    sendNotification(AppEvent::TASK_TEAM_INFO_UPDATE, Value::map());
    updateRedPoint();
}

void SoldierProxy::onTriggerNet80004Req(const Value& record) { syncNetReq(8, 80004, record); }

Value SoldierProxy::getTaskTeamInfo() const {
    Value list = Value::list();
    for (const auto& [id, team] : _taskTeamInfoMap) list.push(team);
    return list;
}

// Teams other than foreign garrisons. Together with getBeStationInfo this splits the map in two
// without overlap.
Value SoldierProxy::getSelfTaskTeamInfo() const {
    Value list = Value::list();
    for (const auto& [id, team] : _taskTeamInfoMap)
        if (team["type"].asInt() != FOREIGN_GARRISON) list.push(team);
    return list;
}

Value SoldierProxy::getBeStationInfo() const {
    Value list = Value::list();
    for (const auto& [id, team] : _taskTeamInfoMap)
        if (team["type"].asInt() == FOREIGN_GARRISON) list.push(team);
    return list;
}

int64_t SoldierProxy::getMarchCount() const {
    return static_cast<int64_t>(getSelfTaskTeamInfo().size());
}

int64_t SoldierProxy::getTroopCount() const {
    if (!getGame()) return 0;
    // The config ids run one ahead of the VIP level, so level 0 reads row 1.
    return getGame()
        ->services()
        .configData()
        .getConfigById("VipDataConfig", Value(roleAttr(PlayerPowerDefine::POWER_vipLevel) + 1))
        .getInt("troopCount");
}

int64_t SoldierProxy::getQueueWorkCount() const {
    return static_cast<int64_t>(_taskTeamInfoMap.size() + _beAttactionData.size());
}

// ---- attacks

void SoldierProxy::storeAttacks(const Value& attacks) {
    for (const Value& attack : attacks.items()) {
        const std::string key = attack["key"].asText();
        // As with the task teams, a known key is refreshed even when the map is full. The loop
        // goes on after a refusal, because a later entry may be one already held.
        if (!_beAttactionData.count(key) && _beAttactionData.size() >= MAX_ATTACKS) {
            if (!_attacksRefused)
                engine::logWarn("attacks past " + std::to_string(MAX_ATTACKS) +
                                " are refused, first attack " + key);
            _attacksRefused = true;
            continue;
        }
        _beAttactionData[key] = attack;
    }
}

void SoldierProxy::onTriggerNet80007Resp(const Value& attacks) {
    storeAttacks(attacks);
    setTeamBeStation();
    sendNotification(AppEvent::PROXY_TEAM_BEATTACTION);
}

void SoldierProxy::onTriggerNet80108Resp(const Value& data) {
    storeAttacks(data["infos"]);
    setTeamBeStation();
}

// An rs of 0 removes the one attack named by key and ends its countdown; 1 clears them all. Other
// codes leave the attacks alone, and the remaining countdowns are refreshed in each case.
void SoldierProxy::onTriggerNet80107Resp(const Value& data) {
    const int64_t rs = data["rs"].asInt();
    if (rs == 0) {
        const std::string key = data["key"].asText();
        _beAttactionData.erase(key);
        pushRemainTime(std::string(ATTACK_PREFIX) + key, 0);
    } else if (rs == 1) {
        // The countdowns are left to run out on their own.
        _beAttactionData.clear();
    }
    setTeamBeStation();
}

// Makes sure the stored attacks have a countdown without setting back one that is further along.
void SoldierProxy::setTeamBeStation() {
    for (const auto& [key, attack] : _beAttactionData) {
        const std::string countdown = std::string(ATTACK_PREFIX) + key;
        const int64_t time = attack["time"].asInt();
        const int64_t running = getRemainTime(countdown);
        // The stored time is the value last received and doesn't shrink. With a time of 60, a
        // countdown at 40 stays at 40, while one at 90 or one not running is set to 60.
        pushRemainTime(countdown, running > 0 && running < time ? running : time);
    }
    sendNotification(AppEvent::PROXY_TEAM_BEATTACTION);
}

Value SoldierProxy::getAttactionData() const {
    Value list = Value::list();
    for (const auto& [key, attack] : _beAttactionData) list.push(attack);
    return list;
}

void SoldierProxy::clearAllList() {
    // The countdown names are built from the ids and keys in the maps, so the countdowns must be
    // ended before the maps are cleared.
    for (const auto& [id, team] : _taskTeamInfoMap)
        pushRemainTime(std::string(TASK_PREFIX) + std::to_string(id), 0);
    for (const auto& [key, attack] : _beAttactionData)
        pushRemainTime(std::string(ATTACK_PREFIX) + key, 0);
    _taskTeamInfoMap.clear();
    _beAttactionData.clear();
    sendNotification(AppEvent::PROXY_TEAM_BEATTACTION);
    sendNotification(AppEvent::TASK_TEAM_INFO_UPDATE, Value::map());
    updateRedPoint();
}

}  // namespace game
