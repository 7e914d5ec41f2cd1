/*
 * Sells VIP chests, pays out rebate tiers and credits recharges, all on the DevVip state that
 * newRole() adds to a role. answer() and recharge() bring that state to the current day before
 * using it, so yesterday's counts neither block a purchase nor pay for a claim. The handlers make
 * every check before they take gold, set a flag or give a reward.
 */
#include "support/devserver/DevVipRules.h"

#include <algorithm>

#include "support/devserver/DevRole.h"
#include "support/devserver/DevTables.h"
#include "support/devserver/DevVip.h"

namespace testsupport {
namespace {

using engine::Value;

constexpr int GOLD = 206, VIP_EXP = 103, VIP_LEVEL = 114;

Value refused(int rs) { return Value::map({{"rs", rs}}); }

}  // namespace

void DevVipRules::newRole(DevRole& role, double /*now*/) { role.states().add<DevVip>(); }

std::optional<Value> DevVipRules::answer(const DevCall& call) {
    if (!call.role) return std::nullopt;
    // Has to come before the handlers, which compare against today's counts without looking at the
    // date.
    call.role->state<DevVip>().dayOf(call.serverTime);
    switch (call.cmdId) {
        case 230014: return buyChest(call.fields, *call.role);
        case 230021: return claim(call.fields, *call.role);
        default: return std::nullopt;
    }
}

// Checks run from the request to the daily limit to the gold, so a role that is both out of chests
// and short of gold gets NONE_LEFT.
Value DevVipRules::buyChest(const Value& request, DevRole& role) {
    const int64_t type = request["type"].asInt();
    const Value row = _tables.find(
        "VipBoxConfig", {{"type", type}, {"effectgroup", DevVip::CHEST_EFFECT_GROUP}});
    if (request["activityId"].asInt() != DevVip::CHEST_ACTIVITY || row.isNull())
        return refused(BAD_REQUEST);
    DevVip& vip = role.state<DevVip>();
    const Value limits = _tables.find("VipBoxLimitConfig", {{"type", type}});
    // The limit table has one column per VIP level: level 3 reads "vip3times".
    const int64_t limit =
        limits["vip" + std::to_string(role.attr(VIP_LEVEL)) + "times"].asInt();
    if (vip.boxTimes[type] >= limit) return refused(NONE_LEFT);
    const int64_t price = row["price"].asInt();
    if (role.attr(GOLD) < price) return refused(GOLD_SHORT);
    role.setAttr(GOLD, role.attr(GOLD) - price);
    role.give(DevTables::json(row["reward"]));
    const int64_t bought = ++vip.boxTimes[type];
    return Value::map({{"rs", 0},
                       {"vipBoxInfo", Value::map({{"activityId", DevVip::CHEST_ACTIVITY},
                                                  {"boxType", type},
                                                  {"boxTimes", bought}})}});
}

Value DevVipRules::claim(const Value& request, DevRole& role) {
    const Value tier = _tables.byId("VipGoConfig", request["id"].asInt());
    if (request["activtyid"].asInt() != DevVip::REBATE_ACTIVITY || tier.isNull())
        return refused(BAD_REQUEST);
    DevVip& vip = role.state<DevVip>();
    const int64_t id = tier["ID"].asInt();
    const int64_t charge = tier["charge"].asInt();
    // The cumulative tier has its own flag and measures the activity's total, and it returns
    // before the effect group test, which applies to the other tiers.
    if (tier["type"].asInt() == DevVip::CUMULATIVE_TIER) {
        if (vip.totalGot) return refused(CLAIMED);
        if (vip.total < charge) return refused(SHORT);
        vip.totalGot = true;
        role.give(DevTables::json(tier["reward"]));
        return Value::map({{"rs", 0}, {"allnumGet", 1}});
    }
    if (tier["effectgroup"].asInt() != DevVip::REBATE_EFFECT_GROUP) return refused(BAD_REQUEST);
    if (vip.dailyGot[id]) return refused(CLAIMED);
    if (vip.today < charge) return refused(SHORT);
    // Marked before the reward is given; the flag is what refuses a second claim until dayOf()
    // clears it.
    vip.dailyGot[id] = true;
    role.give(DevTables::json(tier["reward"]));
    return Value::map({{"rs", 0}, {"info", Value::map({{"effctid", id}, {"isGet", 1}})}});
}

// The day is settled first so that the gold counts towards the day of the recharge and not one
// that has ended.
void DevVipRules::recharge(DevTables& tables, DevRole& role, int64_t gold, int64_t wallSeconds) {
    DevVip& vip = role.state<DevVip>();
    vip.dayOf(wallSeconds);
    role.setAttr(GOLD, role.attr(GOLD) + gold);
    const int64_t exp = role.attr(VIP_EXP) + gold;
    role.setAttr(VIP_EXP, exp);
    // Starting from the current level means a recharge never lowers it. If levels 1, 2 and 3 need
    // 100, 400 and 1000, an experience of 500 gives level 2, whatever the order of the rows.
    int64_t level = role.attr(VIP_LEVEL);
    // A level's row names the experience that reaches it, counted from the start.
    for (const Value& row : tables.rows("VipDataConfig")) {
        if (DevTables::json(row["value"])[1].asInt() <= exp)
            level = std::max(level, row["level"].asInt());
    }
    role.setAttr(VIP_LEVEL, level);
    vip.today += gold;
    vip.total += gold;
    // The purchase push names the price paid, and a price buys ten times its
    // gold where no charge row sells it, so the client names the gold again.
    role.journal().push(3, 30102, Value::map({{"amount", gold / GOLD_PER_PRICE}}));
    // Sent after both amounts have grown, so the client receives the new sums.
    role.journal().push(23, 230020, vip.amounts());
}

}  // namespace testsupport
