// The legion melee half of the battle activity store.
#include <algorithm>
#include <vector>

#include "framework/module/GameInterface.h"
#include "framework/module/ReplyCode.h"
#include "game/events/AppEvent.h"
#include "game/manager/Services.h"
#include "game/manager/TimerManager.h"
#include "game/manager/access/RoleAccess.h"
#include "game/proxy/BattleActivityProxy.h"

namespace game {

using engine::Value;

namespace {

// These are row types, not the report's own "type". A report of type 3 can give rows of types 3, 2
// and 1, in that order.
constexpr int64_t DUEL_ROW = 1;
constexpr int64_t ELIMINATED_ROW = 2;
constexpr int64_t WINNER_ROW = 3;
// The same numbers as the push types of 330006, which lets pushReport pass its push type straight
// on as the actor type.
constexpr int64_t ACTOR_OTHERS = 1;
constexpr int64_t ACTOR_LEGION = 2;
constexpr int64_t ACTOR_PLAYER = 3;

Value row(int64_t type, const Value& info, int64_t actorType) {
    return Value::map({{"type", type}, {"fightInfo", info}, {"actorType", actorType}});
}

// The rows one report is shown as, the winner first, the duel last.
Value reportRows(const Value& report, int64_t actorType, bool withWinner) {
    // A type 3 report gives three rows with the winner and two without, a type 2 report gives two,
    // and any other type gives the duel alone. Callers keep rows.size() as the group size, so a
    // new kind of row needs no change there.
    Value rows = Value::list();
    const int64_t type = report["type"].asInt();
    if (type == 3 && withWinner) rows.push(row(WINNER_ROW, report["winnerLegionInfo"], actorType));
    if (type == 2 || type == 3) rows.push(row(ELIMINATED_ROW, report["eliminateInfo"], actorType));
    rows.push(row(DUEL_ROW, report["fightInfo"], actorType));
    return rows;
}

// Highest capacity first; two or more entries only, as the lists come.
Value byCapacity(const Value& list) {
    if (list.size() < 2) return list;
    std::vector<Value> sorted = list.items();
    // Stable, so entries of equal capacity stay in the order the server sent. The comparison has
    // to remain a strict "greater than", because std::stable_sort needs a strict weak ordering.
    std::stable_sort(sorted.begin(), sorted.end(), [](const Value& a, const Value& b) {
        return a["capacity"].asInt() > b["capacity"].asInt();
    });
    Value out = Value::list();
    for (const Value& entry : sorted) out.push(entry);
    return out;
}

}  // namespace

// The activity id is part of the key, so countdowns of two activities don't overwrite each other:
// id 7 gives "7nextStateTime".
std::string BattleActivityProxy::nextStateKey(int64_t activityId) {
    return std::to_string(activityId) + "nextStateTime";
}

std::string BattleActivityProxy::enrollCoolKey(int64_t activityId) {
    return std::to_string(activityId) + "enrollCoolTime";
}

void BattleActivityProxy::onTriggerNet330000Req(int64_t activityId) {
    onTriggerNet330000Req(Value::map({{"activityId", activityId}}));
}

// Remembers the id for the later requests and countdown keys. A record without "activityId" asks
// again for the remembered one, and before any id is known the request goes out as an empty map.
void BattleActivityProxy::onTriggerNet330000Req(const Value& record) {
    if (record.isMap() && record.has("activityId")) {
        _warlordsId = record["activityId"].asInt();
        _hasWarlordsId = true;
    }
    Value sent = Value::map();
    if (_hasWarlordsId) sent.set("activityId", _warlordsId);
    syncNetReq(MELEE_MODULE, 330000, sent);
}

// Sends the id left by the last 330000 request, so that request has to come first.
void BattleActivityProxy::sendMelee(int64_t cmd) {
    syncNetReq(MELEE_MODULE, cmd, Value::map({{"activityId", _warlordsId}}));
}

void BattleActivityProxy::onTriggerNet330003Req(const Value& record) {
    // The reply handler takes the current fightInfos from this copy. Keeping it apart until then
    // means that a refused request leaves _fightInfos as it was.
    if (record["type"].asInt() == 0) _preFightInfos = record["fightInfos"];
    syncNetReq(MELEE_MODULE, 330003, record);
}

void BattleActivityProxy::onTriggerNet330009Req(const Value& record) {
    syncNetReq(MELEE_MODULE, 330009, Value::map({{"battleId", record["battleId"]}}));
}

// The timer is found by callback and object together, so addOnce, has and remove must all name the
// same pair.
void BattleActivityProxy::onRemoveFun() {
    if (auto* game = getGame())
        game->services().timerManager().remove(
            engine::Callback::of<&BattleActivityProxy::askStatusAgain>(this), this);
}

bool BattleActivityProxy::hasStatusReask() const {
    auto* game = getGame();
    return game && game->services().timerManager().has(
                       engine::Callback::of<&BattleActivityProxy::askStatusAgain>(this), this);
}

void BattleActivityProxy::onTriggerNet330000Resp(const Value& reply) {
    // A failed reply leaves the last status, the countdowns and the pending re-ask untouched.
    if (!framework::replySucceeded(reply)) return;
    _warloardsStatusData = reply;
    const Value melee = reply["legionMelee"];
    _isEnroll = melee["isEnroll"].asInt();
    const int64_t next = melee["nextStateTime"].asInt();
    // The countdown takes the value as it comes, the timer takes it times 1000, so 90 becomes
    // 90000. With no next state, at zero or below, a re-ask left from an earlier reply is
    // cancelled instead.
    if (next > 0) {
        pushRemainTime(nextStateKey(_warlordsId), next);
        if (auto* game = getGame())
            game->services().timerManager().addOnce(
                next * 1000, engine::Callback::of<&BattleActivityProxy::askStatusAgain>(this), this);
    } else {
        onRemoveFun();
    }
    pushRemainTime(enrollCoolKey(_warlordsId), melee["enrollCoolTime"].asInt());
    // The open notice goes out only while the module is not showing. The status notice below
    // follows in both cases, so a screen already open is refreshed too.
    if (!isModuleShow(std::string(ModuleName::WarlordsModule)))
        sendNotification(AppEvent::PROXY_OPENWARLORDS);
    sendNotification(AppEvent::PROXY_WARLORDSSIGN_OPEN, reply);
}

void BattleActivityProxy::onTriggerNet330001Resp(const Value& reply) {
    if (!framework::replySucceeded(reply)) return;
    // Cloned because the sorted member list is written into it, and the reply itself should keep
    // its own order.
    _mylegionMembers = reply.clone();
    _mylegionMembers.set("memberInfos", byCapacity(reply["memberInfos"]));
    sendNotification(AppEvent::PROXY_GETMYLEGIONLISTS);
}

void BattleActivityProxy::onTriggerNet330002Resp(const Value& reply) {
    if (!framework::replySucceeded(reply)) return;
    _legionInfosList = byCapacity(reply["legionInfos"]);
    sendNotification(AppEvent::PROXY_GETLEGIONLISTS);
}

void BattleActivityProxy::onTriggerNet330003Resp(const Value& reply) {
    if (!framework::replySucceeded(reply)) return;
    _fightInfos = _preFightInfos;
    _isEnroll = reply["isEnroll"].asInt();
    // The enrolled count moves by one without a new status request: from 12, an isEnroll of 1
    // gives 13 and 0 gives 11. Before the first status reply there is no count to move.
    if (_warloardsStatusData.isMap()) {
        Value melee = _warloardsStatusData["legionMelee"];
        if (melee.isMap())
            melee.set("legionEnrollNum", melee["legionEnrollNum"].asInt() + (_isEnroll >= 1 ? 1 : -1));
    }
    pushRemainTime(enrollCoolKey(_warlordsId), reply["enrollCoolTime"].asInt());
    sendNotification(AppEvent::PROXY_SETSIGNSUCCEED);
}

void BattleActivityProxy::onTriggerNet330004Resp(const Value& reply) {
    if (!framework::replySucceeded(reply)) return;
    _fightInfos = reply["fightInfos"];
    sendNotification(AppEvent::PROXY_GETFIGHTINFOS);
}

// Any type other than 2 or 3 lands in the list of all reports, so callers must keep the type in
// range. onGetFightReports differs here and answers null for an unknown type.
BattleActivityProxy::ReportList& BattleActivityProxy::reportList(int64_t type) {
    if (type == 2) return _legionReports;
    if (type == 3) return _personalReports;
    return _allReports;
}

Value BattleActivityProxy::onGetFightReports(int64_t type) const {
    if (type == 1) return _allReports.rows;
    if (type == 2) return _legionReports.rows;
    if (type == 3) return _personalReports.rows;
    return Value();
}

// Rebuilds a list from a full answer and works out for each report whether the player, the
// player's legion or others fought. Without a role store the legion name is empty and each row is
// marked as others.
void BattleActivityProxy::fillReportList(ReportList& list, const Value& reports) {
    auto* role = proxy<RoleAccess>();
    const std::string legion = role ? role->getLegionName() : "";
    const Value playerId = role ? role->getActorInfo()["playerId"] : Value();
    list = ReportList();
    for (const Value& report : reports.items()) {
        int64_t actor = ACTOR_OTHERS;
        for (const char* side : {"attackTeam", "defendTeam"}) {
            const Value team = report["fightInfo"][side];
            // An empty legion name is refused first, since it would equal the empty name of a team
            // without a legion. attackTeam is looked at before defendTeam, and the first match
            // decides.
            if (legion.empty() || team["legionName"].asText() != legion) continue;
            actor = team["playerId"] == playerId ? ACTOR_PLAYER : ACTOR_LEGION;
            break;
        }
        const Value rows = reportRows(report, actor, true);
        for (const Value& r : rows.items()) list.rows.push(r);
        // groupRows holds the number of rows of each report in list order: reports of three rows
        // and one row give {3, 1}. Its sum must equal the size of rows, because pushReport trims
        // by it.
        list.groupRows.push_back(rows.size());
    }
}

void BattleActivityProxy::pushReport(ReportList& list, const Value& report, int64_t pushType) {
    bool withWinner = true;
    // In the legion push the winner row is shown only if the winner is the player's own legion.
    // Without a role store it is left out.
    if (pushType == 2 && report["type"].asInt() == 3) {
        auto* role = proxy<RoleAccess>();
        withWinner = role && report["winnerLegionInfo"]["legionName"].asText() == role->getLegionName();
    }
    Value rows = reportRows(report, pushType, withWinner);
    const std::size_t groupSize = rows.size();
    // A battlefield answer may have filled the list beyond the cap: the push
    // trims it back, so the list never grows past it by pushes.
    std::size_t kept = list.rows.size();
    // Drops whole reports from the end, so that none loses only some of its rows. With groups {1,
    // 3, 2}, dropping one lowers kept from 6 to 4. The test is >= to leave room for the group
    // added below.
    while (list.groupRows.size() >= MAX_MELEE_REPORTS) {
        kept -= list.groupRows.back();
        list.groupRows.pop_back();
    }
    // The kept rows are appended after the new ones, which puts the pushed report first, matching
    // push_front on groupRows.
    for (std::size_t i = 0; i < kept; ++i) rows.push(list.rows.at(i));
    list.rows = rows;
    list.groupRows.push_front(groupSize);
}

void BattleActivityProxy::onTriggerNet330005Resp(const Value& reply) {
    if (!framework::replySucceeded(reply)) return;
    // All three lists and the progress are filled before the field module is told to open, so it
    // can read them at once.
    fillReportList(_allReports, reply["allReportInfos"]);
    fillReportList(_legionReports, reply["legionReportInfos"]);
    fillReportList(_personalReports, reply["personalReportInfos"]);
    _combatProgress = reply["combatProgress"];
    sendAppEvent(AppEvent::MODULE_EVENT, AppEvent::MODULE_OPEN_EVENT,
                 Value::map({{"moduleName", ModuleName::WarlordsFieldModule}}));
}

void BattleActivityProxy::onTriggerNet330006Resp(const Value& push) {
    const int64_t type = push["type"].asInt();
    const Value report = push["reportInfos"];
    // A push reaches each list up to its type: type 1 only the first, type 2 the first two, type 3
    // all three. The cap at 3 matters because reportList would turn a 4 into the first list again
    // and add the report twice.
    for (int64_t list = 1; list <= std::min<int64_t>(type, 3); ++list)
        pushReport(reportList(list), report, type);
    sendNotification(AppEvent::PROXY_FIGHTREPORTS_CHANGE);
}

void BattleActivityProxy::onTriggerNet330007Resp(const Value& reply) {
    if (!framework::replySucceeded(reply)) return;
    // Nothing is stored for the two rank replies; listeners get the reply itself.
    sendNotification(AppEvent::PROXY_WINSRANKMEMBERS, reply);
}

void BattleActivityProxy::onTriggerNet330008Resp(const Value& reply) {
    if (!framework::replySucceeded(reply)) return;
    sendNotification(AppEvent::PROXY_WINSRANKLEGIONS, reply);
}

void BattleActivityProxy::onTriggerNet330100Resp(const Value& push) {
    _warlordsWorldState = push["activityState"].asInt();
    sendNotification(AppEvent::PROXY_WARLORDSWORLD, push["activityState"]);
}

void BattleActivityProxy::onTriggerNet330101Resp(const Value& push) {
    // Overwrites the progress taken from the 330005 reply, so whichever message came last counts.
    _combatProgress = push["combatProgress"];
    sendNotification(AppEvent::PROXY_WARLORDSCOMBAT);
}

}  // namespace game
