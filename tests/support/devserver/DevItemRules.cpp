/*
 * Answers the item commands of a logged-in role, each case handing the request to one handler. A
 * plain use checks the count and the holding, lets one branch apply the item, and takes the items
 * off last, so a refusal code from that branch leaves them held. The check and the application of
 * an effect read its entries through the same two tests, so what is accepted is what gets applied.
 * Timed buffs and shortened upgrades reach the client through the role's journal, beside the
 * reply.
 */
#include "support/devserver/DevItemRules.h"

#include <algorithm>

#include "support/devserver/DevCity.h"
#include "support/devserver/DevHeroes.h"
#include "support/devserver/DevRole.h"
#include "support/devserver/DevTables.h"

namespace testsupport {
namespace {

using engine::Value;

constexpr int ITEM = 401, RESOURCE = 407, HERO = 409, FIRST_POWER = 401, LAST_POWER = 409;
constexpr uint32_t ITEM_MODULE = 9, BUFF_PUSH = 90003;
constexpr int64_t APPEARANCE_TYPE = 18;
constexpr int GOLD = 206;
constexpr int64_t BUILDING_SPEED_UPS[] = {3131, 3132, 3133, 3134, 3135, 3136, 3137, 4045, 4012};
constexpr int64_t PRODUCTION_SPEED_UPS[] = {3141, 3142, 3143, 3144, 3145, 3146, 3147};

template <std::size_t N>
bool among(const int64_t (&ids)[N], int64_t id) {
    return std::find(std::begin(ids), std::end(ids), id) != std::end(ids);
}

// The range is wider than the three powers isReward accepts: an entry of power 405 is no reward,
// and being a power it is not timed either, so hasEffect refuses its item.
bool isPower(const Value& entry) {
    return entry[0].asInt() >= FIRST_POWER && entry[0].asInt() <= LAST_POWER;
}

// A reward triple of a resource, an item or a hero (the recruit book's);
// other powers are not given here.
bool isReward(const Value& entry) {
    const int64_t power = entry[0].asInt();
    return entry.size() == 3 && (power == RESOURCE || power == ITEM || power == HERO);
}

// Three fields alone do not tell a buff from a reward, so the power range is ruled out first. A
// duration of 0 minutes does not count as timed.
bool isTimed(const Value& entry) {
    return entry.size() == 3 && !isPower(entry) && entry[2].asInt() > 0;
}

// A buff's value goes out in the scale of the gains row that shows its
// attribute: `change` is the value that row shows as 100 %.
int64_t inRowScale(DevTables& tables, int attribute, int64_t value) {
    // The first row that lists the attribute decides. The product comes before the integer
    // division, so 15 on a `change` of 50 gives 750 / 100 = 7. Without a matching row, or with a
    // `change` of 0 or less, the value goes out as it stands.
    for (const Value& row : tables.rows("BuffMessageConfig")) {
        for (const Value& power : DevTables::json(row["power"]).items()) {
            if (power.asInt() != attribute) continue;
            const int64_t change = row["change"].asInt();
            return change > 0 ? value * change / 100 : value;
        }
    }
    return value;
}

}  // namespace

std::optional<Value> DevItemRules::answer(const DevCall& call) {
    if (!call.role) return std::nullopt;
    DevRole& role = *call.role;
    switch (call.cmdId) {
        // The role is settled to the time of the call before use() looks at its holdings and
        // running work.
        case 90001: role.settle(call.now); return use(call.fields, role, call.now);
        case 90004: return useWithName(call.fields, role);
        case 90005: return Value::map({{"rs", 0}, {"typeId", role.state<DevAppearance>().typeId}});
        case 90006: return sendNotice(call.fields, role);
        case 90007: return contribute(call.fields, role);
        default: return std::nullopt;
    }
}

// The state is added with the role because use() and the 90005 answer both ask for it; its typeId
// stays 0 until an appearance item is used.
void DevItemRules::newRole(DevRole& role, double) { role.states().add<DevAppearance>(); }

bool DevItemRules::hasEffect(DevTables& tables, int64_t itemId) {
    const Value effect = DevTables::json(tables.byId("ItemConfig", itemId)["effect"]);
    // An empty list has to be refused here, since the loop below would find nothing wrong with it.
    if (effect.size() == 0) return false;
    for (const Value& entry : effect.items()) {
        // One unknown entry refuses the whole item, so that applyEffect does not give half of an
        // effect.
        if (!isReward(entry) && !isTimed(entry)) return false;
    }
    return true;
}

// Entries that are neither reward nor timed are passed over in silence, which is why callers ask
// hasEffect first. Nothing is spent here; that is left to the caller.
void DevItemRules::applyEffect(DevTables& tables, DevRole& role, int64_t itemId, int64_t times) {
    const Value row = tables.byId("ItemConfig", itemId);
    Value buffs = Value::list();
    for (const Value& entry : DevTables::json(row["effect"]).items()) {
        const int id = entry[0].asInt32();
        if (isReward(entry)) {
            const int what = entry[1].asInt32();
            const int64_t amount = entry[2].asInt() * times;
            if (id == RESOURCE) {
                role.setAttr(what, role.attr(what) + amount);
            } else if (id == HERO) {
                DevHeroes& heroes = role.state<DevHeroes>();
                for (int64_t i = 0; i < amount; ++i) heroes.addHero(what);
                heroes.tell();
            } else {
                role.setItem(what, role.item(what) + amount);
            }
        } else if (isTimed(entry)) {
            // Used again, a buff runs on for as long again.
            const int64_t seconds = entry[2].asInt() * 60 * times;
            // Only the duration grows with `times`, not the value: a 30-minute entry used twice
            // gives 30 × 60 × 2 = 3600 seconds, the same in remainTime and time.
            buffs.push(Value::map({{"itemId", itemId},
                                   {"type", row["type"]},
                                   {"powerId", id},
                                   {"remainTime", seconds},
                                   {"time", seconds},
                                   {"value", inRowScale(tables, id, entry[1].asInt())}}));
        }
    }
    // All buffs of one use go out in a single push, and an item of rewards alone sends none.
    if (buffs.size() > 0)
        role.journal().push(ITEM_MODULE, BUFF_PUSH,
                            Value::map({{"rs", 0}, {"itemBuffInfo", buffs}}));
}

Value DevItemRules::use(const Value& request, DevRole& role, double now) {
    const int64_t itemId = request["typeId"].asInt();
    const int64_t num = request["num"].asInt();
    // The upper bound also keeps the later products with `num` small.
    if (!request["num"].isInteger() || num < 1 || num > MAX_USE)
        return Value::map({{"rs", BAD_COUNT}});
    const int id = static_cast<int>(itemId);
    // The id must survive the narrowing to int; otherwise 4294967697 would become 401 and spend
    // another item.
    if (itemId != id || role.item(id) < num) return Value::map({{"rs", NOT_HELD}});
    const Value row = _tables.byId("ItemConfig", itemId);
    const Value effect = DevTables::json(row["effect"]);
    int refused = 0;
    // An effect of the form [[30]] is a speed-up; with a num of 3 it asks for 90 minutes. It is
    // caught before hasEffect, which would refuse a one-field entry.
    if (effect.size() == 1 && effect[0].size() == 1) {
        refused = speedUp(itemId, effect[0][0].asInt() * num, role, now);
    } else if (row["type"].asInt() == APPEARANCE_TYPE) {
        role.state<DevAppearance>().typeId = itemId;
    } else if (!hasEffect(_tables, itemId)) {
        refused = NO_EFFECT;
    } else {
        // The price is paid before anything is given, and a chest that cannot be paid for skips
        // the effect.
        refused = payChest(row, request, role);
        if (!refused) applyEffect(_tables, role, itemId, num);
    }
    if (refused) return Value::map({{"rs", refused}});
    // The holding is read again rather than kept from the check above, because the effect may have
    // added to the same item.
    role.setItem(id, role.item(id) - num);
    return Value::map(
        {{"rs", 0},
         {"iteminfos", Value::list({Value::map({{"typeid", itemId}, {"num", role.item(id)}})})}});
}

int DevItemRules::speedUp(int64_t itemId, int64_t minutes, DevRole& role, double now) {
    DevCity& city = role.state<DevCity>();
    const double seconds = static_cast<double>(minutes) * 60;
    if (among(BUILDING_SPEED_UPS, itemId)) {
        DevCity::Building* first = nullptr;
        // Upgrades whose end is not after `now` are not candidates, and of two ending together the
        // first in the city's order is kept.
        for (DevCity::Building* b : city.buildings())
            if (b->upgradeEnd > now && (!first || b->upgradeEnd < first->upgradeEnd)) first = b;
        if (!first) return CANNOT;
        // With 90 seconds left, one minute moves the end to 30 seconds from now, while two minutes
        // cover the rest and finish the upgrade.
        if (first->upgradeEnd - seconds <= now) {
            // The upgrade ends now, as the city ends one that is due.
            city.levelUp(*first);
            first->upgradeEnded = true;
        } else {
            first->upgradeEnd -= seconds;
        }
        // The push is built after the change, so it carries the new level and the new time left.
        role.journal().push(
            28, 280016,
            Value::map({{"buildingShortInfos",
                         Value::list({Value::map(
                             {{"rs", 0},
                              {"buildingType", first->type},
                              {"index", first->index},
                              {"level", first->level},
                              {"levelTime", first->upgradeEnd > 0
                                                ? DevRole::secondsLeft(first->upgradeEnd, now)
                                                : 0}})})}}));
        return 0;
    }
    if (among(PRODUCTION_SPEED_UPS, itemId)) {
        DevCity::Order* first = nullptr;
        for (DevCity::Building* b : city.buildings())
            for (DevCity::Order& o : b->orders)
                if (o.running && (!first || o.endAt < first->endAt)) first = &o;
        if (!first) return CANNOT;
        // The end is not moved before `now`, and settling at that same `now` lets an order cut to
        // it finish within this call. `first` points into a building's orders, so it must not be
        // used after the settle.
        first->endAt = std::max(now, first->endAt - seconds);
        role.settle(now);
        return 0;
    }
    return NO_EFFECT;
}

// An empty `openneed` means there is nothing to pay. Otherwise the second field of its first entry
// is the key's item id.
int DevItemRules::payChest(const Value& row, const Value& request, DevRole& role) {
    const Value key = DevTables::json(row["openneed"]);
    if (key.size() == 0) return 0;
    const int keyId = key[0][1].asInt32();
    if (request["costType"].asInt() == 1) {
        if (role.item(keyId) < 1) return CANNOT;
        role.setItem(keyId, role.item(keyId) - 1);
        return 0;
    }
    // Any costType other than 1 pays in gold: 49 is refused, 50 leaves 0.
    if (role.attr(GOLD) < CHEST_GOLD) return CANNOT;
    role.setAttr(GOLD, role.attr(GOLD) - CHEST_GOLD);
    return 0;
}

}  // namespace testsupport
