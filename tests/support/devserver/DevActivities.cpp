/*
 * Tracks one role's progress through the activities and builds the records that describe them to
 * the client. look() feeds in the clock and must run before the other methods, which read the
 * start, day and online seconds it leaves behind. record() joins a fixed description with the rows
 * of rowsOf(), whose states come from progress() and `_claimed`. claim() decides on those same
 * rows, so what a client is shown and what it can claim follow one rule. The two lists are the
 * records of fixed ids, without those that ended.
 */
#include "support/devserver/DevActivities.h"

#include <vector>

#include "support/devserver/DevLocalDay.h"
#include "support/devserver/DevRole.h"
#include "support/devserver/DevTables.h"
#include "support/devserver/DevTimedEvents.h"
#include "support/devserver/DevVip.h"

namespace testsupport {

using engine::Value;

namespace {

constexpr int64_t ONLINE_CONDITION = 102;
// Row states, sent as `iscanget` and returned by claim(). DevActivityRules compares them as the
// plain numbers 3 and 4, so both places must change together.
constexpr int64_t CLAIMABLE = 1, NOT_REACHED = 3, CLAIMED = 4;

struct RowDef {
    int64_t activityId, condition;
    const char* name;
};

// In activity order, each activity's rows in place order; the k-th row of the
// table is rewarded by FIRST_REWARD + k.
const std::vector<RowDef>& rowDefs() {
    // The index runs over the whole table, so a row inserted in the middle shifts the reward of
    // each row after it. The 100 gold row has index 5 and reward 2306.
    static const std::vector<RowDef> defs = {
        {DevActivities::LOGIN_DAYS, 1, "累计登录1天"},   {DevActivities::LOGIN_DAYS, 2, "累计登录2天"},
        {DevActivities::LOGIN_DAYS, 3, "累计登录3天"},   {DevActivities::ONLINE, 300, "今日在线5分钟"},
        {DevActivities::ONLINE, 1800, "今日在线30分钟"}, {DevActivities::CHARGE, 100, "累计充值100金币"},
        {DevActivities::CHARGE, 500, "累计充值500金币"},
    };
    return defs;
}

Value rewardTriples(DevTables& tables, int64_t fixedReward) {
    Value triples = Value::list();
    const Value group = tables.byId("FixRewardConfig", fixedReward);
    // Each reward is an array read by position: power, type id, count.
    for (const Value& t : DevTables::json(group["reward"]).items())
        triples.push(Value::map({{"power", t[0]}, {"typeid", t[1]}, {"num", t[2]}}));
    return triples;
}

}  // namespace

void DevActivities::look(int64_t wallSeconds) {
    // Zero means not started yet; the first look fixes the start of the seven days.
    if (_start == 0) _start = wallSeconds;
    // Looks at 1000, 1100 and 1300 seconds add 100 and then nothing, because the second gap of 200
    // exceeds ONLINE_GAP.
    if (_seen > 0 && wallSeconds > _seen && wallSeconds - _seen <= ONLINE_GAP) _onlineToday += wallSeconds - _seen;
    // `_seen` moves forward only, so a clock that steps back cannot count the same seconds twice.
    if (wallSeconds > _seen) _seen = wallSeconds;
    const int64_t day = localDay(wallSeconds);
    // Skipped days count nothing: a role back after three days gains one login day. A gap across
    // midnight is dropped whole, since the seconds added above are reset here.
    if (day > _day) {
        ++_loginDays;
        if (_day != 0) {
            _onlineToday = 0;
            // Just the online claims start again; claimed login and charge rows stay claimed.
            _claimed.erase(ONLINE);
        }
        _day = day;
    }
}

bool DevActivities::ended(int64_t activityId) const {
    // The time test uses `_seen`, so an activity runs out only once look() has moved past the
    // window. Ids not named here count as ended.
    return closed.count(activityId) > 0 || (_start > 0 && _seen >= _start + DAYS) ||
           (activityId != LOGIN_DAYS && activityId != ONLINE && activityId != CHARGE &&
            activityId != SPEND_RANK && activityId != DevVip::CHEST_ACTIVITY &&
            activityId != DevVip::REBATE_ACTIVITY && activityId != DevTimedEvents::TURNTABLE &&
            activityId != DevTimedEvents::EMPEROR && activityId != DevTimedEvents::RECRUIT);
}

// The unit depends on the activity (days, seconds or gold) and must match the `condition` of its
// rows. Activities without rows report 0.
int64_t DevActivities::progress(int64_t activityId) const {
    switch (activityId) {
        case LOGIN_DAYS: return _loginDays;
        case ONLINE: return _onlineToday;
        case CHARGE: return _role.state<DevVip>().total;
        default: return 0;
    }
}

Value DevActivities::rowsOf(int64_t activityId) const {
    Value rows = Value::list();
    int64_t place = 0;
    for (std::size_t k = 0; k < rowDefs().size(); ++k) {
        const RowDef& def = rowDefs()[k];
        if (def.activityId != activityId) continue;
        // `place` counts within the activity while `k` counts over the whole table: the 1800
        // second row is place 2 but index 4, so its reward is 2305.
        ++place;
        const auto claimed = _claimed.find(activityId);
        const bool got = claimed != _claimed.end() && claimed->second.count(place);
        // The claim is tested first because progress still meets the condition afterwards. At 450
        // online seconds the 300 row is claimable and the 1800 row is not reached.
        const int64_t state = got ? CLAIMED : progress(activityId) >= def.condition ? CLAIMABLE : NOT_REACHED;
        rows.push(Value::map({{"effectId", FIRST_REWARD + static_cast<int64_t>(k)},
                              {"sort", place},
                              {"iscanget", state},
                              {"rewardState", 0},
                              {"conditiontype", activityId == ONLINE ? ONLINE_CONDITION : activityId},
                              {"condition2", def.condition},
                              {"conditionName", def.name},
                              {"info", def.name},
                              {"rewards", rewardTriples(_tables, FIRST_REWARD + static_cast<int64_t>(k))}}));
    }
    return rows;
}

Value DevActivities::record(int64_t activityId, int64_t rank) const {
    if (ended(activityId)) return Value();
    struct Def {
        int64_t uitype, sort;
        const char *name, *info;
    };
    static const std::map<int64_t, Def> defs = {
        {LOGIN_DAYS, {3, 1, "七日登录", "活动期间每天登录，即可领取登录奖励。"}},
        {ONLINE, {3, 2, "每日在线", "每天在线时间达到要求，即可领取奖励。"}},
        {CHARGE, {4, 3, "累计充值", "活动期间累计充值达到要求，即可领取奖励。"}},
        {SPEND_RANK, {5, 4, "消费排行", "活动期间消费金币越多，排名越高。"}},
        {DevVip::CHEST_ACTIVITY, {104, 1, "VIP宝箱", "VIP专属宝箱，每日限购。"}},
        {DevVip::REBATE_ACTIVITY, {106, 2, "充值返利", "充值即可领取返利。"}},
        {DevTimedEvents::TURNTABLE, {107, 3, "每日转盘", "每日消费金币即可转动转盘，赢取积分与奖励。"}},
        {DevTimedEvents::EMPEROR, {108, 4, "皇帝封赏", "每日充值达到要求，即可领取封赏。"}},
        {DevTimedEvents::RECRUIT, {109, 5, "限时招募", "招募获得碎片，集齐即可训练士兵。"}},
    };
    // at() throws for an id without a description, so this table and the ids accepted by ended()
    // must name the same activities.
    const Def& def = defs.at(activityId);
    const int64_t end = _start + DAYS;
    // The nonzero `endjudge` lets DevActivityRules::close() close LOGIN_DAYS once its rows are all
    // claimed. `lestime` stays above zero because ended() has already ruled out a finished window.
    // `already` carries the rank for SPEND_RANK and the progress otherwise.
    Value record = Value::map({{"activityId", activityId},
                               {"uitype", def.uitype},
                               {"sort", def.sort},
                               {"name", def.name},
                               {"title", def.name},
                               {"info", def.info},
                               {"bgIcon", std::to_string(def.uitype)},
                               {"artIcon", 1},
                               {"startTime", _start},
                               {"endTime", end},
                               {"lestime", end - _seen},
                               {"resettime", activityId == ONLINE ? 1 : 0},
                               {"endjudge", activityId == LOGIN_DAYS ? 1 : 0},
                               {"already", activityId == SPEND_RANK ? rank : progress(activityId)},
                               {"total", activityId == CHARGE ? 500 : 0},
                               {"effectId", activityId == DevVip::CHEST_ACTIVITY ? DevVip::CHEST_EFFECT_GROUP
                                            : activityId == DevVip::REBATE_ACTIVITY ? DevVip::REBATE_EFFECT_GROUP
                                            : def.uitype >= 107                     ? DevTimedEvents::EFFECT_GROUP
                                                                                    : 0},
                               {"conditiontype", 0},
                               {"effectInfos", rowsOf(activityId)},
                               {"buttons", Value::list()}});
    if (activityId == SPEND_RANK) {
        record.set("buttons", Value::list({Value::map(
                                  {{"type", 1}, {"name", "立刻前往"}, {"jump", "ActivityRankModule"}})}));
    }
    return record;
}

Value DevActivities::hallList(int64_t rank) const {
    Value list = Value::list();
    for (int64_t id : {LOGIN_DAYS, ONLINE, CHARGE, SPEND_RANK}) {
        const Value r = record(id, rank);
        if (!r.isNull()) list.push(r);
    }
    return list;
}

Value DevActivities::limitedList() const {
    Value list = Value::list();
    // None of these activities is ranked, so record() gets 0 as the rank.
    for (int64_t id : {DevVip::CHEST_ACTIVITY, DevVip::REBATE_ACTIVITY, DevTimedEvents::TURNTABLE,
                       DevTimedEvents::EMPEROR, DevTimedEvents::RECRUIT}) {
        const Value r = record(id, 0);
        if (!r.isNull()) list.push(r);
    }
    return list;
}

int64_t DevActivities::claim(int64_t activityId, int64_t place) {
    if (ended(activityId)) return -1;
    // A place below 1 becomes an index far past the rows and so takes the same path as a place
    // that is too high.
    const Value row = rowsOf(activityId).at(static_cast<std::size_t>(place > 0 ? place - 1 : 1 << 30));
    if (!row.isMap()) return -1;
    const int64_t state = row["iscanget"].asInt();
    // Returns 3 or 4 unchanged; neither clashes with the 0 for success or the -1 for an unknown
    // row.
    if (state != CLAIMABLE) return state;
    // `row` was built before this insert, so its reward id can still be used for the gift below.
    _claimed[activityId].insert(place);
    _role.give(Value::list({row["effectId"]}));
    return 0;
}

}  // namespace testsupport
