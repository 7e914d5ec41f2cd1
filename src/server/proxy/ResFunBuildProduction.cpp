// The production rules of ResFunBuildProxy (barracks, workshop, drill ground;
// research is the technology model's) and the paid auto-upgrade.
#include <algorithm>

#include "game/manager/ConfigDataManager.h"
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
#include "server/proxy/TechnologyProxy.h"
#include "server/proxy/TimerdbProxy.h"
#include "server/utils/ServerUtils.h"

namespace server {

namespace D = ResFunBuildDefine;
namespace E = ErrorCodeDefine;
namespace P = PlayerPowerDefine;
using engine::Value;

namespace {

// Both limits are allowed values. The check runs before any cost is multiplied by `units`, so zero
// or negative counts cannot turn a cost around.
bool unitsOutOfRange(int64_t units) {
    return units < 1 || units > D::SODIER_CREATE_MAX_NUM;
}

// Whether every [attribute, amount] entry, times `units`, is held.
bool attributesHeld(const PlayerProxy& player, const Value& need, int64_t units) {
    // An entry [5, 50] with 4 units asks for 200 of attribute 5. An empty list counts as held.
    return std::all_of(need.items().begin(), need.items().end(), [&](const Value& entry) {
        return entry[1].asInt() * units <= player.getPowerValue(entry[0].asInt32());
    });
}

bool itemsHeld(const ItemProxy& items, const Value& itemneed, int64_t units) {
    return std::all_of(itemneed.items().begin(), itemneed.items().end(), [&](const Value& entry) {
        const ServerUtils::ItemNeed need = ServerUtils::itemNeed(entry);
        return need.count * units <= items.getItemNum(need.item);
    });
}

// reducePowerValue stops at 0 without a word, so attributesHeld must have passed with the same
// list and the same `units`.
void takeAttributes(PlayerProxy& player, const Value& need, int64_t units) {
    for (const Value& entry : need.items()) player.reducePowerValue(entry[0].asInt32(), entry[1].asInt() * units);
}

void takeItems(ItemProxy& items, const Value& itemneed, int64_t units, PlayerReward& reward) {
    for (const Value& entry : itemneed.items()) {
        const ServerUtils::ItemNeed need = ServerUtils::itemNeed(entry);
        // The amount must match what itemsHeld was asked for, because reduceItemNum removes an
        // item that runs short instead of refusing. The amount used is then entered in `reward`,
        // so the caller has one object for everything that changed.
        items.reduceItemNum(need.item, need.count * units);
        RewardProxy::addItemToReward(reward, need.item, need.count * units);
    }
}

}  // namespace

// Passes an order to the rules of its building type and returns their code, 0 meaning accepted.
// The order methods below finish their checks before they take anything, so a refused order costs
// nothing. Other types place no order and return 0.
int ResFunBuildProxy::builderProduction(int type, int index, int product, int64_t units,
                                        PlayerReward& reward) {
    switch (type) {
        case D::BUILDE_TYPE_TANK: return barracksOrder(index, product, units, reward);
        case D::BUILDE_TYPE_SCIENCE:
            return gameProxy().get<TechnologyProxy>().technologyLevelUp(type, index, product, units, reward);
        case D::BUILDE_TYPE_CREATEROOM: return manufacturing(index, product, units, type, reward);
        case D::BUILDE_TYPE_RREFIT: return armsTransformation(index, product, units, type, reward);
        default: return 0;
    }
}

int ResFunBuildProxy::barracksOrder(int index, int product, int64_t units, PlayerReward& reward) {
    if (unitsOutOfRange(units)) return E::M100006_1;
    game::ConfigRow row = gameProxy().config().getConfigById("ArmProductConfig", product);
    if (!row) return E::M100006_8;
    auto& player = gameProxy().get<PlayerProxy>();
    auto& items = gameProxy().get<ItemProxy>();
    const Value need = ServerUtils::jsonList(row, "need");
    const Value itemneed = ServerUtils::jsonList(row, "itemneed");
    // The costs are checked before the queue and the levels, so an order that fails on several
    // counts is reported as short of attributes first.
    if (!attributesHeld(player, need, units)) return E::M100006_2;
    // The barracks takes its items once per order, not per unit.
    if (!itemsHeld(items, itemneed, 1)) return E::M100006_3;
    // `getHadWaitQueue` is the number of orders a plot may hold. With 3 allowed, a plot with 2
    // orders accepts another and one with 3 refuses it.
    if (getHadWaitQueue() <= gameProxy().get<TimerdbProxy>().getCreatingNum(index)) return E::M100006_4;
    if (player.getPowerValue(P::POWER_level) < row.getInt("commanderLv")) return E::M100006_5;
    const Value lvneed = ServerUtils::jsonList(row, "Lvneed");
    // The level that counts is that of the barracks at this index, not the best barracks the
    // player has.
    if (getResFunBuildingLevelBySmallType(D::BUILDE_TYPE_TANK, index) < lvneed[1].asInt()) return E::M100006_6;
    takeAttributes(player, need, units);
    takeItems(items, itemneed, 1, reward);
    // The time of one unit is reduced first and then multiplied: 45 seconds a unit and 10 units
    // make one order of 450 seconds.
    queueOrder(index, product, units, productionTime(D::BUILDE_TYPE_TANK, row.getInt("timeneed")) * units,
               reward);
    return 0;
}

int ResFunBuildProxy::manufacturing(int index, int product, int64_t units, int type, PlayerReward& reward) {
    if (unitsOutOfRange(units)) return E::M100006_7;
    game::ConfigRow row = gameProxy().config().getConfigById("ItemMadeConfig", product);
    if (!row) return E::M100006_8;
    // Here a full queue is reported before missing attributes or items, the other way round from
    // the barracks.
    if (getHadWaitQueue() <= gameProxy().get<TimerdbProxy>().getCreatingNum(index)) return E::M100006_9;
    auto& player = gameProxy().get<PlayerProxy>();
    auto& items = gameProxy().get<ItemProxy>();
    const Value need = ServerUtils::jsonList(row, "need");
    const Value itemneed = ServerUtils::jsonList(row, "itemneed");
    if (!attributesHeld(player, need, units)) return E::M100006_11;
    // Items are needed for each unit here: 3 per unit and 4 units need 12. takeItems below is
    // given the same `units`.
    if (!itemsHeld(items, itemneed, units)) return E::M100006_12;
    takeAttributes(player, need, units);
    takeItems(items, itemneed, units, reward);
    queueOrder(index, product, units, productionTime(type, row.getInt("timeneed")) * units, reward);
    return 0;
}

int ResFunBuildProxy::armsTransformation(int index, int product, int64_t units, int type,
                                         PlayerReward& reward) {
    if (unitsOutOfRange(units)) return E::M100006_13;
    game::ConfigRow row = gameProxy().config().getConfigById("ArmRemouldConfig", product);
    if (!row) return E::M100006_14;
    if (getHadWaitQueue() <= gameProxy().get<TimerdbProxy>().getCreatingNum(index)) return E::M100006_4;
    const Value lvneed = ServerUtils::jsonList(row, "Lvneed");
    // Unlike the barracks rule, this takes the highest level among the buildings of type
    // `lvneed[0]`, whichever plot the order is for.
    if (getMaxLevelByBuildType(lvneed[0].asInt32()) < lvneed[1].asInt()) return E::M100006_27;
    auto& player = gameProxy().get<PlayerProxy>();
    if (player.getPowerValue(P::POWER_level) < row.getInt("commanderLv")) return E::M100006_28;
    auto& soldiers = gameProxy().get<SoldierProxy>();
    // Only the first `tankneed` entry is used, as soldier type and count per unit. An entry [7, 2]
    // with 5 units takes 10 soldiers of type 7.
    const Value source = ServerUtils::jsonList(row, "tankneed")[0];
    const int sourceType = source[0].asInt32();
    const int64_t sourceCount = source[1].asInt() * units;
    if (soldiers.getSoldierNum(sourceType) < sourceCount) return E::M100006_15;
    auto& items = gameProxy().get<ItemProxy>();
    const Value need = ServerUtils::jsonList(row, "need");
    const Value itemneed = ServerUtils::jsonList(row, "itemneed");
    if (!attributesHeld(player, need, units)) return E::M100006_16;
    if (!itemsHeld(items, itemneed, units)) return E::M100006_12;
    // The last check is behind this point. Soldiers, attributes and items are taken, and only then
    // is the order queued.
    soldiers.reduceSoldierNum(sourceType, sourceCount);
    // Enters the soldiers used up in `reward`, as takeItems does with items.
    RewardProxy::addSoldierToReward(reward, sourceType, sourceCount);
    takeAttributes(player, need, units);
    takeItems(items, itemneed, units, reward);
    queueOrder(index, product, units, productionTime(type, row.getInt("timeneed")) * units, reward);
    return 0;
}

int64_t ResFunBuildProxy::productionTime(int type, int64_t seconds) const {
    // The building type picks the attribute that holds its speed bonus, so each kind of building
    // is shortened by its own bonus. An attribute never set gives a bonus of 0.
    const int64_t bonus = gameProxy().get<PlayerProxy>().getPowerValue(getBuildTypeByPower(type));
    return ServerUtils::reducedTime(seconds, bonus);
}

void ResFunBuildProxy::queueOrder(int index, int product, int64_t units, int64_t duration,
                                  PlayerReward& reward) {
    auto& timers = gameProxy().get<TimerdbProxy>();
    // An ended order the pass has not settled yet would lend its number to the
    // new one, which the store then refuses: settle such orders first.
    std::vector<TimerEntry> settled;
    // The caller's `reward` is passed in, so what these orders yield is not lost with the local
    // list.
    timers.checkBuildCreate(settled, reward);
    const int order = timers.getCreateBigNum(index) + 1;
    // Orders of one plot run one after another, so the new one starts where the last one ends. If
    // order 2 ends at 1000 and the new order takes 300 seconds, it becomes order 3 and ends at
    // 1300.
    const int64_t end = timers.getLastCreateTime(index, order - 1) + duration;
    const int64_t id = timers.addTimer(TimerDefine::BUILD_CREATE, units, duration,
                                       TimerDefine::TIMER_REFRESH_NONE, index, order);
    // The product and the duration are set through the new timer's id, and the end time through
    // its key of kind, plot and order number. All of them need the timer from addTimer to exist
    // already.
    timers.setAttrValue(id, 1, product);
    timers.setAttrValue(id, 2, duration);
    timers.setLastOperationTime(TimerDefine::BUILD_CREATE, index, order, end);
}

// Sells a fixed span of auto-upgrade time. Where the span is added depends on whether the
// auto-upgrade is paused, running or over, so time already paid for is kept in each case.
int ResFunBuildProxy::buyAutoLevel() {
    auto& player = gameProxy().get<PlayerProxy>();
    if (player.getPowerValue(P::POWER_gold) < TimerDefine::BUILDAUTOLEVELPRICE) return E::M100011_1;
    player.reducePowerValue(P::POWER_gold, TimerDefine::BUILDAUTOLEVELPRICE);
    auto& timers = gameProxy().get<TimerdbProxy>();
    constexpr int AUTO = TimerDefine::BUILD_AUTO_LEVLE_UP;
    const int64_t trigger = gameProxy().triggerTime();
    // Both values are read before the branches, which overwrite them.
    const int64_t parked = timers.getTimerNum(AUTO, 0, 0);
    const int64_t end = timers.getLastOperationTime(AUTO, 0, 0);
    if (parked > 0) {
        player.setAutoBuildState(TimerDefine::BUILDAUTOLEVEL_OPEN);
        timers.setTimerNum(AUTO, 0, 0, 0);
        // A purchase during a pause also resumes. With 600 seconds parked at trigger time 1000,
        // the new end is 1600 plus the bought span. The parked seconds were set to 0 above, or
        // they would count again at the next resume.
        timers.setLastOperationTime(AUTO, 0, 0, trigger + parked + TimerDefine::BUILDAUTOLEVEL_ADDTIME);
    } else if (trigger - end < 0) {
        // Still running, so the span is added to the old end and not to the present time. The open
        // or off state is left as it is.
        timers.setLastOperationTime(AUTO, 0, 0, end + TimerDefine::BUILDAUTOLEVEL_ADDTIME);
    } else {
        player.setAutoBuildState(TimerDefine::BUILDAUTOLEVEL_OPEN);
        // Nothing is left to keep, so the span starts at the trigger time.
        timers.setLastOperationTime(AUTO, 0, 0, trigger + TimerDefine::BUILDAUTOLEVEL_ADDTIME);
    }
    return 0;
}

int ResFunBuildProxy::changeAutoBuildState(int wanted) {
    // Opening needs time that is running or parked. Switching off has no such condition.
    if (wanted == TimerDefine::BUILDAUTOLEVEL_OPEN && !isHasAutoLevel()) return E::M100012_1;
    auto& player = gameProxy().get<PlayerProxy>();
    auto& timers = gameProxy().get<TimerdbProxy>();
    constexpr int AUTO = TimerDefine::BUILD_AUTO_LEVLE_UP;
    const int64_t now = gameProxy().serverTime();
    // The state is empty until it is first set, and an empty state equals neither constant. In
    // that case, or when the wanted state already holds, nothing changes and the result is still
    // 0.
    const auto state = player.getAutoBuildState();
    if (state == TimerDefine::BUILDAUTOLEVEL_OFF && wanted == TimerDefine::BUILDAUTOLEVEL_OPEN) {
        // Resumes: 600 parked seconds at time 1000 give an end of 1600. They have to be read here
        // before the next line clears them.
        timers.setLastOperationTime(AUTO, 0, 0, now + timers.getTimerNum(AUTO, 0, 0));
        timers.setTimerNum(AUTO, 0, 0, 0);
        player.setAutoBuildState(TimerDefine::BUILDAUTOLEVEL_OPEN);
    } else if (state == TimerDefine::BUILDAUTOLEVEL_OPEN && wanted == TimerDefine::BUILDAUTOLEVEL_OFF) {
        // Pauses: with the end at 1600 and the time at 1200, 400 seconds are parked. The end is
        // then moved to now, so isAutoLeveling returns false at once; swapping these two lines
        // would park 0.
        timers.setTimerNum(AUTO, 0, 0, timers.getLastOperationTime(AUTO, 0, 0) - now);
        timers.setLastOperationTime(AUTO, 0, 0, now);
        player.setAutoBuildState(TimerDefine::BUILDAUTOLEVEL_OFF);
    }
    return 0;
}

bool ResFunBuildProxy::isAutoLeveling(int64_t time) {
    const int64_t end =
        gameProxy().get<TimerdbProxy>().getLastOperationTime(TimerDefine::BUILD_AUTO_LEVLE_UP, 0, 0);
    // The end itself is already outside: with an end at 1600, time 1599 still runs and 1600 does
    // not.
    if (time - end < 0) return true;
    auto& player = gameProxy().get<PlayerProxy>();
    if (player.getAutoBuildState() == TimerDefine::BUILDAUTOLEVEL_OPEN) {
        // An auto-upgrade that ran out is noted here, when somebody asks, so this query can change
        // the player's state. A state never set stays unset.
        player.setAutoBuildState(TimerDefine::BUILDAUTOLEVEL_OFF);
    }
    return false;
}

bool ResFunBuildProxy::isHasAutoLevel() const {
    const auto& timers = gameProxy().get<TimerdbProxy>();
    constexpr int AUTO = TimerDefine::BUILD_AUTO_LEVLE_UP;
    // Parked seconds count as well, otherwise a paused auto-upgrade could not be opened again.
    return timers.getLastOperationTime(AUTO, 0, 0) > gameProxy().serverTime() ||
           timers.getTimerNum(AUTO, 0, 0) > 0;
}

int64_t ResFunBuildProxy::getBuildLevelNeedTime(const ResFunBuilding& building) const {
    game::ConfigRow row = levelRow(building.smallType, building.level);
    // Gives -1 when there is no row for this type and level. getSameLevelBuild keeps only times
    // above 0, so such a building is not offered for an upgrade.
    return row ? row.getInt("time") : -1;
}

std::vector<ResFunBuilding> ResFunBuildProxy::getSameLevelBuild(int level) const {
    std::vector<std::pair<int64_t, ResFunBuilding>> timed;
    for (const ResFunBuilding& b : _rfbs) {
        if (b.level != level) continue;
        const int64_t time = getBuildLevelNeedTime(b);
        if (time > 0) timed.emplace_back(time, b);
    }
    // The shortest upgrade comes first. Buildings with equal times keep their order in the model,
    // so the result is the same on every run.
    std::stable_sort(timed.begin(), timed.end(),
                     [](const auto& a, const auto& b) { return a.first < b.first; });
    std::vector<ResFunBuilding> list;
    for (const auto& entry : timed) list.push_back(entry.second);
    return list;
}

void ResFunBuildProxy::buildAutoLevelUp(std::vector<TimerEntry>& list, bool dryRun) {
    // Works on a copy, so sorting leaves the model's order alone and the loop does not depend on
    // `_rfbs` while buildingLevelUp runs.
    std::vector<ResFunBuilding> byLevel = _rfbs;
    std::stable_sort(byLevel.begin(), byLevel.end(),
                     [](const ResFunBuilding& a, const ResFunBuilding& b) { return a.level < b.level; });
    std::vector<int> dropped;
    for (const ResFunBuilding& record : byLevel) {
        // Skips empty plots, which have type 0, and buildings still at level 0.
        if (record.smallType == 0 || record.level == 0) continue;
        // Asks the model afresh for each record, so buildings sharing a level come up again for
        // every one of them: three at level 2 are gone through three times.
        for (const ResFunBuilding& b : getSameLevelBuild(record.level)) {
            // A refusal only passes over this building; cheaper or quicker ones later in the order
            // still get their try. The spent attributes are collected in `dropped` and not handed
            // to the caller.
            if (buildingLevelUp(b.smallType, b.index, PAY_RESOURCES, dropped, dryRun) != 0) continue;
            const TimerEntry entry{TimerDefine::BUILDING_LEVEL_UP, b.smallType, b.index, 0};
            // Keeps a building from being listed twice when it comes up again or the caller's list
            // already names it. The comparison includes the remaining time, which is 0 in these
            // entries.
            if (std::find(list.begin(), list.end(), entry) == list.end()) list.push_back(entry);
        }
    }
}

}  // namespace server
