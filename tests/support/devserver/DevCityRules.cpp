/*
 * Answers the requests about a role's buildings: upgrades, production orders, bought builders and
 * the paid auto-upgrade. answer() settles the role to the request's moment, then hands the fields
 * on by command number. The methods work on the role's DevCity and on its attributes, items and
 * soldiers, with requirements, costs and times read from the tables. A refusal is a negative rs in
 * the reply. Resources paid stay recorded with the upgrade or order, so that a cancel can give
 * part of them back. newRole() has to come first, because the other methods take the DevCity from
 * the role's states.
 */
#include "support/devserver/DevCityRules.h"

#include <algorithm>

#include "support/devserver/DevCity.h"
#include "support/devserver/DevLegions.h"
#include "support/devserver/DevRole.h"
#include "support/devserver/DevTables.h"
#include "support/devserver/DevWorld.h"

namespace testsupport {
namespace {

using engine::Value;
using Building = DevCity::Building;

// Attribute ids, passed to role.attr() and role.setAttr().
constexpr int GOLD = 206, LEVEL = 110, PRESTIGE_LEVEL = 118, BUILDSIZE = 120, BUILD_SPEED = 76;
// Prices are in gold. MAX_PRODUCT bounds the count of one order, which also bounds the costs
// multiplied by it.
constexpr int64_t AUTO_PRICE = 238, AUTO_SECONDS = 4 * 3600, BUILDER_PRICE_STEP = 30,
                  MAX_PRODUCT = 100;
// A request naming more buildings than a city holds is refused whole.
constexpr std::size_t MAX_ENTRIES = 64;
// The speed-up items of upgrades, in the order the speed-up panel offers them.
const Value UPGRADE_ITEMS = Value::list({3134, 3135, 3136, 3131, 3137, 3132, 3133});

// [id, amount] pairs, each amount times `times`, added to `out`.
void addCosts(Value& out, const Value& pairs, int64_t times, std::size_t idAt = 0) {
    // idAt is where the id stands within an entry, with the amount right after it. With idAt 1 an
    // entry [a, id, amount] gives [id, amount * times], and the leading element is dropped.
    for (const Value& p : pairs.items())
        out.push(Value::list({p[idAt].asInt(), p[idAt + 1].asInt() * times}));
}

// The integer test comes first, so a missing or non-numeric field is refused instead of being
// converted to some number that might fit.
bool inRange(const Value& v, int64_t low, int64_t high) {
    return v.isInteger() && v.asInt() >= low && v.asInt() <= high;
}

// Does not check the balance, so callers run affords() on the same list before. The returned list
// is what refund() later works from, and it holds gold too when the upgrade was paid in gold.
std::vector<std::pair<int, int64_t>> pay(DevRole& role, const Value& resources) {
    std::vector<std::pair<int, int64_t>> paid;
    for (const Value& p : resources.items()) {
        role.setAttr(p[0].asInt32(), role.attr(p[0].asInt32()) - p[1].asInt());
        paid.emplace_back(p[0].asInt32(), p[1].asInt());
    }
    return paid;
}

bool affords(const DevRole& role, const Value& resources) {
    for (const Value& p : resources.items()) {
        if (p[1].asInt() > role.attr(p[0].asInt32())) return false;
    }
    return true;
}

// Seven tenths of what was paid come back, rounded down.
void refund(DevRole& role, const std::vector<std::pair<int, int64_t>>& paid) {
    // Multiplying before dividing keeps the fraction until the end: 99 paid gives 6930 / 100 = 69
    // back. Each resource is rounded on its own.
    for (const auto& [id, amount] : paid) role.setAttr(id, role.attr(id) + amount * 70 / 100);
}

// Echoes the building's type and index just as they were sent, even when they are out of range, so
// the reply names the building that was asked about.
Value place(const Value& request) {
    return Value::map({{"buildingType", request["buildingType"]}, {"index", request["index"]}});
}

}  // namespace

// Has to run once for a role before answer() is called for it, as the handlers fetch this state
// with role.state<DevCity>().
void DevCityRules::newRole(DevRole& role, double now) {
    role.states().add<DevCity>(role, _tables, now);
}

std::optional<Value> DevCityRules::answer(const DevCall& call) {
    // Without a role there is no city to work on, and the empty result leaves the call unanswered
    // here.
    if (!call.role) return std::nullopt;
    DevRole& role = *call.role;
    const Value& request = call.fields;
    const double now = call.now;
    // Upgrades and orders that ended before this request must take effect first. The handlers then
    // read a positive upgradeEnd as an upgrade still under way, and check prices against resources
    // grown up to now.
    role.settle(now);
    switch (call.cmdId) {
        case 280001: return build(request, role, now);
        case 280002: return confirmUpgrades(request, role, now);
        case 280003: return cancelUpgrade(request, role);
        case 280004: return speedUpUpgrade(request, role, now);
        case 280005: return demolish(request, role);
        case 280006: return produce(request, role, now);
        case 280007: return confirmOrder(request, role, now);
        case 280008: return cancelOrder(request, role, now);
        case 280009: return speedUpOrder(request, role, now);
        case 280011: return buyBuilder(role, now);
        case 280017: return askLegionHelp(request, role, now);
        // Hands over the attribute changes gathered in the role's journal. They are taken out by
        // this call, so the reply is what carries them to the client.
        case 280015: {
            return Value::map({{"rs", 0},
                               {"diffs", role.attrList(role.journal().takePolled())},
                               {"serverTime", call.serverTime}});
        }
        // autoUpgrade() tells 280012 and 280013 apart and answers any other number as the question
        // whether the bought time has ended.
        default: return autoUpgrade(call.cmdId, request, role, now);
    }
}

Value DevCityRules::build(const Value& request, DevRole& role, double now) {
    const Value entries = request["buildingShortInfos"];
    if (entries.size() > MAX_ENTRIES) return Value::map({{"rs", -1}});
    Value results = Value::list();
    // Entries are worked in order and each one pays at once, so a later entry is judged by the
    // resources the earlier ones left. One refused entry does not stop the rest: the outer rs
    // stays 0 and each result has its own.
    for (const Value& entry : entries.items()) {
        Value result = place(entry);
        result.set("rs", buildOne(entry, request["type"].asInt32(), role, now));
        results.push(result);
    }
    return Value::map({{"rs", 0}, {"buildingShortInfos", results}});
}

// Runs every check before the first change, so a refused entry costs nothing and leaves its plot
// as it was. The order of the checks decides which code is reported when several fail.
int DevCityRules::buildOne(const Value& entry, int payment, DevRole& role, double now) {
    DevCity& city = role.state<DevCity>();
    if (!inRange(entry["buildingType"], 1, 22) || !inRange(entry["index"], 1, 42)) return -1;
    const int type = entry["buildingType"].asInt32(), index = entry["index"].asInt32();
    if (city.busyBuilders() >= role.attr(BUILDSIZE)) return -6;
    Building* b = city.building(type, index);
    Building* plot = nullptr;
    // No record under this type and index means a new building, which needs an empty plot (type 0)
    // at the same index.
    if (!b) {
        // Building on an empty plot: one of the kinds the plot takes.
        plot = city.building(0, index);
        const Value kinds = DevTables::json(_tables.byId("BuildBlankConfig", index)["canbulid"]);
        if (!plot || std::find(kinds.items().begin(), kinds.items().end(), Value(type)) ==
                         kinds.items().end())
            return -1;
    } else if (type == 1 || type >= 7) {
        // These kinds have an opening condition of their own: opentype 1 compares it with the
        // role's level, opentype 3 with the command centre's. Any other opentype, or no row, is
        // refused. Standing fields of type 2 to 6 skip this test.
        const Value open = _tables.find("BuildOpenConfig", {{"ID", index}, {"type", type}});
        const int64_t condition = open["condition"].asInt();
        const int64_t kind = open["opentype"].asInt();
        if (!(kind == 1 && role.attr(LEVEL) >= condition) &&
            !(kind == 3 && city.commandLevel() >= condition))
            return -1;
    }
    // A table row holds the cost and time of leaving its level, so a new building pays by the row
    // of level 0.
    const int64_t level = b ? b->level : 0;
    if (b && b->upgradeEnd > 0) return -2;
    const Value row = _tables.level(type, level);
    // The top level is reached when the table has no row for the next level or this row names no
    // cost.
    if (_tables.level(type, level + 1).isNull() || DevTables::json(row["need"]).empty()) return -3;
    if (row["commandlv"].asInt() > city.commandLevel()) return -5;
    Value cost = Value::list();
    // Payment 1 takes the row's resources, payment 2 its gold price instead. They fail with
    // different codes, -4 and -8.
    if (payment == 1) {
        addCosts(cost, DevTables::json(row["need"]), 1);
        if (!affords(role, cost)) return -4;
    } else if (payment == 2) {
        cost.push(Value::list({GOLD, row["gold"].asInt()}));
        if (!affords(role, cost)) return -8;
    } else {
        return -1;
    }
    // The record moves to another type here, so b has to be taken from what changeType() returns.
    // Everything below writes to the moved record.
    if (plot) b = &city.changeType(*plot, type);
    b->paid = pay(role, cost);
    // The client's whole-number ceiling, so both count the same seconds.
    const int64_t rate = role.attr(BUILD_SPEED);
    // Adding the divisor less one before dividing rounds up. A time of 100 at rate 30 gives (10000
    // + 129) / 130 = 77, where the exact value is 76.9. A rate of 0, or one of -100 and below that
    // would make the divisor zero or negative, leaves the table's time unchanged.
    const int64_t seconds = rate != 0 && 100 + rate > 0
                                ? (row["time"].asInt() * 100 + 100 + rate - 1) / (100 + rate)
                                : row["time"].asInt();
    b->upgradeEnd = now + static_cast<double>(seconds);
    // Drops an earlier upgrade's unconfirmed end, so that a confirmation sent during the new
    // upgrade is answered with its remaining time.
    b->upgradeEnded = false;
    return 0;
}

Value DevCityRules::confirmUpgrades(const Value& request, DevRole& role, double now) {
    DevCity& city = role.state<DevCity>();
    const Value entries = request["buildingShortInfos"];
    if (entries.size() > MAX_ENTRIES) return Value::map({{"rs", -1}});
    Value results = Value::list();
    Value corrected = Value::list();
    for (const Value& entry : entries.items()) {
        Value result = place(entry);
        Building* b = city.building(entry["buildingType"].asInt32(), entry["index"].asInt32());
        if (b && b->upgradeEnded) {
            // The end can be confirmed once. A second confirmation finds neither flag nor running
            // upgrade and gets -3 with the level pushed as a correction.
            b->upgradeEnded = false;
            result.set("rs", 0);
            result.set("levelTime", 0);
        } else if (b && b->upgradeEnd > 0) {
            result.set("rs", -3);
            result.set("levelTime", DevRole::secondsLeft(b->upgradeEnd, now));
        } else {
            // Nothing runs: tell the client the level it should show.
            result.set("rs", -3);
            result.set("levelTime", 0);
            if (b) {
                corrected.push(Value::map({{"rs", 0},
                                           {"buildingType", b->type},
                                           {"index", b->index},
                                           {"level", b->level},
                                           {"levelTime", 0}}));
            }
        }
        results.push(result);
    }
    // The corrections of all entries travel in one push, apart from the reply, and none is sent
    // when there is nothing to correct.
    if (!corrected.empty())
        role.journal().push(28, 280016, Value::map({{"buildingShortInfos", corrected}}));
    return Value::map({{"rs", 0}, {"buildingShortInfos", results}});
}

Value DevCityRules::askLegionHelp(const Value& request, DevRole& role, double now) {
    Value reply = place(request);
    const Building* b = role.state<DevCity>().building(request["buildingType"].asInt32(), request["index"].asInt32());
    if (!b || b->upgradeEnd == 0 || b->upgradeEnded) {
        reply.set("rs", -1);
    } else {
        // The legions belong to the world's states and not to the role's, since other roles share
        // them. A request they turn down becomes -2, while -1 means that no upgrade is running.
        auto& legions = _world.states().get<DevLegions>();
        reply.set("rs", legions.ask(role, b->type, b->index, now) ? 0 : -2);
    }
    return reply;
}

Value DevCityRules::cancelUpgrade(const Value& request, DevRole& role) {
    DevCity& city = role.state<DevCity>();
    Value reply = place(request);
    Building* b = city.building(request["buildingType"].asInt32(), request["index"].asInt32());
    if (!b || b->upgradeEnd == 0) {
        reply.set("rs", -1);
        return reply;
    }
    refund(role, b->paid);
    // Emptied together with the end time, so the same payment cannot be refunded twice. The level
    // stays as it was, and a newly built plot keeps the type build() gave it.
    b->paid.clear();
    b->upgradeEnd = 0;
    reply.set("rs", 0);
    return reply;
}

int DevCityRules::itemSeconds(const Value& request, const Value& items, DevRole& role,
                              int64_t& seconds) {
    // useType 1 means gold and is handled by the callers, so items start at 2. In UPGRADE_ITEMS a
    // useType of 4 gives position 2, item 3136.
    const int64_t position = request["useType"].asInt() - 2;
    if (position < 0 || position >= static_cast<int64_t>(items.size())) return -1;
    const int id = items[static_cast<std::size_t>(position)].asInt32();
    if (!request["useNum"].isInteger() || request["useNum"].asInt() < 1) return -1;
    const int64_t count = request["useNum"].asInt();
    if (count > role.item(id)) return -3;
    const Value effect = DevTables::json(_tables.byId("ItemConfig", id)["effect"]);
    // The effect's first number is in minutes: 3 items of 15 give 3 * 15 * 60 = 2700 seconds.
    // seconds is written just on success, so callers set it to 0 beforehand.
    seconds = count * effect[0][0].asInt() * 60;
    // The full count is spent even when it brings more time than is left; the callers cut the
    // remainder off at 0.
    role.setItem(id, role.item(id) - count);
    return 0;
}

Value DevCityRules::speedUpUpgrade(const Value& request, DevRole& role, double now) {
    DevCity& city = role.state<DevCity>();
    Value reply = place(request);
    Building* b = city.building(request["buildingType"].asInt32(), request["index"].asInt32());
    int rs = 0;
    int64_t left = b && b->upgradeEnd > 0 ? DevRole::secondsLeft(b->upgradeEnd, now) : 0;
    if (!b || b->upgradeEnd == 0) {
        rs = -2;
    } else if (request["useType"] == Value(1)) {
        // Free within the VIP's free time, else a gold per started minute beyond it.
        const int64_t beyond = std::max<int64_t>(0, left - role.vip("freetimes"));
        // Rounds up to whole minutes: with 400 seconds left and 300 free, 100 remain and cost (100
        // + 59) / 60 = 2 gold. Nothing beyond the free time gives 59 / 60 = 0, so the upgrade is
        // finished for free.
        const int64_t gold = (beyond + 59) / 60;
        if (gold > role.attr(GOLD)) {
            rs = -4;
        } else {
            role.setAttr(GOLD, role.attr(GOLD) - gold);
            left = 0;
        }
    } else {
        int64_t seconds = 0;
        rs = itemSeconds(request, UPGRADE_ITEMS, role, seconds);
        left = std::max<int64_t>(0, left - seconds);
    }
    // The test of rs matters: left can be 0 for a missing building too, where b is null.
    if (rs == 0 && left == 0) {
        city.levelUp(*b);
    } else if (rs == 0) {
        // Counts anew from now, so the stored end agrees with the whole seconds sent in levelTime.
        b->upgradeEnd = now + static_cast<double>(left);
    }
    reply.set("rs", rs);
    reply.set("levelTime", rs == 0 ? left : 0);
    return reply;
}

Value DevCityRules::demolish(const Value& request, DevRole& role) {
    DevCity& city = role.state<DevCity>();
    Value reply = Value::map({{"index", request["index"]}});
    Building* b =
        inRange(request["index"], 1, 42) ? city.field(request["index"].asInt32()) : nullptr;
    // field() also returns an empty plot, which has nothing to demolish. A field being upgraded
    // has to be cancelled first.
    if (!b || b->type == 0 || b->upgradeEnd > 0) {
        reply.set("rs", -1);
        return reply;
    }
    // The record returns to type 0, the form in which buildOne() looks for an empty plot. Its
    // level is reset below so that nothing of the old field carries over, and no resources come
    // back.
    Building& plot = city.changeType(*b, 0);
    plot.level = 0;
    plot.upgradeEnded = false;
    reply.set("rs", 0);
    return reply;
}

// Does more than check: on success the items and soldiers are already taken, while the resources
// are left in costs for produce() to pay. On any other result nothing has been taken.
int DevCityRules::checkProduct(const Value& request, DevRole& role, Value& costs) {
    DevCity& city = role.state<DevCity>();
    static const std::map<int, std::string> TABLES = {
        {9, "ArmProductConfig"}, {10, "ArmRemouldConfig"}, {11, "ItemMadeConfig"}};
    if (!inRange(request["buildingType"], 8, 11) || !inRange(request["index"], 1, 19)) return -1;
    Building* b = city.building(request["buildingType"].asInt32(), request["index"].asInt32());
    if (!b || b->level < 1) return -1;
    // One running order plus the waiting places of the VIP level: a waitqueue of 2 allows 3 orders
    // in all.
    const int64_t capacity = 1 + role.vip("waitqueue");
    const Value typeId = request["typeid"];
    if (b->type == 8) {
        const Value science = _tables.byId("MuseumConfig", typeId.asInt());
        // The step is looked up by the science's present level. Finding no row for that level
        // refuses the research.
        const Value step =
            _tables.find("ScienceLvConfig",
                         {{"level", city.science(typeId.asInt32())}, {"scienceType", typeId}});
        if (science.isNull() || step.isNull() || science["reqSCenterLv"].asInt() > b->level ||
            step["reqSCenterLv"].asInt() > b->level ||
            step["reqPrestigeLv"].asInt() > role.attr(PRESTIGE_LEVEL))
            return -1;
        if (static_cast<int64_t>(b->orders.size()) >= capacity) return -4;
        // Entries of a science's need have another element before the id, hence the 1 for idAt.
        addCosts(costs, DevTables::json(step["need"]), 1, 1);
        if (!affords(role, costs)) return -3;
        // A second order for the same science would be priced by the same level as the first,
        // which has not taken effect yet.
        for (const DevCity::Order& o : b->orders) {
            if (o.typeId == typeId.asInt()) return -5;
        }
        return 0;
    }
    const Value row = _tables.byId(TABLES.at(b->type), typeId.asInt());
    if (row.isNull()) return -1;
    const Value needed = DevTables::json(row["Lvneed"]);
    // Lvneed is [building type, level]. Type 10 is measured by the highest building of the type
    // named there, the others by the level of the producing building itself.
    const int64_t level = b->type == 10 ? city.highestLevel(needed[0].asInt32()) : b->level;
    if (needed[1].asInt() > level || row["commanderLv"].asInt() > role.attr(LEVEL)) return -1;
    if (static_cast<int64_t>(b->orders.size()) >= capacity) return -4;
    if (!inRange(request["num"], 1, MAX_PRODUCT)) return -1;
    const int64_t num = request["num"].asInt();
    addCosts(costs, DevTables::json(row["need"]), num);
    if (!affords(role, costs)) return -3;
    Value items = Value::list();
    // The itemneed entries are [id, amount] for type 11 but have a leading element for the other
    // types.
    addCosts(items, DevTables::json(row["itemneed"]), num, b->type == 11 ? 0 : 1);
    for (const Value& p : items.items()) {
        if (p[1].asInt() > role.item(p[0].asInt32())) return -3;
    }
    Value soldiers = Value::list();
    addCosts(soldiers, DevTables::json(row["tankneed"]), num);
    for (const Value& p : soldiers.items()) {
        if (p[1].asInt() > role.soldier(p[0].asInt32())) return -3;
    }
    // Taking starts after both the item and the soldier lists have passed, so a shortage in the
    // second cannot leave the first half spent.
    for (const Value& p : items.items())
        role.setItem(p[0].asInt32(), role.item(p[0].asInt32()) - p[1].asInt());
    for (const Value& p : soldiers.items())
        role.setSoldier(p[0].asInt32(), role.soldier(p[0].asInt32()) - p[1].asInt());
    return 0;
}

Value DevCityRules::produce(const Value& request, DevRole& role, double now) {
    DevCity& city = role.state<DevCity>();
    Value reply = place(request);
    Value costs = Value::list();
    const int rs = checkProduct(request, role, costs);
    reply.set("rs", rs);
    if (rs != 0) return reply;
    Building& b = *city.building(request["buildingType"].asInt32(), request["index"].asInt32());
    DevCity::Order order;
    // Numbers count up from 1 within each building, which leaves 0 free to mean "no order" in the
    // nextOrder replies.
    order.order = b.nextOrderNumber++;
    order.typeId = request["typeid"].asInt();
    // A research order carries the science's level instead of a count.
    order.num = b.type == 8 ? city.science(static_cast<int>(order.typeId)) : request["num"].asInt();
    // Just the resources are recorded here. Items and soldiers taken by checkProduct() are not in
    // the list, so cancelling the order does not bring them back.
    order.paid = pay(role, costs);
    b.orders.push_back(order);
    city.startNext(b, now);
    // Read from the queue after startNext(), because the local order is a copy made before and
    // would not show whether it was started. State 1 is running, 2 is waiting.
    const DevCity::Order& added = b.orders.back();
    reply.set(
        "productionInfo",
        Value::map({{"typeid", added.typeId},
                    {"num", added.num},
                    {"state", added.running ? 1 : 2},
                    {"remainTime", added.running ? DevRole::secondsLeft(added.endAt, now) : 0},
                    {"order", added.order}}));
    return reply;
}

Value DevCityRules::confirmOrder(const Value& request, DevRole& role, double now) {
    DevCity& city = role.state<DevCity>();
    Value reply = place(request);
    reply.set("order", request["order"]);
    Building* b = city.building(request["buildingType"].asInt32(), request["index"].asInt32());
    const int64_t order = request["order"].asInt();
    // Orders that ended are kept here by number until the client confirms them, each with its
    // successor. Erasing the entry below makes a repeated confirmation answer -2.
    if (b && b->endedOrders.count(order)) {
        reply.set("rs", 0);
        reply.set("nextOrder", b->endedOrders[order]);
        reply.set("remainTime", 0);
        b->endedOrders.erase(order);
    } else {
        // The running order stands at the front, so the remaining time is given for that one
        // alone; a waiting or unknown order gets 0.
        const bool running = b && !b->orders.empty() && b->orders.front().order == order;
        reply.set("rs", -2);
        reply.set("nextOrder", 0);
        reply.set("remainTime", running ? DevRole::secondsLeft(b->orders.front().endAt, now) : 0);
    }
    return reply;
}

Value DevCityRules::cancelOrder(const Value& request, DevRole& role, double now) {
    DevCity& city = role.state<DevCity>();
    Value reply = place(request);
    reply.set("order", request["order"]);
    reply.set("nextOrder", 0);
    Building* b = city.building(request["buildingType"].asInt32(), request["index"].asInt32());
    auto found = b ? std::find_if(b->orders.begin(), b->orders.end(),
                                  [&](const DevCity::Order& o) {
                                      return o.order == request["order"].asInt();
                                  })
                   : std::deque<DevCity::Order>::iterator();
    // Testing b first matters: without a building, found is an empty iterator that must not be
    // compared.
    if (!b || found == b->orders.end()) {
        reply.set("rs", -1);
        return reply;
    }
    // Copied before the erase, which ends the life of the order that found points to.
    const bool wasRunning = found->running;
    refund(role, found->paid);
    b->orders.erase(found);
    // Cancelling a waiting order leaves the running one untouched and reports nextOrder 0. After a
    // running one, the next starts now and its number is returned.
    if (wasRunning) {
        city.startNext(*b, now);
        if (!b->orders.empty()) reply.set("nextOrder", b->orders.front().order);
    }
    reply.set("rs", 0);
    return reply;
}

Value DevCityRules::speedUpOrder(const Value& request, DevRole& role, double now) {
    DevCity& city = role.state<DevCity>();
    Value reply = place(request);
    reply.set("order", request["order"]);
    reply.set("nextOrder", 0);
    reply.set("remainTime", 0);
    Building* b = city.building(request["buildingType"].asInt32(), request["index"].asInt32());
    // Just the running order can be sped up, and the request must name it. This guards against a
    // request that arrives after that order ended and another took its place.
    if (!b || b->orders.empty() || !b->orders.front().running ||
        b->orders.front().order != request["order"].asInt()) {
        reply.set("rs", -2);
        return reply;
    }
    int64_t left = DevRole::secondsLeft(b->orders.front().endAt, now);
    int rs = 0;
    if (request["useType"] == Value(1)) {
        // There is no free time here, unlike for upgrades: 61 seconds left cost (61 + 59) / 60 = 2
        // gold.
        const int64_t gold = (left + 59) / 60;
        if (gold > role.attr(GOLD)) {
            rs = -4;
        } else {
            role.setAttr(GOLD, role.attr(GOLD) - gold);
            left = 0;
        }
    } else {
        int64_t seconds = 0;
        // The items offered depend on the building type, and useType counts through this list from
        // 2 as it does for upgrades.
        const Value sheet = _tables.find("BuildSheetConfig", {{"type", b->type}});
        rs = itemSeconds(request, DevTables::json(sheet["prospeeditem"]), role, seconds);
        left = std::max<int64_t>(0, left - seconds);
    }
    reply.set("rs", rs);
    if (rs != 0) return reply;
    if (left == 0) {
        // complete() applies the product, removes the order and starts the next one at this
        // moment, so b->orders.front() is a different order afterwards.
        reply.set("nextOrder", city.complete(*b, now));
    } else {
        b->orders.front().endAt = now + static_cast<double>(left);
        reply.set("remainTime", left);
    }
    return reply;
}

Value DevCityRules::buyBuilder(DevRole& role, double now) {
    DevCity& city = role.state<DevCity>();
    const int64_t builders = role.attr(BUILDSIZE);
    // Each further builder costs 30 more: 30 gold with 2 builders, 60 with 3. The price is tested
    // before the VIP's limit, so a role short of gold gets -8 even at the limit.
    const int64_t price = (builders - 1) * BUILDER_PRICE_STEP;
    int rs = 0;
    if (role.attr(GOLD) < price) {
        rs = -8;
    } else if (builders >= role.vip("bulidqueue")) {
        rs = -2;
    } else {
        role.setAttr(GOLD, role.attr(GOLD) - price);
        role.setAttr(BUILDSIZE, builders + 1);
    }
    return Value::map(
        {{"rs", rs}, {"type", city.autoType}, {"autoRemainTime", city.autoRemainTime(now)}});
}

Value DevCityRules::autoUpgrade(uint32_t cmdId, const Value& request, DevRole& role, double now) {
    DevCity& city = role.state<DevCity>();
    // Has to be read before autoType or autoEnd change, because how the rest is found depends on
    // whether the time is running.
    const int64_t remaining = city.autoRemainTime(now);
    int rs = 0;
    if (cmdId == 280012) {
        if (role.attr(GOLD) < AUTO_PRICE) {
            rs = -8;
        } else {
            role.setAttr(GOLD, role.attr(GOLD) - AUTO_PRICE);
            city.autoType = 1;
            // Time still left is added to the new: with 3600 seconds left the end lies 3600 +
            // 14400 = 18000 seconds ahead. Buying also switches the upgrade on if it was off.
            city.autoEnd = now + static_cast<double>(remaining + AUTO_SECONDS);
        }
    } else if (cmdId == 280013) {
        // Switching on turns the kept seconds into an end time and is refused when none are left.
        if (request["type"] == Value(1) && remaining > 0) {
            city.autoType = 1;
            city.autoEnd = now + static_cast<double>(remaining);
        } else if (request["type"] == Value(0)) {
            city.autoType = 0;
            // Saves the seconds left, so the bought time stands still while the upgrade is off.
            city.autoRemaining = remaining;
        } else {
            rs = -1;
        }
    } else {
        // The bought time has ended, or this much of it is left.
        rs = city.autoType == 1 && remaining == 0 ? 0 : 1;
        return Value::map({{"rs", rs}, {"autoRemainTime", remaining}});
    }
    return Value::map(
        {{"rs", rs}, {"type", city.autoType}, {"autoRemainTime", city.autoRemainTime(now)}});
}

}  // namespace testsupport
