/*
 * Answers the counsellor commands by moving copies in and out of the role's DevCounsellors and
 * paying with its attributes and items. answer() picks the method and then calls tell() once, so
 * the counsellor changes of one request go out together. The methods that spend check first, then
 * pay, then take and add copies; payStones is both the last check and the payment, so it has to
 * run before the first take(). Random choices use the generator kept in DevCounsellors.
 */
#include "support/devserver/DevConsigliereRules.h"

#include <algorithm>
#include <random>
#include <utility>
#include <vector>

#include "support/devserver/DevCounsellors.h"
#include "support/devserver/DevRole.h"
#include "support/devserver/DevTables.h"

namespace testsupport {
namespace {

using engine::Value;

constexpr int TAEL = 201, GOLD = 206;
constexpr int64_t TOP_ADVANCED = 4;

// {quality, weight} of a draw of each type.
using Odds = std::vector<std::pair<int64_t, int>>;
// Indexed by the request's type minus one. The weights of each row add up to 100, so a gold draw
// gives quality 3 in 15 of 100 cases, while a tael draw never does.
const Odds DRAW_ODDS[2] = {{{1, 50}, {2, 35}, {3, 15}}, {{1, 80}, {2, 20}}};

int64_t quality(DevTables& tables, int64_t typeId) {
    return tables.byId("CounsellorConfig", typeId)["quality"].asInt();
}

}  // namespace

const std::map<int64_t, int64_t> DevConsigliereRules::ITEM_GOLD = {
    {4012, 9}, {4013, 28}, {4024, 12}, {4025, 999}};

void DevConsigliereRules::newRole(DevRole& role, double /*now*/) {
    role.states().add<DevCounsellors>(_tables, DevRole::newRoleData(), static_cast<uint64_t>(role.number()));
}

std::optional<Value> DevConsigliereRules::answer(const DevCall& call) {
    if (!call.role) return std::nullopt;
    DevRole& role = *call.role;
    DevCounsellors& counsellors = role.state<DevCounsellors>();
    Value reply;
    switch (call.cmdId) {
        case 260000:
            return Value::map({{"rs", 0}, {"adviserinfo", counsellors.adviserinfo()}});
        case 260001: {
            int64_t won = 0;
            const int rs = advance(call.fields, role, won);
            reply = Value::map({{"rs", rs}});
            if (rs == 0) reply.set("newid", won);
            break;
        }
        case 260002: reply = Value::map({{"rs", upgrade(call.fields, role)}}); break;
        case 260003: reply = Value::map({{"rs", resolve(call.fields, role)}}); break;
        case 260005: reply = recruit(call.fields, role); break;
        case 260006: {
            Value won = Value::list();
            const int rs = oneKey(call.fields, role, won);
            reply = Value::map({{"rs", rs}});
            if (rs == 0) reply.set("newids", won);
            break;
        }
        default: return std::nullopt;
    }
    counsellors.tell(role);
    return reply;
}

int64_t DevConsigliereRules::pick(int64_t wanted, DevCounsellors& counsellors) {
    std::vector<int64_t> types;
    // Only level 1 rows qualify: a higher grade is reached through upgrade(), not won by a draw.
    for (const Value& row : _tables.rows("CounsellorConfig")) {
        if (row["quality"].asInt() == wanted && row["level"].asInt() == 1) types.push_back(row["ID"].asInt());
    }
    if (types.empty()) return 0;
    std::uniform_int_distribution<std::size_t> which(0, types.size() - 1);
    return types[which(counsellors.draws())];
}

Value DevConsigliereRules::recruit(const Value& request, DevRole& role) {
    DevCounsellors& counsellors = role.state<DevCounsellors>();
    const int64_t type = request["type"].asInt();
    const int64_t count = request["num"].asInt();
    if ((type != 1 && type != 2) || (count != 1 && count != 5)) return Value::map({{"rs", BAD_REQUEST}});
    const int paidIn = type == 1 ? GOLD : TAEL;
    // The gold price depends on the draws already counted, so it is read before countGoldDraws;
    // counting before the reply is built makes costInfos show the next prices.
    const int64_t price = type == 1 ? counsellors.goldPrice(count)
                                    : (count == 1 ? DevCounsellors::TAEL_ONCE : DevCounsellors::TAEL_FIVE);
    if (role.attr(paidIn) < price) return Value::map({{"rs", PAY_SHORT}});
    role.setAttr(paidIn, role.attr(paidIn) - price);
    if (type == 1) counsellors.countGoldDraws(count);
    const Odds& odds = DRAW_ODDS[type - 1];
    std::vector<int> weights;
    for (const auto& [q, weight] : odds) weights.push_back(weight);
    // Gives an index, not a quality, so the weights must stay in the order of odds. Each
    // counsellor takes a quality draw and then a type draw from the same generator.
    std::discrete_distribution<std::size_t> byQuality(weights.begin(), weights.end());
    Value drawn = Value::list();
    for (int64_t i = 0; i < count; ++i) {
        const int64_t typeId = pick(odds[byQuality(counsellors.draws())].first, counsellors);
        counsellors.add(typeId, 1);
        drawn.push(typeId);
    }
    return Value::map({{"rs", 0}, {"type", type}, {"getids", drawn}, {"costInfos", counsellors.costInfos()}});
}

int DevConsigliereRules::payStones(int64_t tab, int64_t advances, DevRole& role) {
    int64_t stones = 0;
    for (const Value& triple : DevTables::json(_tables.byId("CounsellorAdcostConfig", tab)["need"]).items()) {
        if (triple[1].asInt() == STONE) stones += triple[2].asInt() * advances;
    }
    const int64_t held = role.item(static_cast<int>(STONE));
    // Needing 20 with 14 held, the 6 stones short cost 6 * 15 = 90 gold and none remain. With 25
    // held no gold is asked and 5 remain. The gold is checked before either is touched, so callers
    // can pass the refusal on as it is.
    const int64_t gold = std::max<int64_t>(0, stones - held) * STONE_GOLD;
    if (role.attr(GOLD) < gold) return PAY_SHORT;
    if (gold > 0) role.setAttr(GOLD, role.attr(GOLD) - gold);
    role.setItem(static_cast<int>(STONE), std::max<int64_t>(0, held - stones));
    return 0;
}

int DevConsigliereRules::advance(const Value& request, DevRole& role, int64_t& won) {
    DevCounsellors& counsellors = role.state<DevCounsellors>();
    const int64_t tab = request["quilty"].asInt();
    const Value chosen = request["typeIds"];
    if (tab < 1 || tab > TOP_ADVANCED || static_cast<int64_t>(chosen.size()) != ADVANCE_COPIES)
        return BAD_REQUEST;
    // The request may name one type several times, so copies are counted per type first. For types
    // 7, 7, 7, 8, 8, 9 type 7 needs three free copies; checked one entry at a time, a single copy
    // would pass.
    std::map<int64_t, int64_t> copies;
    for (const Value& typeId : chosen.items()) ++copies[typeId.asInt()];
    for (const auto& [typeId, count] : copies) {
        if (quality(_tables, typeId) != tab) return BAD_REQUEST;
        if (counsellors.freeCopies(typeId) < count) return TOO_FEW_COPIES;
    }
    if (const int rs = payStones(tab, 1, role)) return rs;
    for (const auto& [typeId, count] : copies) counsellors.take(typeId, count);
    won = pick(tab + 1, counsellors);
    counsellors.add(won, 1);
    return 0;
}

int DevConsigliereRules::oneKey(const Value& request, DevRole& role, Value& won) {
    DevCounsellors& counsellors = role.state<DevCounsellors>();
    const int64_t tab = request["quilty"].asInt();
    if (tab < 1 || tab > TOP_ADVANCED) return BAD_REQUEST;
    std::vector<std::pair<int64_t, int64_t>> free;  // typeId, free copies, lowest type first
    int64_t total = 0;
    // types() gives a sorted set, and that order decides which copies are spent first.
    for (int64_t typeId : counsellors.types()) {
        if (quality(_tables, typeId) != tab || counsellors.freeCopies(typeId) <= 0) continue;
        free.emplace_back(typeId, counsellors.freeCopies(typeId));
        total += counsellors.freeCopies(typeId);
    }
    // The division drops the remainder: 5, 4 and 5 free copies make 14, enough for 2 advances. The
    // loop below then spends 12 as 5, 4 and 3, which leaves 2 copies of the last type.
    const int64_t advances = total / ADVANCE_COPIES;
    if (advances == 0) return TOO_FEW_COPIES;
    if (const int rs = payStones(tab, advances, role)) return rs;
    int64_t spend = advances * ADVANCE_COPIES;
    for (const auto& [typeId, count] : free) {
        const int64_t taken = std::min(count, spend);
        counsellors.take(typeId, taken);
        spend -= taken;
    }
    for (int64_t i = 0; i < advances; ++i) {
        const int64_t typeId = pick(tab + 1, counsellors);
        counsellors.add(typeId, 1);
        won.push(typeId);
    }
    return 0;
}

int DevConsigliereRules::upgrade(const Value& request, DevRole& role) {
    DevCounsellors& counsellors = role.state<DevCounsellors>();
    const int64_t typeId = request["typeId"].asInt();
    const Value step = _tables.find("CounsellorLvConfig", {{"oriID", typeId}});
    if (step.isNull()) return BAD_REQUEST;
    if (counsellors.freeCopies(typeId) <= 0) return TOO_FEW_COPIES;
    // Collected first and applied after the gold check, since a later item of the step may still
    // refuse the whole upgrade.
    std::vector<std::pair<int, int64_t>> spent;  // item, count held after
    int64_t gold = 0;
    for (const Value& triple : DevTables::json(step["itemneed"]).items()) {
        const int item = static_cast<int>(triple[1].asInt());
        const int64_t need = triple[2].asInt(), held = role.item(item);
        if (held < need) {
            const auto price = ITEM_GOLD.find(item);
            // A shortage can be bought only if the step allows it and the item has a price.
            // Needing 10 of item 4013 with 7 held adds 3 * 28 = 84 gold and leaves 0.
            if (step["goldlevelup"].asInt() != 1 || price == ITEM_GOLD.end()) return TOO_FEW_ITEMS;
            gold += (need - held) * price->second;
        }
        spent.emplace_back(item, std::max<int64_t>(0, held - need));
    }
    if (role.attr(GOLD) < gold) return PAY_SHORT;
    if (gold > 0) role.setAttr(GOLD, role.attr(GOLD) - gold);
    for (const auto& [item, left] : spent) role.setItem(item, left);
    // Each grade is a type of its own, so raising a copy means one less of typeId and one more of
    // the step's target.
    counsellors.take(typeId, 1);
    counsellors.add(step["targetID"].asInt(), 1);
    return 0;
}

int DevConsigliereRules::resolve(const Value& request, DevRole& role) {
    DevCounsellors& counsellors = role.state<DevCounsellors>();
    const int64_t type = request["type"].asInt();
    const Value typeIds = request["typeids"];
    if ((type != 0 && type != 1) || typeIds.empty() || (type == 1 && typeIds.size() != 1)) return BAD_REQUEST;
    std::map<int64_t, int64_t> copies;
    for (const Value& typeId : typeIds.items()) {
        const int64_t free = counsellors.freeCopies(typeId.asInt());
        // Assigned, not added, so a type named twice is still resolved once. Types without a free
        // copy are passed over, and TOO_FEW_COPIES is the answer only if none has one.
        if (free > 0) copies[typeId.asInt()] = type == 1 ? 1 : free;
    }
    if (copies.empty()) return TOO_FEW_COPIES;
    for (const auto& [typeId, count] : copies) {
        const Value row = _tables.byId("CounsellorConfig", typeId);
        for (const Value& triple : DevTables::json(row["resolve"]).items()) {
            const int item = static_cast<int>(triple[1].asInt());
            // The held count is read anew for each triple, so types that yield the same item add
            // up. A triple's count of 5 with 3 copies gives 15.
            role.setItem(item, role.item(item) + triple[2].asInt() * count);
        }
        counsellors.take(typeId, count);
    }
    return 0;
}

}  // namespace testsupport
