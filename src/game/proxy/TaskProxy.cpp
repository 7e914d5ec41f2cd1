/*
 * Joins the server's quest records with their config rows and keeps the ranked lists that screens
 * read. Role data and reply 190000 go through merge, which sorts records by tableType and folds
 * partial lists into the held ones. Replies 190001 to 190003 hand their records to a rank method
 * without merge. A rank method rebuilds its list from just the records it is given, so a caller
 * holding only some of them must combine them with the stored list first. The paths end in
 * changed(), called after the fields are set because listeners read them during the notification.
 */
#include "game/proxy/TaskProxy.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/module/GameInterface.h"
#include "framework/module/ReplyCode.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/events/AppEvent.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/Services.h"
#include "game/proxy/RedPointProxy.h"
#include "game/proxy/RoleProxy.h"

namespace game {

using engine::Value;

namespace {

constexpr int MAIN_GROUPS = 3;

// Sorts a copy, so the order of the given list stays as it was. The sort is stable: records with
// equal typeId keep their incoming order.
std::vector<Value> byTypeId(const Value& records) {
    std::vector<Value> sorted = records.items();
    std::stable_sort(sorted.begin(), sorted.end(), [](const Value& a, const Value& b) {
        return a["typeId"].asInt() < b["typeId"].asInt();
    });
    return sorted;
}

// State 3 marks a claimed quest. Dropping it here is what takes a quest off the main and daily
// lists once the server reports it claimed.
std::vector<Value> withoutClaimed(const Value& records) {
    std::vector<Value> kept;
    for (const Value& r : byTypeId(records)) {
        if (r["state"].asInt() != 3) kept.push_back(r);
    }
    return kept;
}

// A new record replaces every stored one of its quest, or is appended. A
// daily record of a stored quest replaces it too whatever its progress:
// appending it would list the quest twice.
Value mergedInto(const Value& stored, const Value& fresh) {
    // Stored quests 5 and 7 merged with fresh 7 and 9 give 5, the new 7, then 9. The search also
    // covers records appended in this call, so a typeId that comes twice in the fresh list ends as
    // one entry holding the later record.
    std::vector<Value> out = stored.items();
    for (const Value& record : fresh.items()) {
        bool replaced = false;
        for (Value& held : out) {
            if (held["typeId"] != record["typeId"]) continue;
            held = record;
            replaced = true;
        }
        if (!replaced) out.push_back(record);
    }
    return Value::listOf(std::move(out));
}

}  // namespace

TaskProxy::TaskProxy() : BasicProxy("TaskProxy") {
    proxyName = std::string(NAME);
    GC_NET_HANDLER(190000);
    GC_NET_HANDLER(190001);
    GC_NET_HANDLER(190002);
    GC_NET_HANDLER(190003);
}

// Without a role proxy the level is 0, so quests whose opencond is above 0 count as locked.
int64_t TaskProxy::level() const {
    const auto* role = proxy<RoleProxy>();
    return role ? role->getRoleAttrValue(PlayerPowerDefine::POWER_level) : 0;
}

// Gives null both when there is no game and when the table lacks the row; only the second is
// logged. Callers test for null, or for a type out of range, and leave that quest out.
Value TaskProxy::rowOf(std::string_view table, const Value& typeId) const {
    framework::GameInterface* game = getGame();
    if (!game) return Value();
    const ConfigRow row = game->services().configData().getConfigById(table, typeId);
    if (!row) {
        engine::logWarn(std::string(table) + " has no row " + typeId.toJson() + ": quest skipped");
        return Value();
    }
    return row.toValue();
}

void TaskProxy::initSyncData(const Value& roleData) {
    BasicProxy::initSyncData(roleData);
    // Role data without a taskList leaves the held quests untouched and notifies nobody.
    if (!roleData.has("taskList")) return;
    const Value tasks = roleData["taskList"];
    _dailyCount = tasks["dayliynum"].asInt();
    merge(tasks["taskInfos"], tasks["dayActivityId"]);
    _activeMaxId = tasks["hasGetMaxId"].asInt();
    // Cloned so that boxes added later by addExploitHasget go into this proxy's list and not into
    // the role data's.
    _exploitHasget = tasks.has("exploitHasget") ? tasks["exploitHasget"].clone() : Value::list();
    changed();
}

// Takes a full or partial set of records of mixed table types. A list whose type is absent from
// the records is left as it is, and the tier is considered only when activity records came with
// it.
void TaskProxy::merge(const Value& records, const Value& tier) {
    std::vector<Value> buckets[3];
    bool exploits = false;
    for (const Value& record : records.items()) {
        const int64_t type = record["tableType"].asInt();
        if (type >= MAIN && type <= ACTIVE) {
            // Table types 1 to 3 become bucket indexes 0 to 2; types other than these and EXPLOIT
            // are ignored.
            buckets[type - 1].push_back(record);
        } else if (type == EXPLOIT) {
            storeExploit(record);
            exploits = true;
        }
    }
    // Runs after the loop because data2ItemData looks up finished quests in _exploitList, which
    // must already hold all the new records.
    if (exploits) {
        std::vector<Value> rows;
        if (framework::GameInterface* game = getGame()) {
            for (const ConfigRow& row : game->services().configData().getConfigDataBySortId("ActiveMissionConfig"))
                rows.push_back(row.toValue());
        }
        data2ItemData(Value::listOf(std::move(rows)));
    }
    const Value main = Value::listOf(buckets[0]);
    const Value daily = Value::listOf(buckets[1]);
    const Value active = Value::listOf(buckets[2]);
    // A fresh record in state 3 first replaces its stored quest in the merge and is then dropped
    // by the ranking, so a claimed quest leaves the list.
    if (!main.empty()) rankMainTask(_mainList.empty() ? main : mergedInto(_mainList, main));
    // A full daily list stands for the whole list; a shorter one for what changed.
    if (!daily.empty()) rankDailyTask(daily.size() < 5 && !_dailyList.empty() ? mergedInto(_dailyList, daily) : daily);
    if (!active.empty()) {
        rankActiveTask(_activeList.empty() ? active : mergedInto(_activeList, active));
        raiseTier(tier);
    }
}

// Keeps one entry per typeId: a known quest is overwritten in its place, a new one goes to the
// end.
void TaskProxy::storeExploit(const Value& record) {
    bool replaced = false;
    for (std::size_t i = 0; i < _exploitList.size(); ++i) {
        if (_exploitList.at(i)["typeId"] != record["typeId"]) continue;
        _exploitList.setAt(i, record);
        replaced = true;
    }
    if (!replaced) _exploitList.push(record);
}

// A reply without a tier gives a value that is not a number, and the current tier stays.
void TaskProxy::raiseTier(const Value& tier) {
    // The tier only rises: a lower number from the server is ignored.
    if (tier.isNumber() && tier.asInt() > _activeId) _activeId = tier.asInt();
}

// Groups the unclaimed main quests by the type in their config row. The flat list, the groups and
// the titles are built in one pass, so entry i of the titles belongs to entry i of the groups.
void TaskProxy::rankMainTask(const Value& records) {
    const std::vector<Value> open = withoutClaimed(records);
    std::vector<Value> groups[MAIN_GROUPS];
    bool claimable[MAIN_GROUPS] = {};
    // Two passes put claimable quests (state 1) ahead of running ones (state 0) in each group,
    // both in typeId order. Records in other states match neither pass and are left out.
    for (int64_t state : {1, 0}) {
        for (Value record : open) {
            if (record["state"].asInt() != state || record["tableType"].asInt() != MAIN) continue;
            const Value row = rowOf("MainMissionConfig", record["typeId"]);
            const int64_t type = row["type"].asInt();
            // Keeps type - 1 inside the arrays, which have MAIN_GROUPS entries.
            if (type < 1 || type > MAIN_GROUPS) continue;
            record.set("tasktype", type);
            groups[type - 1].push_back(record);
            if (state == 1) claimable[type - 1] = true;
        }
    }
    // The army's quests come before the city's when one of them can be claimed.
    const int order[MAIN_GROUPS] = {0, claimable[2] ? 2 : 1, claimable[2] ? 1 : 2};
    _mainList = Value::list();
    _mainGroups = Value::list();
    _groupTitles = Value::list();
    // With a claimable quest of type 3 the groups come out as types 1, 3, 2, otherwise as 1, 2, 3.
    // Empty groups get neither a list nor a title.
    for (int g : order) {
        if (groups[g].empty()) continue;
        for (const Value& record : groups[g]) _mainList.push(record);
        _mainGroups.push(Value::listOf(groups[g]));
        _groupTitles.push(Value::map({{"tasktype", g + 1}}));
    }
}

// The argument may be _dailyList itself, so the member is assigned only after the records have
// been read and sorted.
void TaskProxy::rankDailyTask(const Value& records) {
    std::vector<Value> kept;
    int64_t status = _dailyStatus.value_or(0);
    bool untouched = true;
    for (Value record : withoutClaimed(records)) {
        const Value row = rowOf("DayMissionConfig", record["typeId"]);
        if (row.isNull()) continue;
        record.set("star", row["star"]);
        const bool accepted = record["accept"].asInt() == 1;
        // An accepted quest gives status 2 when its state is 1, otherwise 1. Once 2 is reached it
        // is kept, also from an earlier ranking, which is why the replies that change the accepted
        // quest set _dailyStatus to 0 first.
        if (accepted && record["tableType"].asInt() == DAILY && status != 2)
            status = record["state"].asInt() == 1 ? 2 : 1;
        if (accepted || record["state"].asInt() != 0) untouched = false;
        kept.push_back(record);
    }
    // When no quest is accepted and all are in state 0, the status falls back to 0 whatever was
    // held before.
    _dailyStatus = untouched ? 0 : status;
    std::stable_sort(kept.begin(), kept.end(), [](const Value& a, const Value& b) {
        return a["star"].asInt() > b["star"].asInt();
    });
    auto first = std::find_if(kept.begin(), kept.end(), [](const Value& r) { return r["accept"].asInt() == 1; });
    // Moves the first accepted quest to the front and keeps the others in star order: stars 5, 4,
    // 3 with the last one accepted become 3, 5, 4.
    if (first != kept.end()) std::rotate(kept.begin(), first, first + 1);
    _dailyList = Value::listOf(std::move(kept));
}

// The result runs from open quests, nearest to completion first, through finished ones in typeId
// order, to locked ones, lowest required level first.
void TaskProxy::rankActiveTask(const Value& records) {
    const int64_t playerLevel = level();
    std::vector<Value> open, done, locked;
    for (Value record : byTypeId(records)) {
        const int64_t state = record["state"].asInt();
        // These records need no config row, so they stay listed even when the table lacks one.
        if (state == 1 || state == 2) {
            record.set("isOpen", true);
            done.push_back(record);
            continue;
        }
        if (state != 0) continue;
        const Value row = rowOf("DayActiveConfig", record["typeId"]);
        if (row.isNull()) continue;
        const int64_t opencond = row["opencond"].asInt();
        if (opencond <= playerLevel) {
            record.set("isOpen", true);
            const double num = record["num"].asReal();
            const double target = row["finishcond2"].asReal();
            // 3 of 4 gives 75. A target of 0 with num at 0 takes the first branch, so nothing is
            // divided by zero.
            record.set("per", num >= target ? 100.0 : num / target * 100.0);
            open.push_back(record);
        } else {
            record.set("isOpen", false);
            record.set("opencond", opencond);
            locked.push_back(record);
        }
    }
    std::stable_sort(open.begin(), open.end(),
                     [](const Value& a, const Value& b) { return a["per"].asReal() > b["per"].asReal(); });
    std::stable_sort(locked.begin(), locked.end(), [](const Value& a, const Value& b) {
        return a["opencond"].asInt() < b["opencond"].asInt();
    });
    open.insert(open.end(), done.begin(), done.end());
    open.insert(open.end(), locked.begin(), locked.end());
    _activeList = Value::listOf(std::move(open));
}

// Picks the type 1 quest with the lowest showorder and attaches its row as conf; null when there
// is none. On a tie the first one met wins, which favours a claimable quest because the groups
// list those first.
Value TaskProxy::getMainTaskListType1() const {
    Value best;
    int64_t bestOrder = 0;
    for (const Value& group : _mainGroups.items()) {
        for (Value record : group.items()) {
            if (record["tasktype"].asInt() != 1) continue;
            const Value row = rowOf("MainMissionConfig", record["typeId"]);
            if (row.isNull()) continue;
            record.set("conf", row);
            const int64_t order = row["showorder"].asInt();
            if (best.isNull() || order < bestOrder) {
                best = record;
                bestOrder = order;
            }
        }
    }
    return best;
}

bool TaskProxy::getActiveState() const {
    const auto* role = proxy<RoleProxy>();
    const Value tier = rowOf("ActiveRewardConfig", Value(_activeId));
    // Past the last tier there is nothing to claim.
    if (!role || tier.isNull()) return false;
    return role->getRoleAttrValue(PlayerPowerDefine::POWER_active) >= tier["activeneed"].asInt();
}

// Each quest adds its finish count times the row's reward: 3 finishes at reward 10 add 30. A quest
// without a row adds nothing.
int64_t TaskProxy::getExploitValue() const {
    int64_t value = 0;
    framework::GameInterface* game = getGame();
    if (!game) return 0;
    for (const Value& record : _exploitList.items()) {
        const ConfigRow row = game->services().configData().getConfigById("ActiveMissionConfig", record["typeId"]);
        if (row) value += record["finishTimes"].asInt() * row.getInt("reward");
    }
    return value;
}

// Boxes within reach minus boxes taken: with needs of 10, 20, 30 and 40, a value of 30 and one box
// taken, the result is 2. It subtracts counts without comparing ids, so it relies on
// _exploitHasget listing each taken box once.
int64_t TaskProxy::getCont2() const {
    framework::GameInterface* game = getGame();
    if (!game) return 0;
    const int64_t value = getExploitValue();
    int64_t open = 0;
    for (ConfigRow box : game->services().configData().getConfigData("ActiveMissionRewardConfig"))
        open += box.getInt("activeneed") <= value ? 1 : 0;
    return open - static_cast<int64_t>(_exploitHasget.size());
}

// Unlocked rows come first, unfinished before finished and then by sort; locked rows follow by
// required level.
void TaskProxy::data2ItemData(const Value& rows) {
    const int64_t playerLevel = level();
    std::vector<Value> unlocked, locked;
    for (const Value& row : rows.items()) {
        (row["opencond"].asInt() > playerLevel ? locked : unlocked).push_back(row);
    }
    auto finished = [this](const Value& row) {
        for (const Value& record : _exploitList.items()) {
            if (record["typeId"] == row["ID"] && record["finishTimes"].asInt() == row["finishNum"].asInt())
                return true;
        }
        return false;
    };
    std::stable_sort(unlocked.begin(), unlocked.end(), [&](const Value& a, const Value& b) {
        const bool fa = finished(a), fb = finished(b);
        if (fa != fb) return !fa;
        return a["sort"].asInt() < b["sort"].asInt();
    });
    std::stable_sort(locked.begin(), locked.end(), [](const Value& a, const Value& b) {
        return a["opencond"].asInt() < b["opencond"].asInt();
    });
    unlocked.insert(unlocked.end(), locked.begin(), locked.end());
    _itemsData = Value::list();
    // Cuts the rows into lines of three, the last one possibly shorter: 7 rows give lines of 3, 3
    // and 1.
    for (std::size_t i = 0; i < unlocked.size(); i += 3) {
        const auto end = unlocked.begin() + static_cast<std::ptrdiff_t>(std::min(i + 3, unlocked.size()));
        _itemsData.push(Value::listOf(std::vector<Value>(unlocked.begin() + static_cast<std::ptrdiff_t>(i), end)));
    }
}

void TaskProxy::onTriggerNet190001Req(const Value& record) {
    syncNetReq(MODULE, 190001, Value::map({{"tableType", record["tableType"]}, {"typeId", record["typeId"]}}));
}

void TaskProxy::onTriggerNet190004Req(int64_t boxId) { syncNetReq(MODULE, 190004, Value::map({{"id", boxId}})); }

// A reply with code 0 but no taskInfos is refused too, and is then logged with rs 0. Refusals of
// 190000 are not logged.
bool TaskProxy::accepted(const Value& reply, int64_t cmdId) const {
    if (framework::replyCode(reply) == 0 && reply.has("taskInfos")) return true;
    if (cmdId != 190000)
        engine::logInfo("quests: reply " + std::to_string(cmdId) + " refused with rs " +
                        std::to_string(framework::replyCode(reply)));
    return false;
}

void TaskProxy::onTriggerNet190000Resp(const Value& reply) {
    if (!accepted(reply, 190000)) return;
    _dailyCount = reply["dayliynum"].asInt();
    merge(reply["taskInfos"], reply["dayActivityId"]);
    _activeMaxId = reply["hasGetMaxId"].asInt();
    changed();
}

void TaskProxy::onTriggerNet190001Resp(const Value& reply) {
    if (!accepted(reply, 190001)) return;
    _dailyCount = reply["dayliynum"].asInt();
    const int64_t type = reply["tableType"].asInt();
    if (type == MAIN) {
        // The reply's records replace the whole list here, without a merge.
        rankMainTask(reply["taskInfos"]);
    } else if (type == DAILY) {
        _dailyStatus = 0;
        rankDailyTask(reply["taskInfos"]);
    }
    changed();
}

void TaskProxy::onTriggerNet190002Resp(const Value& reply) {
    if (!accepted(reply, 190002)) return;
    const int64_t type = reply["type"].asInt();
    const Value records = reply["taskInfos"];
    // Accepting or giving up names one quest; an empty answer names none.
    if ((type == 1 || type == 2) && records.empty()) return;
    _dailyCount = reply["dayliynum"].asInt();
    if (type >= 1 && type <= 5) _dailyStatus = 0;
    if (type == 1 || type == 2) {
        const Value record = records.at(0);
        if (_dailyList.empty()) {
            rankDailyTask(Value::list({record}));
        } else {
            for (std::size_t i = 0; i < _dailyList.size(); ++i) {
                if (_dailyList.at(i)["typeId"] != record["typeId"]) continue;
                _dailyList.setAt(i, record);
                break;
            }
            // Ranks the whole list again, since the changed quest may have to move to or from the
            // front.
            rankDailyTask(_dailyList);
        }
    } else if (type >= 3 && type <= 5) {
        rankDailyTask(records);
    }
    changed();
}

void TaskProxy::onTriggerNet190003Resp(const Value& reply) {
    if (!accepted(reply, 190003)) return;
    raiseTier(reply["dayActivityId"]);
    _activeMaxId = reply["hasGetMaxId"].asInt();
    // An empty list means no quest changed; ranking it would wipe the stored list.
    if (!reply["taskInfos"].empty()) rankActiveTask(reply["taskInfos"]);
    changed();
}

void TaskProxy::changed() {
    sendNotification(AppEvent::PROXY_TASK_INFO_UPDATE, Value::map());
    updateRedPoint();
}

void TaskProxy::updateRedPoint() {
    if (auto* dots = proxy<RedPointProxy>()) dots->checkTaskRedPoint();
}

// Returns the daily counters, activity points and exploit progress to their starting values. Main
// and daily quests are kept.
void TaskProxy::resetCountSyncData() {
    _dailyCount = 0;
    _activeMaxId = 0;
    if (auto* role = proxy<RoleProxy>()) role->setRoleAttrValue(PlayerPowerDefine::POWER_active, 0);
    for (Value record : _activeList.items()) {
        record.set("num", 0);
        const int64_t state = record["state"].asInt();
        if (state == 1 || state == 2) record.set("state", 0);
    }
    _exploitList = Value::list();
    _exploitHasget = Value::list();
    _itemsData = Value();
    sendNotification(AppEvent::PROXY_TASK_INFO_UPDATE, Value::map());
}

void TaskProxy::resetAttr() {
    BasicProxy::resetAttr();
    _mainList = Value::list();
    _mainGroups = Value::list();
    _groupTitles = Value::list();
    _dailyList = Value::list();
    _activeList = Value::list();
    _exploitList = Value::list();
    _exploitHasget = Value::list();
}

}  // namespace game
