/*
 * Answers the commander's requests by changing the role's attributes and items in place, with
 * little more than a result code as reply. answer() settles the role to the call's time, then
 * passes the request to one branch per command. The spending methods check before they pay, so a
 * refusal costs nothing, except a failed draw in raiseCommand, which comes after the payment. What
 * must last between calls, such as the day marks and the random generator, sits in the
 * DevCommander that newRole adds.
 */
#include "support/devserver/DevCommanderRules.h"

#include <cmath>

#include "support/devserver/DevLocalDay.h"
#include "support/devserver/DevRole.h"
#include "support/devserver/DevTables.h"

namespace testsupport {

using engine::Value;

namespace {

constexpr int ENERGY = 102, PRESTIGE = 104, BOOM = 107, LEVEL = 110, RANK = 113,
              BOOM_CAP = 116, COMMAND_LEVEL = 117, PRESTIGE_LEVEL = 118, TAEL = 201, GOLD = 206;
constexpr int64_t COMMAND_LEVEL_OPENS = 4;
constexpr int64_t MAX_LEVEL = 80;
constexpr int64_t DANGER_CAP = 600;
constexpr double DANGER_SHARE = 0.41;

Value rs(int64_t code) { return Value::map({{"rs", code}}); }

}  // namespace

int64_t DevCommander::prestigeState(int64_t wallSeconds) const {
    return boughtDay == localDay(wallSeconds) ? 1 : 0;
}

// Not const, because the first call on a new day clears the old count. energyBought holds for
// today only after this has run, which is why buyEnergy calls it before counting a purchase.
int64_t DevCommander::energyPrice(int64_t wallSeconds) {
    const int64_t day = localDay(wallSeconds);
    if (day != energyDay) {
        energyDay = day;
        energyBought = 0;
    }
    // The first purchase of a day costs 5 + 5 * 0 = 5 gold, the third 5 + 5 * 2 = 15.
    return ENERGY_PRICE + ENERGY_PRICE_STEP * energyBought;
}

void DevCommander::addToActor(Value& actor, int64_t wallSeconds) {
    actor.set("iconId", iconId);
    actor.set("pendantId", pendantId);
    actor.set("fameState", prestigeState(wallSeconds));
    actor.set("engryprice", energyPrice(wallSeconds));
}

void DevCommanderRules::newRole(DevRole& role, double /*now*/) {
    role.states().add<DevCommander>(static_cast<uint64_t>(role.number()));
}

std::optional<Value> DevCommanderRules::answer(const DevCall& call) {
    if (!call.role) return std::nullopt;
    DevRole& role = *call.role;
    role.settle(call.now);
    switch (call.cmdId) {
        case 20001: return raiseRank(role);
        case 20003: return refillBoom(role);
        case 20004: return raiseCommand(call.fields, role);
        case 20005: return bestowPrestige(call.fields, role, call.serverTime);
        case 20010:
            return Value::map({{"rs", 0}, {"state", role.state<DevCommander>().prestigeState(call.serverTime)}});
        case 20011: return buyEnergy(role, call.serverTime);
        case 20012: {
            DevCommander& commander = role.state<DevCommander>();
            const int64_t icon = call.fields["iconId"].asInt();
            // The icon is looked up before anything is stored, so an unknown one changes neither
            // field. A request without pendantId keeps the present pendant.
            if (!_services.tables.find("HeadPortraitConfig", {{"id", icon}}).isMap()) return rs(-1);
            commander.iconId = icon;
            if (call.fields.has("pendantId")) commander.pendantId = call.fields["pendantId"].asInt();
            return Value::map({{"rs", 0}, {"iconId", commander.iconId}, {"pendantId", commander.pendantId}});
        }
        // No server switch is kept yet: a known one is taken, an unknown one refused.
        case 20300: {
            const Value list = call.fields["remainlist"];
            for (const Value& v : list.items())
                if (v.asInt() < 1 || v.asInt() > 4) return rs(-1);
            return rs(0);
        }
        default: return std::nullopt;
    }
}

Value DevCommanderRules::raiseRank(DevRole& role) {
    const int64_t rank = role.attr(RANK);
    const Value cur = _services.tables.byId("MilitaryRankConfig", rank);
    if (!cur.isMap()) return rs(-1);
    // The row of the present rank holds the terms for leaving it. A captainLv of 0 marks a rank
    // that cannot be raised, so it is refused ahead of the level check, which 0 would pass.
    const int64_t captainLv = cur["captainLv"].asInt();
    if (captainLv == 0) return rs(-2);
    if (role.attr(LEVEL) < captainLv) return rs(-4);
    const int64_t price = cur["crysneed"].asInt();
    if (role.attr(TAEL) < price) return rs(-3);
    role.setAttr(TAEL, role.attr(TAEL) - price);
    role.setAttr(RANK, rank + 1);
    return rs(0);
}

Value DevCommanderRules::refillBoom(DevRole& role) {
    const int64_t boom = role.attr(BOOM), cap = role.attr(BOOM_CAP);
    if (boom >= cap) return rs(-3);
    // The client's price: up to the danger line at two gold per 50 points while
    // the city is in danger, else up to the cap at one gold per 50.
    const auto line = static_cast<int64_t>(std::floor(static_cast<double>(cap) * DANGER_SHARE));
    const int64_t threshold = line < DANGER_CAP ? line : DANGER_CAP;
    // With a cap of 2000 the share is 820, held down to 600. A boom of 490 rises to 600 for
    // ceil(2.2) = 3, doubled to 6 gold; a boom of 710 is out of danger and rises to 2000 for
    // ceil(25.8) = 26 gold.
    const bool danger = boom < threshold;
    const int64_t target = danger ? threshold : cap;
    const int64_t price = static_cast<int64_t>(std::ceil((target - boom) * 0.02)) * (danger ? 2 : 1);
    if (role.attr(GOLD) < price) return rs(-4);
    role.setAttr(GOLD, role.attr(GOLD) - price);
    role.setAttr(BOOM, target);
    return rs(0);
}

Value DevCommanderRules::raiseCommand(const Value& fields, DevRole& role) {
    const int64_t level = role.attr(LEVEL), commandLevel = role.attr(COMMAND_LEVEL);
    if (level < COMMAND_LEVEL_OPENS) return rs(-6);
    if (commandLevel >= MAX_LEVEL) return rs(-5);
    const Value cur = _services.tables.find("CommandLvConfig", {{"commandlv", commandLevel}});
    if (!cur.isMap()) return rs(-5);
    if (level < cur["captainLv"].asInt()) return rs(-1);
    const bool byBook = fields["type"].asInt() == 0;
    // The book or the gold is spent before the draw and is not given back when the draw fails.
    if (byBook) {
        if (role.item(COMMAND_BOOK) < 1) return rs(-3);
        role.setItem(COMMAND_BOOK, role.item(COMMAND_BOOK) - 1);
    } else {
        const int64_t price = cur["price"].asInt();
        if (role.attr(GOLD) < price) return rs(-4);
        role.setAttr(GOLD, role.attr(GOLD) - price);
    }
    DevCommander& commander = role.state<DevCommander>();
    const int64_t rate = cur["rate"].asInt();
    // The remainder runs from 0 to 999, so a rate of 300 succeeds on 300 of the 1000 remainders, 0
    // never does and 1000 cannot fail. The refusals above never reach draws(), so they leave the
    // sequence where it was.
    if (static_cast<int64_t>(commander.draws() % 1000) >= rate) return rs(-2);
    role.setAttr(COMMAND_LEVEL, commandLevel + 1);
    return rs(0);
}

Value DevCommanderRules::bestowPrestige(const Value& fields, DevRole& role, int64_t wallSeconds) {
    DevCommander& commander = role.state<DevCommander>();
    const int64_t id = fields["type"].asInt();
    const Value row = _services.tables.byId("PrestigeGiveConfig", id);
    if (!row.isMap()) return rs(-2);
    if (commander.prestigeState(wallSeconds) != 0) return rs(-1);
    // The price is a pair of attribute id and amount. A row can thus ask for tael or another
    // attribute, and the code for too little depends on which.
    const Value price = DevTables::json(row["price"]);
    const int resource = static_cast<int>(price[0].asInt());
    const int64_t amount = price[1].asInt();
    if (role.attr(resource) < amount) return rs(resource == TAEL ? -3 : -4);
    role.setAttr(resource, role.attr(resource) - amount);
    commander.boughtDay = localDay(wallSeconds);
    // The level follows the total: a level starts at 50 n (n + 1) points.
    const int64_t prestige = role.attr(PRESTIGE) + row["prestige"].asInt();
    role.setAttr(PRESTIGE, prestige);
    // From level 1 with 320 points, 320 >= 50 * 2 * 3 = 300 gives level 2, and 50 * 3 * 4 = 600
    // stops the loop. One large bestowal can pass several levels.
    int64_t prestigeLevel = role.attr(PRESTIGE_LEVEL);
    while (prestigeLevel < MAX_LEVEL && prestige >= 50 * (prestigeLevel + 1) * (prestigeLevel + 2)) ++prestigeLevel;
    role.setAttr(PRESTIGE_LEVEL, prestigeLevel);
    return Value::map({{"rs", 0}, {"type", id}});
}

Value DevCommanderRules::buyEnergy(DevRole& role, int64_t wallSeconds) {
    DevCommander& commander = role.state<DevCommander>();
    const int64_t price = commander.energyPrice(wallSeconds);
    if (role.attr(GOLD) < price) return rs(-1);
    role.setAttr(GOLD, role.attr(GOLD) - price);
    role.setAttr(ENERGY, role.attr(ENERGY) + DevCommander::ENERGY_POINTS);
    ++commander.energyBought;
    return rs(0);
}

}  // namespace testsupport
