/*
 * Holds the hall's activities and the limited-time ones, loaded at login and then changed by
 * server replies and pushes, and announces changes by notifications and red-dot recounts. Loading
 * a list arms countdowns; when one ends, its callback asks the server to open or close activities
 * or for the online time, and the reply handler updates the lists. The code relies on list and map
 * Values being shared handles: a field set on a record or row fetched from a list changes the held
 * one. At login initSyncData must come before afterInitSyncData, which handles the limited list
 * kept back for it.
 */
#include "game/proxy/ActivityProxy.h"

#include <algorithm>
#include <vector>

#include "framework/module/GameInterface.h"
#include "framework/module/ReplyCode.h"
#include "framework/structure/FrameQueue.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/events/AppEvent.h"
#include "game/manager/Services.h"
#include "game/proxy/RedPointProxy.h"

namespace game {

using engine::Value;

namespace {

constexpr double REMOVAL_PACE_SECONDS = 1;
constexpr double QUERY_PACE_SECONDS = 2;
// The two opening commands also travel as text in the countdown's data, where onOpeningEnded uses
// them to tell the hall from the limited list.
constexpr int64_t OPEN_HALL_CMD = 230010;
constexpr int64_t OPEN_LIMIT_CMD = 230011;
constexpr int64_t ONLINE_CMD = 230012;

// A missing or wrongly typed field becomes an empty list, so loops over it run zero times. A real
// list is passed on as it is, so edits to its entries still reach the record.
Value listOrEmpty(const Value& list) { return list.isList() ? list : Value::list(); }

// Counts the entries whose field equals one of the values: types 2, 3 and 4 against {2, 4} give 2.
int64_t countWhere(const Value& list, std::string_view field, std::initializer_list<int64_t> values) {
    int64_t count = 0;
    for (const Value& entry : listOrEmpty(list).items()) {
        const int64_t v = entry[field].asInt();
        if (std::find(values.begin(), values.end(), v) != values.end()) ++count;
    }
    return count;
}

// Types 1 to 3 have their own text; every other type, 4 among them, gets the text for buying.
std::string buttonName(int64_t type) {
    switch (type) {
        case 1: return "立刻前往";
        case 2: return "立刻领取";
        case 3: return "已领取";
        default: return "立刻购买";
    }
}

}  // namespace

ActivityProxy::ActivityProxy() : BasicProxy("ActivityProxy") {
    proxyName = std::string(NAME);
    GC_NET_HANDLER(230000);
    GC_NET_HANDLER(230001);
    GC_NET_HANDLER(230002);
    GC_NET_HANDLER(230003);
    GC_NET_HANDLER(230005);
    GC_NET_HANDLER(230006);
    GC_NET_HANDLER(230007);
    GC_NET_HANDLER(230008);
    GC_NET_HANDLER(230009);
    GC_NET_HANDLER(230010);
    GC_NET_HANDLER(230011);
    GC_NET_HANDLER(230012);
    GC_NET_HANDLER(230013);
    GC_NET_HANDLER(230015);
    GC_NET_HANDLER(230016);
    GC_NET_HANDLER(230017);
    GC_NET_HANDLER(230018);
    GC_NET_HANDLER(230019);
    GC_NET_HANDLER(230022);
}

// Null when there is no game, so users of the two queues test them before each use.
engine::RefPtr<framework::FrameQueue> ActivityProxy::makeQueue(double delay) const {
    framework::GameInterface* game = getGame();
    if (!game) return nullptr;
    return engine::make<framework::FrameQueue>(game->services().scheduler(), delay);
}

int64_t ActivityProxy::clockSeconds() const {
    framework::GameInterface* game = getGame();
    return game ? game->services().clock().wallSeconds() : 0;
}

void ActivityProxy::initSyncData(const Value& roleData) {
    BasicProxy::initSyncData(roleData);
    if (_removeQueue) _removeQueue->finalize();
    if (_queryQueue) _queryQueue->finalize();
    _removeQueue = makeQueue(REMOVAL_PACE_SECONDS);
    _queryQueue = makeQueue(QUERY_PACE_SECONDS);
    _allTotal.clear();
    const Value actor = roleData["actorInfo"];
    // Set before handleHallList runs, since that subtracts it from the online-time thresholds.
    _onLineTime = actor["totalOnlineTime"].asInt();

    std::vector<Value> hall = listOrEmpty(roleData["activitys"]).items();
    // Stable, so activities with an equal `sort` keep the order the server sent.
    std::stable_sort(hall.begin(), hall.end(),
                     [](const Value& a, const Value& b) { return a["sort"].asInt() < b["sort"].asInt(); });
    // The role data is put into the shape of a 230000 reply, with `rs` 0 to pass the success test,
    // so login and a later reload share one path.
    handleHallList(Value::map({{"rs", 0},
                               {"activitys", Value::listOf(std::move(hall))},
                               {"nextOpenId", actor["nextOpenId"]},
                               {"nextOpenTime", actor["nextOpenTime"]}}));
    // Only kept here; afterInitSyncData hands it to handleLimitList.
    _pendingLimitList = Value::map({{"rs", 0},
                                    {"activitys", listOrEmpty(roleData["limitActivitys"])},
                                    {"nextOpenId", actor["nextLimtOpenId"]},
                                    {"nextOpenTime", actor["nextLimtOpenTime"]}});
    _redPkgInfo = listOrEmpty(roleData["redBagInfo"]);
    _turntableInfos = listOrEmpty(roleData["turntableInfos"]);
    _vipLevel = roleValue(PlayerPowerDefine::POWER_vipLevel);
    _allSpend = roleValue(PlayerPowerDefine::POWER_all_spend_coin);
}

void ActivityProxy::afterInitSyncData() {
    if (_pendingLimitList.isNull()) return;
    const Value pending = _pendingLimitList;
    // Emptied before the handling, so a second call without new role data returns at the null
    // test.
    _pendingLimitList = Value();
    handleLimitList(pending);
}

void ActivityProxy::onTriggerNet230000Resp(const Value& reply) { handleHallList(reply); }

// Replaces the whole hall list, from the login data or a 230000 reply. A failed reply leaves the
// list, the queue and the thresholds as they were.
void ActivityProxy::handleHallList(const Value& reply) {
    if (!framework::replySucceeded(reply)) return;
    if (_removeQueue) _removeQueue->finalize();
    // A new list starts with a new queue, so close requests waiting for the earlier list are not
    // carried into it.
    _removeQueue = makeQueue(REMOVAL_PACE_SECONDS);
    _allActivityInfo = listOrEmpty(reply["activitys"]);
    _time.clear();
    for (const Value& record : _allActivityInfo.items()) {
        const int64_t id = record["activityId"].asInt();
        // A record without a positive time left gets no closing countdown.
        if (record["lestime"].asInt() > 0) {
            pushRemainTime(getScheduKey(ACT_KEY, id), record["lestime"].asInt(), id, Value(id),
                           engine::Callback::of<&ActivityProxy::onRemovalEnded>(this));
        }
        const Value rows = record["effectInfos"];
        if (!rows.isList() || rows.empty()) continue;
        // Kept by id for getTotalById and getRankReqData. The map is not cleared on a reload, so
        // an activity that arrives without rows keeps those of an earlier list until the next
        // login data or resetAttr.
        _allTotal[id] = rows;
        for (const Value& row : rows.items()) {
            if (row["conditiontype"].asInt() == ONLINE_TIME_CONDITION)
                _time[id].push_back(row["condition2"].asInt());
        }
    }
    for (const auto& [id, thresholds] : _time) {
        for (std::size_t n = 0; n < thresholds.size(); ++n) {
            // With 900 online, thresholds 600 and 1800 leave -300 and 900: the first is skipped,
            // the second gets a countdown of 900. For activity 57 its suffix is "572", as `n`
            // counts that activity's online-time rows from 0.
            const int64_t left = thresholds[n] - _onLineTime;
            if (left <= 0) continue;
            const std::string suffix = std::to_string(id) + std::to_string(n + 1);
            // The suffix is also the countdown's data, from which onOnlineTimeEnded builds the
            // same key again.
            pushRemainTime(ONLINE_KEY + suffix, left, ONLINE_CMD, Value(suffix),
                           engine::Callback::of<&ActivityProxy::onOnlineTimeEnded>(this));
        }
    }
    updateLegionGift();
    armOpening(ACT_KEY, OPEN_HALL_CMD, reply["nextOpenId"], reply["nextOpenTime"]);
}

void ActivityProxy::onTriggerNet230002Resp(const Value& reply) { handleLimitList(reply); }

// Replaces the limited list, from the login data, a 230002 reply or the merged list of
// onTriggerNet230011Resp. The notifications go out before the countdowns are armed.
void ActivityProxy::handleLimitList(const Value& reply) {
    if (!framework::replySucceeded(reply)) return;
    if (_queryQueue) _queryQueue->finalize();
    _queryQueue = makeQueue(QUERY_PACE_SECONDS);
    _limitActivityInfo = listOrEmpty(reply["activitys"]);
    sendNotification(AppEvent::PROXY_UPDATE_LIMIT, Value(!_limitActivityInfo.empty()));
    sendNotification(AppEvent::PROXY_NEW_ACT);
    for (const Value& record : _limitActivityInfo.items()) {
        const int64_t id = record["activityId"].asInt();
        const std::string key = getScheduKey(LIMIT_KEY, id);
        // An activity already counting down keeps its countdown: a list merged
        // from held records would otherwise restart it from the time it first
        // arrived with, and the activity would end late.
        if (record["lestime"].asInt() > 0 && !findRemainTime(key)) {
            pushRemainTime(key, record["lestime"].asInt(), id, Value(id),
                           engine::Callback::of<&ActivityProxy::onRemovalEnded>(this));
        }
        // A merged list brings the held records through here again, so this step can run more than
        // once for the same activity.
        runKindStep(record);
    }
    armOpening(LIMIT_KEY, OPEN_LIMIT_CMD, reply["nextOpenId"], reply["nextOpenTime"]);
    // One query for each slot entry goes into the paced queue made above; without a game there is
    // no queue and none is sent.
    if (_queryQueue) {
        for (const auto& [effectId, query] : _allLaBaEffectid)
            _queryQueue->push(engine::Callback::of<&ActivityProxy::sendSlotQuery>(this), query);
    }
}

// Arms the countdown to the next activity's opening. An id or time of 0 or less means there is
// none to wait for. The reply to the opening request names the following one, so openings form a
// chain.
void ActivityProxy::armOpening(const char* prefix, int64_t command, const Value& nextId,
                               const Value& nextTime) {
    if (nextId.asInt() <= 0 || nextTime.asInt() <= 0) return;
    pushRemainTime(getScheduKey(prefix, nextId.asInt()), nextTime.asInt(), command,
                   Value::map({{"cmdid", std::to_string(command)}, {"id", nextId}}),
                   engine::Callback::of<&ActivityProxy::onOpeningEnded>(this));
}

void ActivityProxy::onOpeningEnded(const Value& dataList) {
    for (const Value& data : dataList.items()) {
        const bool hall = data["cmdid"].asText() == std::to_string(OPEN_HALL_CMD);
        // The opening countdown has the same key as the closing one for that id, and
        // handleLimitList arms no closing countdown while it finds the key. So this is set to 0
        // before the request whose reply brings the record.
        pushRemainTime(getScheduKey(hall ? ACT_KEY : LIMIT_KEY, data["id"].asInt()), 0);
        const Value request = Value::map({{"checkActivityIds", data["id"]}});
        if (hall) {
            onTriggerNet230010Req(request);
        } else {
            onTriggerNet230011Req(request);
        }
    }
}

// The data holds only ids, not the list they belong to, so the countdown is set to 0 under both
// prefixes. All ids that ended together go into one request.
void ActivityProxy::onRemovalEnded(const Value& dataList) {
    Value ids = Value::list();
    for (const Value& id : dataList.items()) {
        pushRemainTime(getScheduKey(ACT_KEY, id.asInt()), 0);
        pushRemainTime(getScheduKey(LIMIT_KEY, id.asInt()), 0);
        ids.push(id);
    }
    if (ids.empty()) return;
    const Value request = Value::map({{"checkActivityIds", ids}});
    if (_removeQueue) {
        _removeQueue->push(engine::Callback::of<&ActivityProxy::sendClose>(this), request);
    } else {
        // Without a queue the request goes out at once instead of being lost.
        sendClose(request);
    }
}

void ActivityProxy::onOnlineTimeEnded(const Value& dataList) {
    if (dataList.empty()) return;
    pushRemainTime(ONLINE_KEY + dataList.at(0).asText(), 0);
    // The request names no activity: the reply carries the total online time, and its handler
    // tests every online-time row against it.
    onTriggerNet230012Req(Value::map());
}

void ActivityProxy::onTriggerNet230010Resp(const Value& reply) {
    // Goes on only for code 1, unlike the list replies, which are tested with replySucceeded; any
    // other code changes nothing and arms no further opening.
    if (framework::replyCode(reply) != 1) return;
    for (const Value& record : listOrEmpty(reply["activityInfo"]).items()) _allActivityInfo.push(record);
    // New records were added at the end, so the list is put in order before it is announced.
    sortHall();
    recountHallDots();
    sendNotification(AppEvent::PROXY_ACTIVITY_INFO, _allActivityInfo);
    armOpening(ACT_KEY, OPEN_HALL_CMD, reply["nextOpenId"], reply["nextOpenTime"]);
}

void ActivityProxy::onTriggerNet230011Resp(const Value& reply) {
    if (framework::replyCode(reply) != 1) return;
    // Held records come first, then the new ones, in a fresh list that handleLimitList takes over.
    // The `rs` of 0 gets it past the success test there.
    Value merged = Value::list();
    for (const Value& record : _limitActivityInfo.items()) merged.push(record);
    for (const Value& record : listOrEmpty(reply["activityInfo"]).items()) merged.push(record);
    handleLimitList(Value::map({{"rs", 0},
                                {"activitys", merged},
                                {"nextOpenId", reply["nextOpenId"]},
                                {"nextOpenTime", reply["nextOpenTime"]}}));
}

void ActivityProxy::onTriggerNet230008Resp(const Value& reply) {
    const Value ids = listOrEmpty(reply["activityIds"]);
    for (const Value& id : ids.items()) {
        // An id of 0 names no activity and is skipped.
        if (id.asInt() == 0) continue;
        for (Value* list : {&_allActivityInfo, &_limitActivityInfo}) {
            for (std::size_t i = 0; i < list->size(); ++i) {
                if (list->at(i)["activityId"] != id) continue;
                list->removeAt(i);
                // Leaves only the inner loop: the entries behind the removed one have moved up,
                // and the other list must still be searched for the same id.
                break;
            }
        }
    }
    sendNotification(AppEvent::PROXY_REMOVE_ACT, ids);
    if (_limitActivityInfo.empty()) sendNotification(AppEvent::PROXY_UPDATE_LIMIT, Value(false));
    sortHall();
    sendNotification(AppEvent::PROXY_ACTIVITY_INFO, _allActivityInfo);
    sendNotification(AppEvent::PROXY_NEW_ACT);
    recountHallDots();
    updateLimitRedpoint();
    // The record is null when the gift is no longer in the hall, which tells listeners that it is
    // gone.
    sendNotification(AppEvent::PROXY_LEGION_GIFT, legionGiftRecord());
}

void ActivityProxy::onTriggerNet230001Req(const Value& record, int64_t number, bool activityLevel,
                                          bool buying) {
    // The reply handler takes only the activity and effect ids from the reply; which row or button
    // was meant, and whether it was a purchase, comes from here.
    _claim = {number, activityLevel, buying};
    syncNetReq(MODULE, 230001, record);
}

void ActivityProxy::onTriggerNet230001Resp(const Value& reply) {
    if (!framework::replySucceeded(reply)) return;
    Value record = getDataById(reply["activityId"].asInt());
    if (record.isNull()) return;
    // Row numbers count from 1, so 3 becomes index 2; 0 and negative numbers are taken as 1, which
    // keeps the unsigned index from wrapping round.
    const std::size_t place = static_cast<std::size_t>(std::max<int64_t>(_claim.number, 1) - 1);
    if (_claim.activityLevel) {
        Value button = listOrEmpty(record["buttons"]).at(place);
        if (button.isMap()) {
            button.set("type", 3);
            button.set("name", "已领取");
        }
    } else {
        Value row = listOrEmpty(record["effectInfos"]).at(place);
        if (row.isMap()) {
            // A purchase adds 1 to `limit` and leaves the row's state alone. Any other claim moves
            // the row to state 4, which none of the counts below include, so it no longer keeps
            // the activity open.
            if (_claim.buying) {
                row.set("limit", row["limit"].asInt() + 1);
            } else {
                row.set("iscanget", 4);
            }
            row.set("effectId", reply["effectId"]);
        }
    }
    recountHallDots();
    sortHall();
    sendNotification(AppEvent::PROXY_UPDATE_ONE, record);

    // Stays -1 for an `endjudge` other than 1 or 2, so such an activity is not closed from here.
    // With `endjudge` 1, one button at type 3 and two rows at states 4 and 1 give 0 + 1, and it
    // stays; once both rows are at 4 the sum is 0 and the close request goes out.
    int64_t open = -1;
    const Value buttons = record["buttons"];
    const Value rows = record["effectInfos"];
    switch (record["endjudge"].asInt()) {
        case 1: open = countWhere(buttons, "type", {2, 4}) + countWhere(rows, "iscanget", {1, 2, 3}); break;
        case 2: open = countWhere(buttons, "type", {2}) + countWhere(rows, "iscanget", {3}); break;
        default: break;
    }
    if (open == 0) onTriggerNet230008Req(Value::map({{"checkActivityIds", Value::list({reply["activityId"]})}}));
}

// Updates held hall records field by field; a pushed activity that the hall does not hold is
// skipped, not added. Screens that hold a record see the new values, since the record itself stays
// the same.
void ActivityProxy::onTriggerNet230007Resp(const Value& push) {
    for (const Value& pushed : listOrEmpty(push["activityInfo"]).items()) {
        const int64_t id = pushed["activityId"].asInt();
        if (id == PUSH_IGNORED_ID) continue;
        Value held = getDataById(id);
        if (held.isNull()) continue;
        const Value heldButtons = listOrEmpty(held["buttons"]);
        const Value pushedButtons = listOrEmpty(pushed["buttons"]);
        for (std::size_t k = 0; k < pushedButtons.size(); ++k) {
            // Buttons are matched by position; a pushed button with no held partner is passed
            // over.
            Value button = heldButtons.at(k);
            if (!button.isMap()) continue;
            const int64_t type = pushedButtons.at(k)["type"].asInt();
            button.set("type", type);
            button.set("name", buttonName(type));
        }
        const Value heldRows = listOrEmpty(held["effectInfos"]);
        for (const Value& row : listOrEmpty(pushed["effectInfos"]).items()) {
            const int64_t sort = row["sort"].asInt();
            if (sort < 1) continue;
            // Rows are matched by their `sort`, which counts from 1: a pushed row with `sort` 3
            // changes the held row at index 2. Values below 1 were skipped above, as the
            // subtraction would give no usable index.
            Value target = heldRows.at(static_cast<std::size_t>(sort - 1));
            if (!target.isMap()) continue;
            target.set("iscanget", row["iscanget"]);
            target.set("rewardState", row["rewardState"]);
        }
        held.set("already", pushed["already"]);
        held.set("total", pushed["total"]);
    }
    recountHallDots();
    sortHall();
    raiseFirstChanged();
}

// Picks one record to announce: the first with a row in state 1, else the first with a button of
// type 2, else the first of the list. Rows are sought through the whole list before any button
// counts, so a later record with such a row wins over an earlier one with only a button. An empty
// hall announces nothing.
void ActivityProxy::raiseFirstChanged() {
    Value chosen;
    for (const Value& record : _allActivityInfo.items()) {
        if (countWhere(record["effectInfos"], "iscanget", {1}) > 0) {
            chosen = record;
            break;
        }
    }
    if (chosen.isNull()) {
        for (const Value& record : _allActivityInfo.items()) {
            if (countWhere(record["buttons"], "type", {2}) > 0) {
                chosen = record;
                break;
            }
        }
    }
    if (chosen.isNull()) {
        if (_allActivityInfo.empty()) return;
        chosen = _allActivityInfo.at(0);
    }
    sendNotification(AppEvent::PROXY_UPDATE_ONE, chosen);
    sendNotification(AppEvent::PROXY_ACTIVITY_INFO, _allActivityInfo);
}

// Puts one limited activity in place: a held record with the same id is replaced where it stands,
// otherwise the new one goes to the end. Either way the list is not empty afterwards, hence the
// fixed true below.
void ActivityProxy::onTriggerNet230009Resp(const Value& push) {
    const Value record = push["activityInfo"];
    if (!record.isMap()) return;
    bool replaced = false;
    for (std::size_t i = 0; i < _limitActivityInfo.size(); ++i) {
        if (_limitActivityInfo.at(i)["activityId"] != record["activityId"]) continue;
        _limitActivityInfo.setAt(i, record);
        replaced = true;
        break;
    }
    if (!replaced) _limitActivityInfo.push(record);
    sendNotification(AppEvent::PROXY_UPDATE_LIMIT, Value(true));
    sendNotification(AppEvent::PROXY_NEW_ACT);
}

void ActivityProxy::onTriggerNet230012Resp(const Value& reply) {
    if (!framework::replySucceeded(reply)) return;
    const int64_t online = reply["totalOnlineTime"].asInt();
    for (const Value& record : _allActivityInfo.items()) {
        for (Value row : listOrEmpty(record["effectInfos"]).items()) {
            // Only rows in state 3 move to 1, so a row already claimed (state 4) is not opened
            // again. With 900 online, a row asking for 600 changes and one asking for 1800 waits.
            if (row["conditiontype"].asInt() == ONLINE_TIME_CONDITION &&
                row["condition2"].asInt() <= online && row["iscanget"].asInt() == 3)
                row.set("iscanget", 1);
        }
    }
    sendNotification(AppEvent::PROXY_ACTIVITY_INFO, _allActivityInfo);
    recountHallDots();
}

void ActivityProxy::resetCountSyncData() {
    resetKinds();
    for (Value record : _allActivityInfo.items()) {
        // Only activities with `resettime` 1 start over; the others keep their progress.
        if (record["resettime"].asInt() != 1) continue;
        record.set("already", 0);
        const Value total = getTotalById(record["activityId"].asInt());
        // The smallest cap among the activity's rows, or 200 when no row has one.
        record.set("total", total.isNull() ? Value(200) : total);
        for (Value row : listOrEmpty(record["effectInfos"]).items()) {
            // State 2 is kept; every other state, claimed rows at 4 included, goes back to 3.
            // `limit` is set to 0 only where the row has one, so no row gains the field.
            if (row["iscanget"].asInt() != 2) row.set("iscanget", 3);
            if (row.has("limit")) row.set("limit", 0);
        }
    }
    sendNotification(AppEvent::PROXY_ACTIVITY_INFO, _allActivityInfo);
    if (auto* dots = proxy<RedPointProxy>()) dots->checkActivityRedPoint();
}

// Puts new lists in place of the old ones instead of emptying them, so whoever still holds an old
// list keeps its contents.
void ActivityProxy::resetAttr() {
    BasicProxy::resetAttr();
    _allActivityInfo = Value::list();
    _limitActivityInfo = Value::list();
    _allTotal.clear();
    _activeIDTmp = Value();
    _allTipsData = Value();
    _moduleName.clear();
    _allRedPint = Value::map();
    _labaXinxi.clear();
    _redPkgInfo = Value::list();
    _partsGodInfos = Value();
    // The queues are only cleared here and stay in place; finalize ends them and lets them go.
    if (_removeQueue) _removeQueue->clear();
    if (_queryQueue) _queryQueue->clear();
}

void ActivityProxy::finalize() {
    if (_removeQueue) _removeQueue->finalize();
    if (_queryQueue) _queryQueue->finalize();
    // Set to null so that later calls see there is no queue: onRemovalEnded then sends directly.
    _removeQueue = nullptr;
    _queryQueue = nullptr;
    BasicProxy::finalize();
}

void ActivityProxy::registerNetEvents() {
    addEventListener(AppEvent::PROXY_UPDATE_ROLE_INFO, engine::Callback::of<&ActivityProxy::onRoleInfoHandler>(this));
}

void ActivityProxy::unregisterNetEvents() {
    removeEventListener(AppEvent::PROXY_UPDATE_ROLE_INFO,
                        engine::Callback::of<&ActivityProxy::onRoleInfoHandler>(this));
}

// Searches the hall only, so claims and 230007 pushes for a limited activity find nothing here.
// Gives a null Value when no record has the id.
Value ActivityProxy::getDataById(int64_t activityId) const {
    for (const Value& record : _allActivityInfo.items()) {
        if (record["activityId"].asInt() == activityId) return record;
    }
    return Value();
}

// Finds the smallest `totalLimit` among the activity's rows, passing over rows without one: 50,
// none and 30 give 30. Null when the activity is unknown or no row has a cap.
Value ActivityProxy::getTotalById(int64_t activityId) const {
    const auto it = _allTotal.find(activityId);
    if (it == _allTotal.end()) return Value();
    Value smallest;
    for (const Value& row : it->second.items()) {
        const Value cap = row["totalLimit"];
        if (cap.isNull()) continue;
        if (smallest.isNull() || cap.asInt() < smallest.asInt()) smallest = cap;
    }
    return smallest;
}

// Gives the effect id and `sort` of the first row whose `rewardState` is 1, or an empty map when
// there is none.
Value ActivityProxy::getRankReqData(int64_t activityId) const {
    const auto it = _allTotal.find(activityId);
    if (it == _allTotal.end()) return Value::map();
    for (const Value& row : it->second.items()) {
        if (row["rewardState"].asInt() == 1)
            return Value::map({{"effectId", row["effectId"]}, {"sort", row["sort"]}});
    }
    return Value::map();
}

// The prefix keeps countdowns of different kinds apart when they share an id.
std::string ActivityProxy::getScheduKey(std::string_view prefix, int64_t id) {
    return std::string(prefix) + std::to_string(id);
}

void ActivityProxy::setTmpToLegionGiftID(bool fromButton) {
    // Takes over what updateLegionGift left: the gift's id, or null when the hall had no such
    // record.
    _activeID = _activeIDTmp;
    _LGiftBtn = fromButton;
}

void ActivityProxy::setModuleNameData(int64_t activityId, const std::string& moduleName) {
    _moduleName[activityId] = moduleName;
}

std::string ActivityProxy::getModuleData(int64_t activityId) const {
    const auto it = _moduleName.find(activityId);
    return it == _moduleName.end() ? std::string() : it->second;
}

void ActivityProxy::updateLimitRedpoint() {
    if (auto* dots = proxy<RedPointProxy>()) dots->checkActivityLimitRedPoint();
}

void ActivityProxy::updateLegionGift() {
    const Value gift = legionGiftRecord();
    _activeIDTmp = gift.isNull() ? Value() : Value(LEGION_GIFT_ID);
    sendNotification(AppEvent::PROXY_LEGION_GIFT, gift);
}

Value ActivityProxy::legionGiftRecord() const { return getDataById(LEGION_GIFT_ID); }

void ActivityProxy::sortHall() {
    // In place: the screens hold this very list.
    std::vector<Value> sorted = _allActivityInfo.items();
    // Works on a copy of the entries and writes them back slot by slot; both have the same length,
    // so every index is valid. Equal `sort` values keep their present order.
    std::stable_sort(sorted.begin(), sorted.end(),
                     [](const Value& a, const Value& b) { return a["sort"].asInt() < b["sort"].asInt(); });
    for (std::size_t i = 0; i < sorted.size(); ++i) _allActivityInfo.setAt(i, sorted[i]);
}

void ActivityProxy::recountHallDots() {
    // Without a red-dot proxy nothing is recounted. Callers run this after changing the records,
    // so the dots are counted from the new state.
    if (auto* dots = proxy<RedPointProxy>()) {
        dots->checkActivityRedPoint();
        dots->checkArmyBigRewardRedPoint();
    }
}

}  // namespace game
