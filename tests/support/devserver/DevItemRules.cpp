#include "support/devserver/DevItemRules.h"

#include "support/devserver/DevRole.h"
#include "support/devserver/DevTables.h"

namespace testsupport {
namespace {

using engine::Value;

constexpr int ITEM = 401, RESOURCE = 407, FIRST_POWER = 401, LAST_POWER = 409;
constexpr uint32_t ITEM_MODULE = 9, BUFF_PUSH = 90003;

bool isPower(const Value& entry) {
    return entry[0].asInt() >= FIRST_POWER && entry[0].asInt() <= LAST_POWER;
}

// A reward triple of a resource or an item; other powers are not given here.
bool isReward(const Value& entry) {
    return entry.size() == 3 && (entry[0].asInt() == RESOURCE || entry[0].asInt() == ITEM);
}

bool isTimed(const Value& entry) {
    return entry.size() == 3 && !isPower(entry) && entry[2].asInt() > 0;
}

}  // namespace

std::optional<Value> DevItemRules::answer(const DevCall& call) {
    if (!call.role || call.cmdId != 90001) return std::nullopt;
    return use(call.fields, *call.role);
}

bool DevItemRules::hasEffect(DevTables& tables, int64_t itemId) {
    const Value effect = DevTables::json(tables.byId("ItemConfig", itemId)["effect"]);
    if (effect.size() == 0) return false;
    for (const Value& entry : effect.items()) {
        if (!isReward(entry) && !isTimed(entry)) return false;
    }
    return true;
}

void DevItemRules::applyEffect(DevTables& tables, DevRole& role, int64_t itemId, int64_t times) {
    const Value row = tables.byId("ItemConfig", itemId);
    Value buffs = Value::list();
    for (const Value& entry : DevTables::json(row["effect"]).items()) {
        const int id = entry[0].asInt32();
        if (isReward(entry)) {
            const int what = entry[1].asInt32();
            const int64_t amount = entry[2].asInt() * times;
            if (id == RESOURCE) role.setAttr(what, role.attr(what) + amount);
            else role.setItem(what, role.item(what) + amount);
        } else if (isTimed(entry)) {
            // Used again, a buff runs on for as long again.
            const int64_t seconds = entry[2].asInt() * 60 * times;
            buffs.push(Value::map({{"itemId", itemId},
                                   {"type", row["type"]},
                                   {"powerId", id},
                                   {"remainTime", seconds},
                                   {"time", seconds},
                                   {"value", entry[1]}}));
        }
    }
    if (buffs.size() > 0)
        role.journal().push(ITEM_MODULE, BUFF_PUSH, Value::map({{"rs", 0}, {"itemBuffInfo", buffs}}));
}

Value DevItemRules::use(const Value& request, DevRole& role) {
    const int64_t itemId = request["typeId"].asInt();
    const int64_t num = request["num"].asInt();
    if (!request["num"].isInteger() || num < 1 || num > MAX_USE)
        return Value::map({{"rs", BAD_COUNT}});
    const int id = static_cast<int>(itemId);
    if (itemId != id || role.item(id) < num) return Value::map({{"rs", NOT_HELD}});
    if (!hasEffect(_tables, itemId)) return Value::map({{"rs", NO_EFFECT}});
    role.setItem(id, role.item(id) - num);
    applyEffect(_tables, role, itemId, num);
    return Value::map(
        {{"rs", 0}, {"iteminfos", Value::list({Value::map({{"typeid", itemId}, {"num", role.item(id)}})})}});
}

}  // namespace testsupport
