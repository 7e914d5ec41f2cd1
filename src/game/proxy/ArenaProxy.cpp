/*
 * Keeps the arena record, its two countdowns, the player cards and the battle reports, and tells
 * the screens when they change. After the role data it asks for the record at once and for both
 * report lists a little later, provided the arena team has soldiers. Answers then replace or patch
 * the stored data, and the record handlers store first and notify last. Cards and report details
 * are looked up in a cache before a request goes out, and both use the same key form for ids.
 * Pending delete ids link a delete request to its answer.
 */
#include "game/proxy/ArenaProxy.h"

#include <algorithm>
#include <vector>

#include "framework/log/Logger.h"
#include "framework/module/GameInterface.h"
#include "framework/module/ReplyCode.h"
#include "game/manager/Services.h"
#include "game/const/GameConfig.h"
#include "game/events/AppEvent.h"
#include "game/manager/TimerManager.h"
#include "game/manager/access/ChatAccess.h"
#include "game/manager/access/SoldierAccess.h"
#include "game/proxy/BattleProxy.h"

namespace game {

using engine::Value;

namespace {

constexpr int TEAM_MODULE = 7;
constexpr int MAIL_MODULE = 16;

// Player ids travel as their eight bytes, report ids as numbers.
std::string idKey(const Value& id) { return id.isText() ? id.asText() : std::to_string(id.asInt()); }

// Newest first; reports of one time keep the order they came in.
Value newestFirst(const Value& reports) {
    // Sorts a copy of the rows, so the list inside the reply keeps its own order.
    std::vector<Value> sorted = reports.items();
    std::stable_sort(sorted.begin(), sorted.end(), [](const Value& a, const Value& b) {
        // The comparison must stay strict: with >= two reports of equal time would each come
        // before the other, which std::stable_sort does not allow. Times 10, 30, 20 come out as
        // 30, 20, 10.
        return a["time"].asInt() > b["time"].asInt();
    });
    Value list = Value::list();
    for (const Value& report : sorted) list.push(report);
    return list;
}

// Lets callers loop over a field that is missing or of another type as if it had no rows.
Value listOrEmpty(const Value& list) { return list.isList() ? list : Value::list(); }

}  // namespace

ArenaProxy::ArenaProxy() : BasicProxy("ArenaProxy") {
    proxyName = std::string(NAME);
    GC_NET_HANDLER(200000);
    GC_NET_HANDLER(200001);
    GC_NET_HANDLER(200003);
    GC_NET_HANDLER(200005);
    GC_NET_HANDLER(200006);
    GC_NET_HANDLER(200100);
    GC_NET_HANDLER(200101);
    GC_NET_HANDLER(200102);
    GC_NET_HANDLER(200104);
    GC_NET_HANDLER(200105);
}

// Starts the reports, cards and countdowns afresh for the new role data. The arena record is not
// touched here; it stays until the 200000 answer or resetAttr.
void ArenaProxy::afterInitSyncData() {
    _playIdMap = Value::map();
    clearReports();
    pushRemainTime(REMAIN_TIME_KEY, 0);
    pushRemainTime(REFRESH_TIME_KEY, 0);
    // Without soldiers in the arena team neither the record nor the reports are requested.
    if (!arenaTeamHasSoldiers()) return;
    _isSetSquire = true;
    onTriggerNet200000Req();
    // Its request goes out even when the record has not come back yet.
    if (getGame())
        getGame()->services().timerManager().addOnce(
            REPORTS_DELAY_MS, engine::Callback::of<&ArenaProxy::sendReportsReq>(this), this);
}

// One member with a non-zero num is enough: nums 0, 0, 12 give true at the third. A missing
// soldier store or a missing team 3 counts as no soldiers.
bool ArenaProxy::arenaTeamHasSoldiers() const {
    auto* soldiers = proxy<SoldierAccess>();
    if (!soldiers) return false;
    const auto& teams = soldiers->onGetTeamInfo();
    auto team = teams.find(ARENA_TEAM);
    if (team == teams.end()) return false;
    for (const Value& member : team->second["members"].items()) {
        if (member["num"].asInt() != 0) return true;
    }
    return false;
}

void ArenaProxy::clearReports() {
    _allMailsList = Value::list();
    _perMailsList = Value::list();
    _mailDetailInfoMap = Value::map();
    // With the pending ids gone, a delete answer that arrives after a clear has no rows to remove.
    _perDeleteIdList.clear();
}

// Applies the daily reset locally, without a request: the record gets 5 challenges and 0 purchases
// and keeps its other fields. With no record stored there is nothing to patch or announce.
void ArenaProxy::resetCountSyncData() {
    if (!_allArenaInfos.isMap()) return;
    _allArenaInfos.set("challengetimes", DAILY_CHALLENGES);
    _allArenaInfos.set("buytimes", 0);
    announceRecord();
}

void ArenaProxy::resetAttr() {
    BasicProxy::resetAttr();
    _playIdMap = Value::map();
    clearReports();
    _isSetSquire = false;
    // A null record fails the isMap checks below, so late 200003 or 200006 answers cannot build a
    // partial record.
    _allArenaInfos = Value();
}

void ArenaProxy::announceRecord() {
    sendNotification(AppEvent::PROXY_ARENA_ALLINFOS, _allArenaInfos);
}

void ArenaProxy::onTriggerNet70001Req(const Value& record) {
    syncNetReq(TEAM_MODULE, 70001, record);
}

void ArenaProxy::onTriggerNet160005Req(const Value& record) {
    // Only the battle id goes out; other fields of the caller's record are left behind.
    syncNetReq(MAIL_MODULE, 160005, Value::map({{"battleId", record["battleId"]}}));
}

// Nothing here stores the chat's answer: a card enters the cache only through onSetPlayId, so
// until then each call asks the chat again.
void ArenaProxy::onTriggerNet140001Req(const Value& record) {
    const Value card = _playIdMap[idKey(record["playerId"])];
    if (!card.isNull()) {
        sendNotification(AppEvent::PROXY_GET_CHATPERSON_INFO, card);
        return;
    }
    if (auto* chat = proxy<ChatAccess>()) {
        chat->watchPlayerInfoReq(Value::map({{"playerId", record["playerId"]}}));
        return;
    }
    framework::logger::info("竞技场: 无聊天数据, 不能查看玩家信息");
}

void ArenaProxy::onSetPlayId(const Value& playerId, const Value& card) {
    // Must use the same idKey as the lookup in onTriggerNet140001Req, or the cached card would not
    // be found.
    _playIdMap.set(idKey(playerId), card);
}

// The cache is searched by id alone; the type matters only for the request sent on a miss.
void ArenaProxy::onTriggerNet200101Req(const Value& record) {
    const Value detail = _mailDetailInfoMap[idKey(record["id"])];
    if (!detail.isNull()) {
        sendNotification(AppEvent::PROXY_ARENA_READMAIL, detail);
        return;
    }
    syncNetReq(MODULE, 200101, Value::map({{"type", record["type"]}, {"id", record["id"]}}));
}

void ArenaProxy::onTriggerNet200102Req(const Value& record) {
    // An id field that is no list becomes an empty one, and the request still goes out without
    // ids.
    const Value ids = listOrEmpty(record["id"]);
    // The ids are noted before sending because the answer handler takes them from this set, not
    // from the reply.
    for (const Value& id : ids.items()) _perDeleteIdList.insert(idKey(id));
    syncNetReq(MODULE, 200102, Value::map({{"id", ids.clone()}}));
}

bool ArenaProxy::onSetMailIsRead(int64_t type, const Value& id) {
    const Value& list = type == 3 ? _allMailsList : _perMailsList;
    for (std::size_t i = 0; i < list.size(); ++i) {
        Value summary = list.at(i);
        // Here isRead 2 means unread and 1 read; a row that already has 1 is passed over and does
        // not count as changed.
        if (summary["id"] != id || summary["isRead"].asInt() != 2) continue;
        summary.set("isRead", 1);
        return true;
    }
    return false;
}

void ArenaProxy::onTriggerNet200000Resp(const Value& reply) {
    if (!framework::replySucceeded(reply)) return;
    _isSetSquire = true;
    pushRemainTime(REMAIN_TIME_KEY, reply["remainTime"].asInt());
    // The record is patched in place by later answers and the daily reset, so it is kept as a
    // clone apart from the reply.
    _allArenaInfos = reply.clone();
    pushRemainTime(REFRESH_TIME_KEY, reply["nextRefreshTime"].asInt());
    // Raised after the flag, both countdowns and the record are set, so a listener that reads them
    // back sees one consistent state.
    announceRecord();
    sendNotification(AppEvent::PROXY_ARENA_REFRESHTIME, Value::map());
}

void ArenaProxy::onTriggerNet200001Resp(const Value& reply) {
    if (!framework::replySucceeded(reply)) return;
    // The server fights the saved arena team; the request names no troops.
    if (auto* battles = proxy<BattleProxy>())
        battles->startBattleReq(Value::map({{"type", BattleType::arena}}));
}

// Patches just the two fields this answer brings; the rest of the record stays as the last 200000
// answer left it.
void ArenaProxy::onTriggerNet200003Resp(const Value& reply) {
    if (!framework::replySucceeded(reply) || !_allArenaInfos.isMap()) return;
    _allArenaInfos.set("challengetimes", reply["challengetimes"]);
    _allArenaInfos.set("money", reply["money"]);
    announceRecord();
}

void ArenaProxy::onTriggerNet200005Resp(const Value& reply) {
    if (!framework::replySucceeded(reply)) return;
    // The reward mark needs a stored record, but the event below is raised either way.
    if (_allArenaInfos.isMap()) _allArenaInfos.set("lastReward", 2);
    sendNotification(AppEvent::PROXY_ARENA_GETREWARD, Value::map());
}

void ArenaProxy::onTriggerNet200006Resp(const Value& reply) {
    if (!framework::replySucceeded(reply)) return;
    // The countdown ends even without a record; with one, its remainTime is set to 0 as well so
    // that both agree.
    pushRemainTime(REMAIN_TIME_KEY, 0);
    if (!_allArenaInfos.isMap()) return;
    _allArenaInfos.set("remainTime", 0);
    announceRecord();
}

void ArenaProxy::onTriggerNet200100Resp(const Value& reply) {
    _perMailsList = newestFirst(reply["perInfos"]);
    _allMailsList = newestFirst(reply["allInfos"]);
    // New lists drop every cached detail, so the next look at a report asks the server again.
    _mailDetailInfoMap = Value::map();
}

void ArenaProxy::onTriggerNet200101Resp(const Value& reply) {
    if (!framework::replySucceeded(reply)) return;
    const Value detail = reply["infos"];
    // Filed under the id inside the detail, which is where the next request for that report looks.
    _mailDetailInfoMap.set(idKey(detail["id"]), detail);
    sendNotification(AppEvent::PROXY_ARENA_READMAIL, detail);
}

void ArenaProxy::onTriggerNet200102Resp(const Value& reply) {
    std::set<std::string> pending;
    // Emptied before the result is checked: ids of a refused delete would otherwise stay and be
    // removed by the next successful one.
    pending.swap(_perDeleteIdList);
    if (!framework::replySucceeded(reply)) return;
    for (const std::string& id : pending) _mailDetailInfoMap.erase(id);
    // A delete of the whole list removes the rows it named: a report pushed
    // after it went out was never shown to be deleted.
    Value kept = Value::list();
    for (const Value& summary : _perMailsList.items()) {
        // Keeps the order of the remaining rows: reports 9, 8, 7 with 8 pending leave 9, 7.
        if (pending.count(idKey(summary["id"])) == 0) kept.push(summary);
    }
    _perMailsList = kept;
    sendNotification(AppEvent::PROXY_ARENA_PERMAILS_UPDATE, Value::map());
}

void ArenaProxy::onTriggerNet200104Resp(const Value& push) {
    const Value summary = push["perInfos"];
    if (!summary.isMap()) return;
    // The pushed report goes to the front without sorting. With 100 old rows the result is the new
    // one and the first 99, so the last row falls off.
    Value list = Value::list({summary});
    for (const Value& old : _perMailsList.items()) {
        if (list.size() >= MAX_REPORTS) break;
        list.push(old);
    }
    _perMailsList = list;
}

void ArenaProxy::onTriggerNet200105Resp(const Value& reply) {
    const Value newer = listOrEmpty(reply["allInfos"]);
    // An answer without new reports leaves the list as it is.
    if (newer.empty()) return;
    Value list = newestFirst(newer);
    if (list.size() < MAX_REPORTS) {
        for (const Value& old : _allMailsList.items()) {
            // Old rows fill up the space behind the new ones: 30 new and 90 old give 30 + 70, and
            // the last 20 old rows are dropped.
            if (list.size() >= MAX_REPORTS) break;
            list.push(old);
        }
    }
    _allMailsList = list;
}

}  // namespace game
