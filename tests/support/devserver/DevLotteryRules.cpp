/*
 * Routes the module's commands and carries out the equipment draws. Each answer first settles the
 * role's lottery and treasure states, so that rests which ended meanwhile count as free turns
 * before a command looks at them. A draw checks the request, the storage room and the gold before
 * it changes anything, then pays, picks the items one by one and reports the lottery as it stands
 * afterwards. The picks come from the role's own generator, so the order of the random calls is
 * part of the result.
 */
#include "support/devserver/DevLotteryRules.h"

#include <utility>
#include <vector>

#include "support/devserver/DevGenerals.h"
#include "support/devserver/DevLottery.h"
#include "support/devserver/DevRole.h"
#include "support/devserver/DevTables.h"
#include "support/devserver/DevTreasure.h"
#include "support/devserver/DevWorld.h"

namespace testsupport {
namespace {

using engine::Value;

constexpr int GOLD = 206, CAPACITY = 119;

// {quality, weight} of each kind's draw, and of the sure one.
using Odds = std::vector<std::pair<int64_t, int>>;
// Indexed by kind - 1. Each row's weights add up to 100, so they read as percentages, though
// drawOne sums them and would take other totals.
const Odds KIND_ODDS[DevLottery::KINDS] = {
    {{1, 70}, {2, 30}},
    {{2, 60}, {3, 40}},
    {{3, 70}, {4, 25}, {5, 5}},
};
const Odds SURE_ODDS = {{4, 80}, {5, 20}};

Value refused(int rs) { return Value::map({{"rs", rs}}); }

// Only items at position 0 take up storage room; the others are left out of the count.
int64_t stored(const DevGenerals& generals) {
    int64_t count = 0;
    for (const auto& [id, item] : generals.items()) count += item["position"].asInt() == 0;
    return count;
}

}  // namespace

DevLotteryRules::DevLotteryRules(DevTables& tables, DevWorld& world) : _tables(tables), _world(world) {
    // The histories belong to the world, not to a role, and must be registered before answer
    // fetches them.
    _world.states().add<DevTreasureHistories>();
}

void DevLotteryRules::newRole(DevRole& role, double now) {
    role.states().add<DevLottery>(static_cast<uint64_t>(role.number()), now);
    role.states().add<DevTreasure>(static_cast<uint64_t>(role.number()), now);
}

std::optional<Value> DevLotteryRules::answer(const DevCall& call) {
    if (!call.role) return std::nullopt;
    DevRole& role = *call.role;
    DevLottery& lottery = role.state<DevLottery>();
    lottery.settle(call.now);
    role.state<DevTreasure>().settle(call.now);
    const DevTreasureHistories& histories = _world.states().get<DevTreasureHistories>();
    switch (call.cmdId) {
        case 150000:
            return Value::map({{"rs", 0},
                               {"histories", histories.list(1)},
                               {"itemCount", role.item(ticketOf(_tables, 1))},
                               {"equipLotterInfos", lottery.infos(call.now)}});
        case 150001:
            // The same command serves two requests: with a type it draws, without one it reads the
            // second hunt's history.
            if (!call.fields.has("type"))
                return Value::map(
                    {{"rs", 0}, {"histories", histories.list(2)}, {"itemCount", role.item(ticketOf(_tables, 2))}});
            return draw(call, role);
        case 150002: return hunt(call, role);
        case 150003: return buy(call, role);
        default: return hero(call, role);
    }
}

Value DevLotteryRules::draw(const DevCall& call, DevRole& role) {
    const int64_t type = call.fields["type"].asInt();
    if (type < 1 || type > MULTI_DRAW) return refused(BAD_REQUEST);
    const int kind = type == MULTI_DRAW ? DevLottery::KINDS : static_cast<int>(type);
    const int64_t count = type == MULTI_DRAW ? MULTI_COUNT : 1;
    DevLottery& lottery = role.state<DevLottery>();
    DevGenerals& generals = role.state<DevGenerals>();
    // The multi draw leaves a free draw of kind 3 untouched and costs 100 * 9 = 900 gold.
    const bool free = type != MULTI_DRAW && lottery.freeTimes(kind) > 0;
    const int64_t price = free ? 0 : DevLottery::COSTS[kind - 1] * count;
    // The whole draw has to fit: with a capacity of 100 and 92 items stored, a single draw passes
    // and the nine-fold one is refused. This and the gold check come before the payment, so a
    // refusal costs nothing.
    if (role.attr(CAPACITY) - stored(generals) < count) return refused(STORAGE_FULL);
    if (role.attr(GOLD) < price) return refused(GOLD_SHORT);

    if (free) {
        lottery.useFree(kind, call.now);
    } else {
        role.setAttr(GOLD, role.attr(GOLD) - price);
    }
    Value equips = Value::list();
    for (int64_t i = 0; i < count; ++i) {
        // The kind is tested first, so draws of kinds 1 and 2 do not move the countdown.
        const bool sure = kind == DevLottery::KINDS && lottery.countTowardsSure();
        const int64_t typeId = drawOne(kind, sure, lottery);
        generals.addItem(typeId);
        equips.push(typeId);
    }
    generals.tell(role);
    return Value::map(
        {{"rs", 0}, {"type", type}, {"equips", equips}, {"equipLotterInfos", lottery.infos(call.now)}});
}

int64_t DevLotteryRules::drawOne(int kind, bool sure, DevLottery& lottery) {
    const Odds& odds = sure ? SURE_ODDS : KIND_ODDS[kind - 1];
    int total = 0;
    for (const auto& [quality, weight] : odds) total += weight;
    // The roll walks down the weights. For kind 3 a roll of 72 passes the first entry (72 - 70 =
    // 2), and 2 is below 25, so the quality is 4.
    int roll = std::uniform_int_distribution<int>(0, total - 1)(lottery.draws());
    int64_t quality = odds.back().first;
    for (const auto& [q, weight] : odds) {
        if (roll < weight) {
            quality = q;
            break;
        }
        roll -= weight;
    }
    // A lucky ordinary draw restarts the countdown too, even in the middle of a multi draw, whose
    // remaining items then count from 10 again.
    if (kind == DevLottery::KINDS && quality >= DevLottery::TOP_QUALITY) lottery.resetSure();
    // Equipment only: the experience tickets belong to no part.
    std::vector<int64_t> pool;
    for (const Value& row : _tables.rows("WarriorsConfig")) {
        if (row["quality"].asInt() == quality && row["partId"].asInt() != 0) pool.push_back(row["ID"].asInt());
    }
    if (pool.empty()) return 0;
    return pool[std::uniform_int_distribution<std::size_t>(0, pool.size() - 1)(lottery.draws())];
}

}  // namespace testsupport
