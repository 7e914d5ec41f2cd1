/*
 * Both purchases look up the table row, make their checks, and only then take the gold and grant
 * what was bought. They differ at the end: goods join the role's items, while an item bought for
 * use goes straight to its effect and is not added to the items here.
 */
#include "support/devserver/DevShopRules.h"

#include "support/devserver/DevItemRules.h"
#include "support/devserver/DevRole.h"
#include "support/devserver/DevTables.h"

namespace testsupport {
namespace {

using engine::Value;

constexpr int GOLD = 206;

Value refused(int rs) { return Value::map({{"rs", rs}}); }

}  // namespace

std::optional<Value> DevShopRules::answer(const DevCall& call) {
    if (!call.role) return std::nullopt;
    switch (call.cmdId) {
        case 100007: return buyAndUse(call.fields, *call.role);
        case 100008: return buyGoods(call.fields, *call.role);
        default: return std::nullopt;
    }
}

Value DevShopRules::buyGoods(const Value& request, DevRole& role) {
    const Value row = _tables.byId("ShopConfig", request["id"].asInt());
    const int64_t num = request["num"].asInt();
    if (row.isNull() || !request["num"].isInteger() || num < 1 || num > MAX_GOODS)
        return refused(BAD_REQUEST);
    // A row of 10 gold holding 5 items, bought 3 times, costs 30 and adds 15 items; a row without
    // a num counts as 1 item.
    const int64_t cost = row["goldprice"].asInt() * num;
    if (role.attr(GOLD) < cost) return refused(GOLD_SHORT);
    role.setAttr(GOLD, role.attr(GOLD) - cost);
    const int item = row["itemID"].asInt32();
    role.setItem(item, role.item(item) + num * row["num"].asInt(1));
    return Value::map({{"rs", 0}});
}

Value DevShopRules::buyAndUse(const Value& request, DevRole& role) {
    const Value row = _tables.byId("FillListConfig", request["id"].asInt());
    if (row.isNull()) return refused(BAD_REQUEST);
    const int64_t item = row["itemID"].asInt();
    // Asked before the payment, since applyEffect runs when the gold is already gone.
    if (!DevItemRules::hasEffect(_tables, item)) return refused(NO_EFFECT);
    const int64_t price = row["price"].asInt();
    if (role.attr(GOLD) < price) return refused(GOLD_SHORT);
    role.setAttr(GOLD, role.attr(GOLD) - price);
    DevItemRules::applyEffect(_tables, role, item, 1);
    return Value::map({{"rs", 0}});
}

}  // namespace testsupport
