// The building rules of ResFunBuildProxy: upgrade or build, cancel, speed-up,
// demolish and build queues.
#include <algorithm>

#include "game/manager/ConfigDataManager.h"
#include "server/define/ActorDefine.h"
#include "server/define/ErrorCodeDefine.h"
#include "server/define/PlayerPowerDefine.h"
#include "server/define/ResFunBuildDefine.h"
#include "server/define/TimerDefine.h"
#include "server/proxy/GameProxy.h"
#include "server/proxy/ItemProxy.h"
#include "server/proxy/PlayerProxy.h"
#include "server/proxy/ResFunBuildProxy.h"
#include "server/proxy/RewardProxy.h"
#include "server/proxy/SoldierProxy.h"
#include "server/proxy/SystemProxy.h"
#include "server/proxy/TechnologyProxy.h"
#include "server/proxy/TimerdbProxy.h"
#include "server/proxy/VipProxy.h"
#include "server/utils/ServerUtils.h"

namespace server {

namespace D = ResFunBuildDefine;
namespace E = ErrorCodeDefine;
namespace P = PlayerPowerDefine;
using engine::Value;

namespace {
// 70 % of an amount, rounded down: the model counts in whole units.
int64_t refund(int64_t amount) {
    // Multiplying before dividing keeps the fraction until the end: 33 gives 2310 / 100 = 23,
    // while dividing first would give 0.
    return amount * D::CANCEL_LEVEL_RETURN / 100;
}
}  // namespace

// Builds on an empty plot or upgrades what stands there. All refusals come before the first
// change, so a refused call and a dry run leave building, attributes and timers as they were.
// spent collects the attributes charged and stays untouched when gold pays.
int ResFunBuildProxy::buildingLevelUp(int type, int index, int payKind, std::vector<int>& spent,
                                      bool dryRun) {
    ResFunBuilding* b = getResFunBuildingByIndexSmallType(type, index);
    // An empty field plot has type 0, so the search by the wanted type misses it and the plot is
    // taken by its index instead.
    if (!b) b = getResFunBuildingByIndexBigType(D::BUILDE_TYPE_RESOUCE, index);
    if (!b) return E::M100001_1;
    // The search by index may also land on a plot that holds another type; that one must not be
    // overwritten.
    if (b->smallType != 0 && b->smallType != type) return E::M100001_11;
    const int64_t trigger = gameProxy().triggerTime();
    // An upgrade whose end equals the trigger time counts as finished, the same boundary the
    // cancel and speed-up rules use.
    if (trigger < b->nextLevelTime) return E::M100001_2;
    auto& timers = gameProxy().get<TimerdbProxy>();
    if (timers.getBuildLevelNum() <= 0) return E::M100001_6;
    if (!getResFunBuildStateByIndex(type, index)) return E::M100001_9;
    if (!isCanBuildType(type, index)) return E::M100001_10;
    // The row of the present level holds the price of leaving it: going from 3 to 4 is paid from
    // row 3, and row 4 has to exist or the building is at its top.
    game::ConfigRow cost = levelRow(type, b->level);
    if (!levelRow(type, b->level + 1)) return E::M100001_3;
    if (commandCentreLevel() < cost.getInt("commandlv")) return E::M100001_5;
    auto& player = gameProxy().get<PlayerProxy>();
    const Value need = ServerUtils::jsonList(cost, "need");
    if (payKind == PAY_RESOURCES) {
        // The whole list is tested before anything is taken; charging in this loop would leave the
        // first resources spent when a later one falls short.
        for (const Value& entry : need.items()) {
            if (entry[1].asInt() > player.getPowerValue(entry[0].asInt32())) return E::M100001_4;
        }
    } else if (player.getPowerValue(P::POWER_gold) < cost.getInt("gold")) {
        return E::M100001_8;
    }
    if (dryRun) return 0;
    if (payKind == PAY_RESOURCES) {
        for (const Value& entry : need.items()) {
            player.reducePowerValue(entry[0].asInt32(), entry[1].asInt());
            spent.push_back(entry[0].asInt32());
        }
    } else {
        player.reducePowerValue(P::POWER_gold, cost.getInt("gold"));
    }
    // Turns an empty plot into the building. From here on it is found by type and index, which
    // cancelling, speeding up and finishing rely on.
    b->smallType = type;
    const int64_t duration =
        ServerUtils::reducedTime(cost.getInt("time"), player.getPowerValue(P::NOR_POWER_buildspeedrate));
    // The same end goes into the building and into the timer. Both have to agree, since the rules
    // test the building's copy; speedBuildLevelup likewise writes the two together.
    const int64_t end = trigger + duration;
    b->nextLevelTime = end;
    timers.addTimer(TimerDefine::BUILDING_LEVEL_UP, 0, duration, TimerDefine::TIMER_REFRESH_NONE, type, index);
    timers.setLastOperationTime(TimerDefine::BUILDING_LEVEL_UP, type, index, end);
    // Remembered for a cancel, which refunds resources only if resources paid.
    _payKinds[{type, index}] = payKind;
    return 0;
}

int64_t ResFunBuildProxy::speedCost(int64_t seconds) {
    // One gold for each started minute: 1 and 60 seconds cost 1, 61 seconds cost 2, and nothing is
    // charged when no time is left.
    return seconds <= 0 ? 0 : (seconds + 59) / 60;
}

int ResFunBuildProxy::cancelLevelCreate(int type, int index, int order, PlayerReward& reward) {
    // Order -1 stands for the upgrade of the building itself, any other value for one of its
    // production orders.
    return order == -1 ? cancelBuildLevelUp(type, index) : cancelCreate(type, index, order, reward);
}

int ResFunBuildProxy::cancelBuildLevelUp(int type, int index) {
    ResFunBuilding* b = getResFunBuildingByIndexSmallType(type, index);
    if (!b) return E::M100003_1;
    const int64_t trigger = gameProxy().triggerTime();
    // Without this test a finished upgrade could still be cancelled for its refund.
    if (trigger >= b->nextLevelTime) return E::M100003_2;
    auto paid = _payKinds.find({type, index});
    // An upgrade the role data brought has no known pay kind: its resources are given back.
    if (paid == _payKinds.end() || paid->second == PAY_RESOURCES) {
        const char* table = isResouceType(type) ? "BuildResourceConfig" : "BuildFunctionConfig";
        // The level does not rise until the upgrade ends, so the present level still names the row
        // that was paid from.
        game::ConfigRow cost = gameProxy().config().getInfoFindByTwoKey(table, "type", type, "lv", b->level);
        auto& player = gameProxy().get<PlayerProxy>();
        for (const Value& entry : ServerUtils::jsonList(cost, "need").items()) {
            player.addPowerValue(entry[0].asInt32(), refund(entry[1].asInt()));
        }
    }
    // Erasing the end iterator is undefined, hence the test. The entry must not be erased earlier,
    // as its kind is read above.
    if (paid != _payKinds.end()) _payKinds.erase(paid);
    gameProxy().get<TimerdbProxy>().delTimer(TimerDefine::BUILDING_LEVEL_UP, type, index);
    // Moving the end to the trigger time marks the building as idle, so a new upgrade is no longer
    // refused as running.
    b->nextLevelTime = trigger;
    return 0;
}

// Resources and research costs come back at 70 %, items and soldiers in full. The refund is worked
// out while the timer still exists, because the timer supplies the product and the number of
// units.
int ResFunBuildProxy::cancelCreate(int type, int index, int order, PlayerReward& reward) {
    if (!find(type, index)) return E::M100003_1;
    auto& timers = gameProxy().get<TimerdbProxy>();
    // Has to be read before the timer is deleted; the same value is handed to
    // modifyBuildFinishTime at the end.
    const int64_t remaining = timers.getLastOperationTime(TimerDefine::BUILD_CREATE, index, order) -
                              gameProxy().triggerTime();
    if (remaining <= 0) return E::M100003_2;
    const Timerdb* t = timers.getTimerByType(TimerDefine::BUILD_CREATE, index, order);
    const int64_t units = t->num;
    const int product = static_cast<int>(t->attr1);
    auto& config = gameProxy().config();
    auto& player = gameProxy().get<PlayerProxy>();
    auto giveBackAttributes = [&](const Value& need, int64_t times) {
        for (const Value& entry : need.items()) {
            // The total is rounded once, not per unit: 3 units at 5 make 15 and return 10, where
            // rounding each unit would return 9.
            player.addPowerValue(entry[0].asInt32(), refund(times * entry[1].asInt()));
        }
    };
    if (type == D::BUILDE_TYPE_TANK) {
        game::ConfigRow row = config.getConfigById("ArmProductConfig", product);
        giveBackAttributes(ServerUtils::jsonList(row, "need"), units);
        // The order took its items once, whatever the units.
        auto& items = gameProxy().get<ItemProxy>();
        for (const Value& entry : ServerUtils::jsonList(row, "itemneed").items()) {
            const ServerUtils::ItemNeed need = ServerUtils::itemNeed(entry);
            items.addItem(need.item, need.count);
            RewardProxy::addItemToReward(reward, need.item, need.count);
        }
    } else if (type == D::BUILDE_TYPE_SCIENCE) {
        // The cost row is looked up by the level the technology has now.
        const int level = gameProxy().get<TechnologyProxy>().getTechnologyLevelByType(product);
        game::ConfigRow row =
            config.getInfoFindByTwoKey("ScienceLvConfig", "scienceType", product, "level", level);
        // A research took its cost once, whatever the units.
        for (const Value& entry : ServerUtils::jsonList(row, "need").items()) {
            // Entries of this table carry the attribute in second place and the amount in third,
            // unlike the pairs of the other need lists.
            player.addPowerValue(entry[1].asInt32(), refund(entry[2].asInt()));
        }
    } else if (type == D::BUILDE_TYPE_RREFIT) {
        game::ConfigRow row = config.getConfigById("ArmRemouldConfig", product);
        giveBackAttributes(ServerUtils::jsonList(row, "need"), units);
        auto& soldiers = gameProxy().get<SoldierProxy>();
        for (const Value& entry : ServerUtils::jsonList(row, "tankneed").items()) {
            const int soldier = entry[0].asInt32();
            // Soldiers were given up per unit, so they are multiplied by the units: 10 units at 2
            // soldiers return 20.
            soldiers.addSoldierNum(soldier, units * entry[1].asInt());
            RewardProxy::addSoldierToReward(reward, soldier, units * entry[1].asInt());
        }
    }
    timers.delTimer(TimerDefine::BUILD_CREATE, index, order);
    timers.modifyBuildFinishTime(index, remaining, order);
    return 0;
}

// The success values differ by path: an upgrade answers 1 when it finished and 0 when it was
// shortened, while a production order answers 0 in both cases.
int ResFunBuildProxy::buildSpeed(int type, int index, int order, int useType, PlayerReward& reward) {
    return order == -1 ? speedBuildLevelup(type, index, useType, reward)
                       : speedProduct(type, index, order, useType, reward);
}

// Both paths meet at the same reduction: a missing item is bought and added first, then used like
// one already held. Refusals come before gold or items change, so a caller may return them as they
// are.
int ResFunBuildProxy::useSpeedItem(int item, PlayerReward& reward) {
    auto& items = gameProxy().get<ItemProxy>();
    if (items.getItemNum(item) <= 0) {
        // Item 0 means that no item was named; the empty row sends it to the refusal for an item
        // the shop does not sell.
        game::ConfigRow shop = item == 0 ? game::ConfigRow()
                                         : gameProxy().config().getInfoFindByOneKey("ShopConfig", "itemID", item);
        if (!shop) return E::M100004_5;
        auto& player = gameProxy().get<PlayerProxy>();
        if (player.getPowerValue(P::POWER_gold) < shop.getInt("goldprice")) return E::M100004_7;
        player.reducePowerValue(P::POWER_gold, shop.getInt("goldprice"));
        items.addItem(item, 1);
    }
    items.reduceItemNum(item, 1);
    RewardProxy::addItemToReward(reward, item, 1);
    return 0;
}

int64_t ResFunBuildProxy::itemSpeedSeconds(int item) const {
    game::ConfigRow row = gameProxy().config().getConfigById("ItemConfig", item);
    // The effect is counted in minutes and the end times in seconds: an effect of 15 gives 900.
    return 60 * ServerUtils::firstNumber(row.getJson("effect"));
}

// Kind 1 pays gold for all the time left and finishes at once; the item kinds take off a fixed
// time and finish the upgrade only if that covers the rest.
int ResFunBuildProxy::speedBuildLevelup(int type, int index, int useType, PlayerReward& reward) {
    ResFunBuilding* b = getResFunBuildingByIndexSmallType(type, index);
    if (!b) return E::M100004_1;
    const int64_t trigger = gameProxy().triggerTime();
    if (trigger >= b->nextLevelTime) return E::M100004_2;
    auto& system = gameProxy().get<SystemProxy>();
    if (useType == 1) {
        // The price follows the time left at this moment: 125 seconds cost 3 gold.
        const int64_t cost = speedCost(b->nextLevelTime - trigger);
        auto& player = gameProxy().get<PlayerProxy>();
        if (player.getPowerValue(P::POWER_gold) < cost) return E::M100004_3;
        player.reducePowerValue(P::POWER_gold, cost);
        system.doBuildingLevelUp(type, index);
        // Sets the end through a new lookup, so the pointer b is not used after SystemProxy has
        // run. With the end at the trigger time the building counts as idle.
        setFinishLevelTime(type, index, trigger);
        return 1;
    }
    // Only the kinds 2 to 4 name an upgrade speed-up item.
    const bool named = useType >= 2 && useType - 2 < static_cast<int>(D::SPEEDBUILDLEVELUP.size());
    if (!named) return E::M100004_5;
    // Kind 2 is the first item of the list. The range has to be tested before this, since the
    // subscript itself checks nothing.
    const int item = D::SPEEDBUILDLEVELUP[static_cast<std::size_t>(useType - 2)];
    if (int refused = useSpeedItem(item, reward)) return refused;
    // The end may fall before the trigger time: with 300 seconds left, an item of 900 puts it 600
    // in the past, and the upgrade is then finished below.
    const int64_t end = b->nextLevelTime - itemSpeedSeconds(item);
    b->nextLevelTime = end;
    gameProxy().get<TimerdbProxy>().setLastOperationTime(TimerDefine::BUILDING_LEVEL_UP, type, index, end);
    if (trigger >= end) {
        system.doBuildingLevelUp(type, index);
        return 1;
    }
    return 0;
}

// Works on the order's timer rather than on the building, whose own end concerns upgrades and
// stays as it is.
int ResFunBuildProxy::speedProduct(int type, int index, int order, int useType, PlayerReward& reward) {
    if (!find(type, index)) return E::M100004_1;
    auto& timers = gameProxy().get<TimerdbProxy>();
    const int64_t remaining = timers.getLastOperationTime(TimerDefine::BUILD_CREATE, index, order) -
                              gameProxy().triggerTime();
    if (remaining <= 0) return E::M100004_8;
    int64_t seconds = remaining;
    if (useType == 1) {
        auto& player = gameProxy().get<PlayerProxy>();
        const int64_t cost = speedCost(remaining);
        if (player.getPowerValue(P::POWER_gold) < cost) return E::M100004_3;
        player.reducePowerValue(P::POWER_gold, cost);
    } else {
        // A kind past the type's item list, or below 2, names no item.
        const int item = getSpeedLevelNeedItem(type, useType - 1);
        if (int refused = useSpeedItem(item, reward)) return refused;
        // Capped at the time left, so an item of 900 seconds on an order with 300 left takes off
        // 300. Gold takes off the whole remainder, set above.
        seconds = std::min(itemSpeedSeconds(item), remaining);
    }
    timers.modifyBuildFinishTime(index, seconds, order);
    std::vector<TimerEntry> finished;
    // An order that this brought to its end is settled at once, with its gains going into reward.
    // The list of finished entries is local and does not reach the caller.
    timers.checkBuildCreate(finished, reward);
    return 0;
}

// Empties the plot but keeps its record, with big type and index, so buildingLevelUp can find it
// again by index. Nothing is refunded, and a running upgrade loses its timer and pay kind with the
// building.
int ResFunBuildProxy::dropBuilding(int type, int index) {
    ResFunBuilding* b = getResFunBuildingByIndexSmallType(type, index);
    if (!b) return E::M100005_1;
    if (!isCanRemove(type)) return E::M100005_2;
    gameProxy().get<TimerdbProxy>().delTimer(TimerDefine::BUILDING_LEVEL_UP, type, index);
    _payKinds.erase({type, index});
    b->level = 0;
    b->smallType = 0;
    // An upgrade end still ahead would otherwise block building on the emptied plot.
    b->nextLevelTime = gameProxy().triggerTime();
    return 0;
}

int64_t ResFunBuildProxy::buyBuildSizePrice() const {
    const int64_t queues = gameProxy().get<PlayerProxy>().getPowerValue(P::POWER_buildsize);
    // The price grows by one step with each queue bought: at the base number of queues it is one
    // step, with one more it is two.
    return (queues - D::MIN_BUILD_SIZE + 1) * D::MIN_BUY_BUILD_GOlD;
}

// Compares three numbers: current is what the role's VIP level allows, top what the highest level
// allows, and queues what the role has. With current 3 and top 5, a role with 2 queues gets the
// price, with 3 the answer 2, and with 5 the answer 1.
int64_t ResFunBuildProxy::askBuyBuildSize() {
    auto& vip = gameProxy().get<VipProxy>();
    auto& player = gameProxy().get<PlayerProxy>();
    const int64_t current = vip.getVipNum(ActorDefine::VIP_BULIDQUEUE);
    game::ConfigRow topRow =
        gameProxy().config().getInfoFindByOneKey("VipDataConfig", "level", vip.getMaxVIPLv());
    const int64_t top = topRow ? topRow.getInt(ActorDefine::VIP_BULIDQUEUE) : 0;
    const int64_t queues = player.getPowerValue(P::POWER_buildsize);
    // Below the two base queues no price is positive: refuse rather than
    // answer 0 (success) or a negative code.
    if (current - D::MIN_BUILD_SIZE <= 0 || queues < D::MIN_BUILD_SIZE) return 2;
    // Comes before the test of the present level, so a role that holds all queues hears 1 and not
    // 2, which stands for a limit of its own level.
    if (top <= queues) return 1;
    if (current <= queues && current < top) return 2;
    const int64_t price = buyBuildSizePrice();
    if (player.getPowerValue(P::POWER_gold) < price) return 3;
    return price;
}

int64_t ResFunBuildProxy::buyBuildSize() {
    const int64_t asked = askBuyBuildSize();
    // The answer is the price only when every test passed, gold against the price included.
    if (asked <= 3) return asked;
    auto& player = gameProxy().get<PlayerProxy>();
    player.setPowerValue(P::POWER_buildsize, player.getPowerValue(P::POWER_buildsize) + 1);
    // The price was fixed before the count went up. Asking for it again here would charge one step
    // more.
    player.reducePowerValue(P::POWER_gold, asked);
    return 0;
}

}  // namespace server
