/*
 * Carries out the equipment commands on the items and generals in the role's DevGenerals and on
 * the role's gold and capacity. answer picks a handler by command id; each handler returns 0 or a
 * refusal code, which becomes `rs`. The handlers finish their checks before the first write, and
 * that is what keeps a refused request from changing anything. Position 0 means an item lies in
 * storage, 1 to POSITIONS that it is worn there.
 */
#include "support/devserver/DevEquipRules.h"

#include <algorithm>
#include <tuple>

#include "support/devserver/DevGenerals.h"
#include "support/devserver/DevRole.h"
#include "support/devserver/DevTables.h"

namespace testsupport {
namespace {

using engine::Value;

constexpr int GOLD = 206, CAPACITY = 119;
// The item `type` that has levels and can be upgraded; food of another type counts by its
// WarriorsConfig row.
constexpr int64_t EQUIPMENT = 1;

bool isPosition(int64_t position) { return position >= 1 && position <= DevGenerals::POSITIONS; }

// Worn items take no storage room, so only those at position 0 count; each comparison adds 0 or 1.
int64_t stored(const DevGenerals& generals) {
    int64_t count = 0;
    for (const auto& [id, item] : generals.items()) count += item["position"].asInt() == 0;
    return count;
}

}  // namespace

// Gives the role the DevGenerals that answer fetches for each command.
void DevEquipRules::newRole(DevRole& role, double /*now*/) {
    role.states().add<DevGenerals>(_tables, DevRole::newRoleData());
}

std::optional<Value> DevEquipRules::answer(const DevCall& call) {
    if (!call.role) return std::nullopt;
    DevRole& role = *call.role;
    DevGenerals& generals = role.state<DevGenerals>();
    int rs = 0;
    switch (call.cmdId) {
        case 130001: rs = upgrade(call.fields, generals); break;
        case 130002: rs = wear(call.fields, generals); break;
        case 130003: rs = takeOff(call.fields, role); break;
        case 130005: break;
        case 130006: rs = exchange(call.fields, generals); break;
        case 130007: rs = expand(role); break;
        default: return std::nullopt;
    }
    // Runs after refusals as well, since the handlers do not tell their changes themselves.
    generals.tell(role);
    Value reply = Value::map({{"rs", rs}});
    if (call.cmdId == 130007 && rs == 0) reply.set("count", role.attr(CAPACITY));
    return reply;
}

int DevEquipRules::upgrade(const Value& request, DevGenerals& generals) {
    Value target = generals.item(request["id"]);
    if (target.isNull() || target["type"].asInt() != EQUIPMENT || request["useids"].empty())
        return BAD_REQUEST;
    Value row = _tables.find("WarriorProConfig",
                             {{"lv", target["level"].asInt()}, {"quality", target["quality"].asInt()}});
    // A row without `expneed` marks the top level.
    if (row["expneed"].asInt() == 0) return TOP_LEVEL;
    int64_t gain = 0;
    std::vector<Value> fed;
    for (const Value& id : request["useids"].items()) {
        const Value food = generals.item(id);
        // Food must exist, lie in storage and not be the target itself, which would otherwise be
        // removed after its upgrade.
        if (food.isNull() || id == target["id"] || food["position"].asInt() != 0)
            return BAD_REQUEST;
        // An item listed twice would give its experience twice.
        if (std::find(fed.begin(), fed.end(), id) != fed.end()) return BAD_REQUEST;
        fed.push_back(id);
        // Equipment is worth the `exp` of its level and quality; experience it has gathered
        // towards its next level is not added.
        gain += food["type"].asInt() == EQUIPMENT
                    ? _tables.find("WarriorProConfig", {{"lv", food["level"].asInt()},
                                                        {"quality", food["quality"].asInt()}})["exp"]
                          .asInt()
                    : _tables.byId("WarriorsConfig", food["typeid"].asInt())["eatedExp"].asInt();
    }
    int64_t exp = target["exp"].asInt() + gain;
    // The next level is the row with the following ID. With 130 experience and needs of 50 and
    // then 60, the item climbs two levels and keeps 20. The test for a need above 0 ends the climb
    // at the top row, where any experience would satisfy the comparison.
    while (row["expneed"].asInt() > 0 && exp >= row["expneed"].asInt()) {
        exp -= row["expneed"].asInt();
        row = _tables.byId("WarriorProConfig", row["ID"].asInt() + 1);
    }
    target.set("level", row["lv"].asInt());
    // Experience left over at the top level is dropped.
    target.set("exp", row["expneed"].asInt() == 0 ? 0 : exp);
    generals.setItem(target);
    for (const Value& id : fed) generals.removeItem(id);
    return 0;
}

int DevEquipRules::wear(const Value& request, DevGenerals& generals) {
    const int64_t position = request["position"].asInt();
    if (!isPosition(position)) return BAD_REQUEST;
    // Finds the item of one attribute on the requested position, or a null Value when that slot is
    // empty.
    auto wornOn = [&](int64_t attribute) {
        for (const auto& [id, item] : generals.items()) {
            if (item["position"].asInt() == position && item["upproperty"].asInt() == attribute) return item.clone();
        }
        return Value();
    };
    if (request["type"].asInt() == 1) {
        Value item = generals.item(request["id"]);
        const int64_t attribute = request["upproperty"].asInt();
        // The request's attribute must match the item's own, and an item already on this position
        // is refused. One worn on another position is accepted and simply moves over.
        if (item.isNull() || attribute == 0 || item["upproperty"].asInt() != attribute ||
            item["position"].asInt() == position)
            return BAD_REQUEST;
        Value old = wornOn(attribute);
        if (!old.isNull()) {
            old.set("position", 0);
            generals.setItem(old);
        }
        item.set("position", position);
        generals.setItem(item);
        return 0;
    }
    if (request["type"].asInt() != 2) return BAD_REQUEST;
    for (int64_t attribute : {12, 4, 6, 11, 5, 7}) {
        if (!wornOn(attribute).isNull()) continue;
        Value best;
        for (const auto& [id, item] : generals.items()) {
            if (item["position"].asInt() != 0 || item["upproperty"].asInt() != attribute) continue;
            // Quality decides first, then level: quality 3 at level 1 beats quality 2 at level 9.
            // On a tie the item met first stays.
            if (best.isNull() || std::tuple(item["quality"].asInt(), item["level"].asInt()) >
                                     std::tuple(best["quality"].asInt(), best["level"].asInt()))
                best = item;
        }
        if (best.isNull()) continue;
        best = best.clone();
        best.set("position", position);
        generals.setItem(best);
    }
    return 0;
}

int DevEquipRules::takeOff(const Value& request, DevRole& role) {
    DevGenerals& generals = role.state<DevGenerals>();
    Value item = generals.item(request["id"]);
    if (item.isNull() || item["position"].asInt() == 0) return BAD_REQUEST;
    // The worn item is not yet in the count, so with capacity 50 it fits while 49 are stored and
    // is refused at 50.
    if (stored(generals) >= role.attr(CAPACITY)) return STORAGE_FULL;
    item.set("position", 0);
    generals.setItem(item);
    return 0;
}

int DevEquipRules::exchange(const Value& request, DevGenerals& generals) {
    const int64_t one = request["posione"].asInt(), two = request["positwo"].asInt();
    if (!isPosition(one) || !isPosition(two) || one == two) return BAD_REQUEST;
    // For positions 2 and 5 this maps 2 to 5, 5 to 2 and leaves others, storage included, as they
    // are.
    auto swapped = [&](int64_t position) { return position == one ? two : position == two ? one : position; };
    // Everything to move is gathered before the first write, so the store does not change while it
    // is being walked. Either position may be empty; the other's contents then just move.
    std::vector<Value> items, leaders;
    for (const auto& [id, item] : generals.items()) {
        if (swapped(item["position"].asInt()) != item["position"].asInt()) items.push_back(item.clone());
    }
    for (const auto& [id, general] : generals.generals()) {
        if (swapped(general["position"].asInt()) != general["position"].asInt())
            leaders.push_back(general.clone());
    }
    for (Value& item : items) {
        item.set("position", swapped(item["position"].asInt()));
        generals.setItem(item);
    }
    for (Value& general : leaders) {
        general.set("position", swapped(general["position"].asInt()));
        generals.setGeneral(general);
    }
    return 0;
}

int DevEquipRules::expand(DevRole& role) {
    if (role.attr(GOLD) < EXPANSION_PRICE) return GOLD_SHORT;
    role.setAttr(GOLD, role.attr(GOLD) - EXPANSION_PRICE);
    role.setAttr(CAPACITY, role.attr(CAPACITY) + EXPANSION);
    return 0;
}

}  // namespace testsupport
