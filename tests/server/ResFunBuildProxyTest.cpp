// The building model and its rules: plots, records, upgrades, cancels,
// speed-ups, demolishing, build queues, production and the paid auto-upgrade.
#include <gtest/gtest.h>

#include "ServerFixture.h"
#include "engine/core/Log.h"
#include "server/proxy/ItemProxy.h"
#include "server/proxy/PlayerProxy.h"
#include "server/proxy/ResFunBuildProxy.h"
#include "server/proxy/SoldierProxy.h"
#include "server/proxy/TimerdbProxy.h"
#include "support/LogCapture.h"

namespace servertest {
namespace {

using server::PlayerProxy;
using server::PlayerReward;
using server::ResFunBuildProxy;
using server::TimerdbProxy;
using server::TimerEntry;

// Each call of buildings() loads a new model, and player() and timers() then read that newest one.
// A test that calls buildings() twice therefore checks the second model after the second call and
// has to read results of the first before it.
class ResFunBuildProxyTest : public ServerFixture {
protected:
    ResFunBuildProxy& buildings(const Value& m20000 = city(), const Value& m30000 = timerNotify()) {
        return makeModel(m20000, m30000).get<ResFunBuildProxy>();
    }
    PlayerProxy& player() { return proxy<PlayerProxy>(); }
    TimerdbProxy& timers() { return proxy<TimerdbProxy>(); }
    // Pay kind 1 takes the resources of the upgrade and 2 takes gold. The list of spent attributes
    // is dropped here, so tests that check it call buildingLevelUp themselves.
    int levelUp(ResFunBuildProxy& b, int type, int index, int payKind = 1) {
        std::vector<int> spent;
        return b.buildingLevelUp(type, index, payKind, spent, false);
    }
    // Drops the reward that the order may fill. An order can settle an ended one first, and a test
    // that wants to see that reward calls builderProduction directly.
    int order(ResFunBuildProxy& b, int type, int index, int product, int64_t units) {
        PlayerReward reward;
        return b.builderProduction(type, index, product, units, reward);
    }
};

// ---- the model ----

TEST_F(ResFunBuildProxyTest, RecordsAreInCityOrFieldByTheirType) {
    auto& b = buildings(
        roleData({building(1, 1, 3), building(9, 2, 1), building(0, 8, 0), building(12, 3, 1)}));
    EXPECT_EQ(b.getResFunBuildingByIndexSmallType(1, 1)->bigType, 2);
    EXPECT_EQ(b.getResFunBuildingByIndexSmallType(9, 2)->bigType, 2);
    EXPECT_EQ(b.getResFunBuildingByIndexSmallType(0, 8)->bigType, 1);
    EXPECT_EQ(b.getResFunBuildingByIndexSmallType(12, 3)->bigType, 1);
    // No type 2 building stands at index 8, so the level goes to the type 0 record there, which
    // rises from 0 to 1.
    b.addResFunBuildLevel(2, 8);
    EXPECT_EQ(b.getResFunBuildingByIndexSmallType(0, 8)->level, 1)
        << "the empty plot of that index";
}

TEST_F(ResFunBuildProxyTest, ACommandCentreRisingOpensThePlotsOfItsLevel) {
    auto& b = buildings(roleData({building(1, 1, 4)}));
    std::vector<std::pair<int, int>> opened;
    b.initResFunBuild(opened);
    // The whole vector is compared, so the order of the two plots counts, and a plot that opens at
    // another level would fail the test if it were listed.
    EXPECT_EQ(opened, (std::vector<std::pair<int, int>>{{7, 9}, {0, 14}}));
    EXPECT_EQ(b.getResFunBuildingByBigType(2).size(), 7u);
    EXPECT_EQ(b.getResFunBuildingByBigType(1).size(), 6u);
    EXPECT_EQ(b.getResFunBuildingByIndexSmallType(7, 9)->state, 0)
        << "opening at exactly this level";
    EXPECT_EQ(b.getResFunBuildingByIndexSmallType(9, 2)->state, 1);
}

TEST_F(ResFunBuildProxyTest, TheBuildingRecordShowsWhatTheBuildingOffers) {
    auto& b =
        buildings(city({attr(110, 1), attr(82, 15)}), timerNotify({Value::map({{"bigtype", 10},
                                                                               {"smalltype", 2},
                                                                               {"othertype", 1},
                                                                               {"lasttime", S + 30},
                                                                               {"attr1", 101},
                                                                               {"attr2", 30},
                                                                               {"num", 10}})}));
    const Value barracks = b.getBuildingInfo(9, 2);
    EXPECT_EQ(barracks["buildingDetailInfos"], Value::list({entry(101, 0), entry(103, 0)}));
    EXPECT_EQ(barracks["speedRate"].asInt(), 15);
    // One order runs, yet productNum is 2, so it doesn't count running orders; productionInfos
    // does that.
    EXPECT_EQ(barracks["productNum"].asInt(), 2);
    EXPECT_EQ(barracks["productionInfos"].size(), 1u);
    EXPECT_EQ(barracks["levelTime"].asInt(), 0);
    EXPECT_EQ(b.getBuildingInfo(8, 3)["buildingDetailInfos"],
              Value::list({entry(1, 2), entry(4, 0)}));
    EXPECT_EQ(b.getBuildingInfo(10, 4)["buildingDetailInfos"], Value::list())
        << "no barracks of level 13";
    // Index 3 holds the type 8 building. Type and index must both match, otherwise the record is
    // null.
    EXPECT_TRUE(b.getBuildingInfo(9, 3).isNull());

    // This role data has a building of type 8 but nothing about sciences. Their levels then read
    // -1, which stays distinct from the 0 that science 4 shows above.
    auto& unknown = buildings(roleData({building(8, 3, 1)}));
    EXPECT_EQ(unknown.getBuildingInfo(8, 3)["buildingDetailInfos"],
              Value::list({entry(1, -1), entry(4, -1)}));
}

// ---- upgrade ----

TEST_F(ResFunBuildProxyTest, AnUpgradeIsTestedInOrderBeforeAnythingChanges) {
    struct Case {
        const char* name;
        Value role;
        int type;
        int index;
        int payKind;
        int rs;
    };
    // Where a row breaks two rules, its code shows which is tested first. The row without a build
    // queue also has no gold and expects -6, not -8, so the queue is tested before the payment.
    // The two rows for closed plots share -9, whether the plot has no row at all or only opens
    // later.
    const Case cases[] = {
        {"a building on an empty plot that takes it",
         roleData({building(1, 1, 3), building(0, 8, 0)}, {attr(120, 2), attr(206, 50)}), 4, 8, 2,
         0},
        {"a type the plot does not take",
         roleData({building(1, 1, 3), building(0, 8, 0)}, {attr(120, 2)}), 2, 8, 2, -10},
        {"another building stands there", city(), 2, 8, 1, -11},
        {"no such plot", city(), 9, 7, 1, -1},
        {"a plot without a row is not open",
         roleData({building(1, 1, 3), building(0, 20, 0)}, {attr(120, 2)}), 2, 20, 2, -9},
        {"a plot that opens later",
         roleData({building(1, 1, 3), building(0, 15, 0)}, {attr(120, 2)}), 2, 15, 2, -9},
        {"top level", roleData({building(1, 1, 5)}, {attr(120, 2), attr(206, 999)}), 1, 1, 2, -3},
        {"the command centre is too low",
         roleData({building(1, 1, 3), building(5, 8, 1)}, {attr(120, 2), attr(206, 999)}), 5, 8, 2,
         -5},
        {"a resource short", city({attr(203, 19)}), 1, 1, 1, -4},
        {"gold short", city({attr(206, 49)}), 1, 1, 2, -8},
        {"no build queue", city({attr(120, 0), attr(206, 0)}), 1, 1, 2, -6},
        {"an upgrade running", roleData({building(1, 1, 3, 50)}, {attr(120, 2)}), 1, 1, 2, -2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& b = buildings(c.role);
        // Taken after the model is built, so that only what the upgrade call does can make a
        // difference.
        const auto before = player().getAllPowerValue();
        EXPECT_EQ(levelUp(b, c.type, c.index, c.payKind), c.rs);
        if (c.rs != 0) {
            // Compares the full map, so a refused upgrade may not even store a new attribute with
            // value 0.
            EXPECT_EQ(player().getAllPowerValue(), before);
        }
    }
    auto& b =
        buildings(roleData({building(1, 1, 3), building(0, 8, 0)}, {attr(120, 2), attr(206, 99)}));
    ASSERT_EQ(levelUp(b, 4, 8, 2), 0);
    // The first upgrade started at once and claimed the plot for type 4, so a second type is
    // refused with -11 even though that upgrade is still running.
    EXPECT_EQ(levelUp(b, 2, 8, 2), -11) << "the plot now holds type 4";
}

TEST_F(ResFunBuildProxyTest, AnUpgradeTakesItsCostAndRunsItsShortenedTime) {
    auto& b = buildings(city({attr(76, 20)}));
    std::vector<int> spent;
    ASSERT_EQ(b.buildingLevelUp(1, 1, 1, spent, false), 0);
    // The list holds the ids of the attributes taken, not the amounts; the amount of 202 is 11, as
    // the next check shows.
    EXPECT_EQ(spent, (std::vector<int>{202, 203}));
    EXPECT_EQ(player().getPowerValue(202), 10000 - 11);
    EXPECT_EQ(b.getBuildingInfo(1, 1)["levelTime"].asInt(), 300);
    // The remaining time in the building's record and the end time in timer (3, type, index)
    // describe the same upgrade and have to agree: 300 s left means an end at S + 300.
    EXPECT_EQ(timers().getLastOperationTime(3, 1, 1), S + 300);

    auto& gold = buildings(city());
    // Emptied before reuse, so that the check below proves that paying with gold adds no ids.
    spent.clear();
    ASSERT_EQ(gold.buildingLevelUp(1, 1, 2, spent, false), 0);
    EXPECT_TRUE(spent.empty());
    EXPECT_EQ(player().getPowerValue(202), 10000);
    // The upgrade costs 50 of the 500 gold, and the iron stays at 10000.
    EXPECT_EQ(player().getPowerValue(206), 450);
}

TEST_F(ResFunBuildProxyTest, TwoQueuesBusyRefuseAThirdUpgradeBeforeItsCost) {
    // With no gold at all, the third upgrade, asked for with pay kind 2, would also fail on its
    // cost. Getting -6 shows that the busy queues are noticed first. The first two are paid with
    // resources and so don't need gold.
    auto& b = buildings(city({attr(206, 0)}));
    ASSERT_EQ(levelUp(b, 1, 1), 0);
    ASSERT_EQ(levelUp(b, 9, 2), 0);
    EXPECT_EQ(levelUp(b, 8, 3, 2), -6);
}

// ---- cancel ----

TEST_F(ResFunBuildProxyTest, ACancelGivesBackSeventyPercentOfWhatTheUpgradeTook) {
    struct Case {
        const char* name;
        int payKind;       // 0: the upgrade came with the role data
        int64_t ironBack;  // 70 % of 11, rounded down
    };
    const Case cases[] = {
        {"paid with resources", 1, 7}, {"paid with gold", 2, 0}, {"from the role data", 0, 7}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // For the upgrade that comes with the role data, the iron starts at 10000 - 11, as if the
        // cost had already been taken. Nothing tells the model how it was paid, and the refund
        // treats it as paid with resources: 70 % of 11 is 7.7, so 7 comes back.
        auto& b = buildings(
            c.payKind ? city() : roleData({building(1, 1, 3, 100)}, {attr(202, 10000 - 11)}));
        if (c.payKind) {
            ASSERT_EQ(levelUp(b, 1, 1, c.payKind), 0);
        }
        // Read after the upgrade is paid, so the difference below is the refund alone.
        const int64_t iron = player().getPowerValue(202);
        PlayerReward reward;
        // Order number -1 means the upgrade itself; numbers from 1 name production orders of the
        // building.
        ASSERT_EQ(b.cancelLevelCreate(1, 1, -1, reward), 0);
        EXPECT_EQ(player().getPowerValue(202) - iron, c.ironBack);
        EXPECT_FALSE(timers().isHasTypeId(3, 1, 1));
        EXPECT_EQ(b.getBuildingInfo(1, 1)["levelTime"].asInt(), 0);
    }
}

TEST_F(ResFunBuildProxyTest, ACancelNeedsSomethingStillRunning) {
    auto& b = buildings(roleData({building(1, 1, 3, 10)}));
    PlayerReward reward;
    EXPECT_EQ(b.cancelLevelCreate(9, 2, -1, reward), -1);
    // The upgrade had 10 s left at S, so at S + 10 exactly nothing remains. That boundary counts
    // as ended, and the cancel is refused.
    services->gameConfig().serverTime = S + 10;
    proxy<server::PlayerProxy>();
    model().setTriggerTime();
    EXPECT_EQ(b.cancelLevelCreate(1, 1, -1, reward), -2) << "ended exactly now";
    EXPECT_EQ(b.cancelLevelCreate(1, 1, 1, reward), -2) << "no such order";
}

TEST_F(ResFunBuildProxyTest, CancelledOrdersGiveBackWhatTheyTookOnce) {
    auto& b = buildings(city(), timerNotify());
    proxy<server::ItemProxy>().addItem(2041, 10);
    // 4 units of product 103: 10 iron each, and two of item 2041 for the order.
    ASSERT_EQ(order(b, 9, 2, 103, 4), 0);
    EXPECT_EQ(proxy<server::ItemProxy>().getItemNum(2041), 8);
    PlayerReward reward;
    ASSERT_EQ(b.cancelLevelCreate(9, 2, 1, reward), 0);
    // Resources come back at 70 %, items in full: 4 units took 40 iron and 28 return, while both
    // pieces of item 2041 return.
    EXPECT_EQ(player().getPowerValue(202), 10000 - 40 + 28);
    EXPECT_EQ(proxy<server::ItemProxy>().getItemNum(2041), 10);
    // Only the returned item is in the item map; the iron goes straight to the player's
    // attributes.
    EXPECT_EQ(reward.addItemMap, (std::map<int, int64_t>{{2041, 2}}));

    auto& museum = buildings(city(), timerNotify());
    ASSERT_EQ(order(museum, 8, 3, 1, 3), 0);  // science 1 at level 2: 11 taels, taken once
    ASSERT_EQ(museum.cancelLevelCreate(8, 3, 1, reward), 0);
    // The three units cost 11 together, and 70 % of that, rounded down, is 7. A cost counted per
    // unit would have been 33, with 23 returned.
    EXPECT_EQ(player().getPowerValue(201), 10000 - 11 + 7);
}

// ---- speed-up ----

TEST_F(ResFunBuildProxyTest, GoldForASpeedUpIsOnePerStartedMinute) {
    // The division rounds up: 60 s is still one minute, and one second more costs a second piece
    // of gold.
    EXPECT_EQ(ResFunBuildProxy::speedCost(61), 2);
    EXPECT_EQ(ResFunBuildProxy::speedCost(60), 1);
    EXPECT_EQ(ResFunBuildProxy::speedCost(1), 1);
}

TEST_F(ResFunBuildProxyTest, UpgradeSpeedUps) {
    struct Case {
        const char* name;
        int64_t left;
        int useType;
        std::vector<Value> items;
        int64_t gold;
        int result;
        int64_t goldLeft;
        int level;
    };
    // Kind 1 pays gold, kind 2 uses item 3131, which takes off 300 s. A result of 1 means that the
    // upgrade ended, 0 that it only got shorter, and a negative one a refusal that leaves gold and
    // level alone. For 61 s the price is 2, so 10 gold becomes 8. Without the item in stock, its
    // price of 30 is taken: 100 becomes 70, and 29 isn't enough.
    const Case cases[] = {
        {"gold", 61, 1, {}, 10, 1, 8, 4},
        {"gold short", 61, 1, {}, 1, -3, 1, 3},
        {"an item shorter than the time left", 400, 2, {entry(3131, 1)}, 0, 0, 0, 3},
        {"an item longer than the time left", 200, 2, {entry(3131, 1)}, 0, 1, 0, 4},
        {"an item bought at its shop price", 200, 2, {}, 100, 1, 70, 4},
        {"an item that cannot be paid", 200, 2, {}, 29, -7, 29, 3},
        {"a kind that names no item", 200, 5, {}, 999, -5, 999, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Value role =
            roleData({building(1, 1, 3, c.left)}, {attr(206, c.gold), attr(120, 2)}, c.items);
        // The end of the upgrade is given twice, as time left in the building's record and as
        // timer (3, 1, 1). Both come from the same c.left so that they agree.
        auto& b = buildings(
            role,
            timerNotify({Value::map(
                {{"bigtype", 3}, {"smalltype", 1}, {"othertype", 1}, {"lasttime", S + c.left}})}));
        PlayerReward reward;
        EXPECT_EQ(b.buildSpeed(1, 1, -1, c.useType, reward), c.result);
        EXPECT_EQ(player().getPowerValue(206), c.goldLeft);
        // The new level is there as soon as the call returns; no later timer pass is needed.
        EXPECT_EQ(b.getResFunBuildingLevelBySmallType(1, 1), c.level);
        if (c.useType == 2 && c.result >= 0) {
            EXPECT_EQ(proxy<server::ItemProxy>().getItemNum(3131), 0);
            // The item is named in the reward although none is left, also when it was bought and
            // used within the same call.
            EXPECT_EQ(reward.addItemMap.count(3131), 1u);
        }
    }
    auto& b = buildings(
        roleData({building(1, 1, 3, 400)}, {attr(120, 2)}, {entry(3131, 1)}),
        timerNotify({Value::map(
            {{"bigtype", 3}, {"smalltype", 1}, {"othertype", 1}, {"lasttime", S + 400}})}));
    PlayerReward reward;
    ASSERT_EQ(b.buildSpeed(1, 1, -1, 2, reward), 0);
    // Of 400 s, the item takes 300, and both the building's record and the timer have to move to
    // the remaining 100.
    EXPECT_EQ(b.getBuildingInfo(1, 1)["levelTime"].asInt(), 100);
    EXPECT_EQ(timers().getLastOperationTime(3, 1, 1), S + 100);
}

TEST_F(ResFunBuildProxyTest, AProductionSpeedUpMovesTheOrderAndTheOnesBehindIt) {
    auto& b = buildings(city(), timerNotify());
    ASSERT_EQ(order(b, 9, 2, 101, 40), 0);  // 120 s
    ASSERT_EQ(order(b, 9, 2, 101, 10), 0);  // 30 s more
    PlayerReward reward;
    // Kind 3 is the barracks' second speed-up item, 4012 (5 minutes), bought for 9 gold.
    ASSERT_EQ(b.buildSpeed(9, 2, 1, 3, reward), 0);
    EXPECT_EQ(player().getPowerValue(206), 500 - 9);
    EXPECT_FALSE(timers().isHasTypeId(10, 2, 1)) << "settled at once";
    // All 40 soldiers are credited inside the speed-up call, since the 5 minutes cover the 120 s
    // of the order.
    EXPECT_EQ(proxy<server::SoldierProxy>().getSoldierNum(101), 40);
    // The second order would have ended at S + 150. It moves forward by the 120 s that the first
    // still had, not by the item's full 300 s, and so keeps its own 30 s.
    EXPECT_EQ(timers().getLastOperationTime(10, 2, 2), S + 30);
    // Order 1 is gone after settling and its number isn't passed on, so a further speed-up of it
    // finds nothing, while order 2 keeps its number.
    EXPECT_EQ(b.buildSpeed(9, 2, 1, 1, reward), -8);
    EXPECT_EQ(b.buildSpeed(9, 2, 2, 4, reward), -5) << "the barracks has two speed-up items";
}

// ---- demolish and build queues ----

TEST_F(ResFunBuildProxyTest, OnlyResourceFieldsOfTypesThreeToFiveAreDemolished) {
    auto& b = buildings(roleData({building(1, 1, 3), building(3, 12, 5), building(9, 2, 1)}));
    EXPECT_EQ(b.dropBuilding(3, 12), 0);
    // The plot stays after the demolition and is now found as type 0 with level 0.
    EXPECT_EQ(b.getBuildingInfo(0, 12)["level"].asInt(), 0);
    EXPECT_EQ(b.dropBuilding(9, 2), -2);
    // Type 3 no longer stands at index 12, so the second attempt fails on the lookup, with -1 and
    // not the -2 of a type that can't be demolished.
    EXPECT_EQ(b.dropBuilding(3, 12), -1);
}

TEST_F(ResFunBuildProxyTest, BuildQueuesSellUpToTheVipLevelsAllowance) {
    struct Case {
        const char* name;
        int64_t vip;
        int64_t queues;
        int64_t gold;
        // Holds either the price or one of the refusal codes 1 to 3 in the same number. In the row
        // with four queues and 100 gold it is the price, 90.
        int64_t asked;
        int64_t bought;
        int64_t goldLeft;
    };
    const Case cases[] = {
        {"VIP 0", 0, 2, 999, 2, 2, 999},
        {"VIP 3 with its four", 3, 4, 999, 2, 2, 999},
        {"VIP 9 with the most any level allows", 9, 7, 999, 1, 1, 999},
        // The price is the test, not a fixed 120.
        {"VIP 5 with four and 100 gold", 5, 4, 100, 90, 0, 10},
        {"VIP 5 with four and 89 gold", 5, 4, 89, 3, 3, 89},
        {"VIP 5 below the two base queues", 5, 1, 999, 2, 2, 999},
        {"VIP 5 with no queue", 5, 0, 999, 2, 2, 999},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& b =
            buildings(roleData({}, {attr(114, c.vip), attr(120, c.queues), attr(206, c.gold)}));
        EXPECT_EQ(b.askBuyBuildSize(), c.asked);
        // A refused purchase returns the same code as the question did, and a successful one
        // returns 0. With VIP 5, four queues and 100 gold, 90 is taken, 10 remains and attribute
        // 120 becomes 5; with 89 gold both calls give 3.
        EXPECT_EQ(b.buyBuildSize(), c.bought);
        EXPECT_EQ(player().getPowerValue(206), c.goldLeft);
        EXPECT_EQ(player().getPowerValue(120), c.queues + (c.bought == 0 ? 1 : 0));
    }
}

// ---- production ----

TEST_F(ResFunBuildProxyTest, ProductionOrdersAreTestedInOrder) {
    struct Case {
        const char* name;
        Value role;
        int type;
        int index;
        int product;
        int64_t units;
        int rs;
    };
    // Several rows break two rules to show the order of the tests. The workshop row with 99 of
    // attribute 201 also lacks the item, as the row after it shows, and expects -11: resources
    // come before items. Product 401 gives -5 in the plain city and -6 once attribute 110 is 9, so
    // the player's level comes before that of the barracks.
    const Case cases[] = {
        {"barracks: too many", city(), 9, 2, 101, 101, -1},
        {"barracks: none", city(), 9, 2, 101, 0, -1},
        {"barracks: fewer than none", city(), 9, 2, 101, -5, -1},
        {"barracks: no such product", city(), 9, 2, 999, 1, -8},
        {"barracks: a resource short", city({attr(205, 6)}), 9, 2, 101, 1, -2},
        {"barracks: an item short", city(), 9, 2, 103, 1, -3},
        {"barracks: player level too low", city(), 9, 2, 401, 1, -5},
        {"barracks: barracks level too low", city({attr(110, 9)}), 9, 2, 401, 1, -6},
        {"workshop: too many", city(), 11, 5, 3031, 101, -7},
        {"workshop: none", city(), 11, 5, 3031, 0, -7},
        {"workshop: no such product", city(), 11, 5, 9, 1, -8},
        {"workshop: a resource short", city({attr(201, 99)}), 11, 5, 3031, 1, -11},
        {"workshop: an item short", city(), 11, 5, 3031, 1, -12},
        {"drill ground: too many", city(), 10, 4, 102, 101, -13},
        {"drill ground: none", city(), 10, 4, 102, 0, -13},
        {"drill ground: no such product", city(), 10, 4, 9, 1, -14},
        {"drill ground: no barracks of level 13", city(), 10, 4, 102, 10, -27},
        {"another building", city(), 7, 9, 1, 1, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto& b = buildings(c.role);
        const auto before = player().getAllPowerValue();
        EXPECT_EQ(order(b, c.type, c.index, c.product, c.units), c.rs);
        // Holds for the last row too: a building of type 7 returns 0 like a successful order, but
        // nothing is taken for it.
        EXPECT_EQ(player().getAllPowerValue(), before);
    }
    // The level 13 barracks gets the order past -27, and both resources are plentiful. Only 9
    // soldiers of type 101 are held for 10 units, and the answer is -15.
    auto& b = buildings(roleData({building(10, 4, 1), building(9, 2, 13)},
                                 {attr(202, 9999), attr(205, 9999)}, {},
                                 {Value::map({{"typeid", 101}, {"num", 9}})}));
    EXPECT_EQ(order(b, 10, 4, 102, 10), -15);
}

TEST_F(ResFunBuildProxyTest, OrdersQueueBehindEachOtherUpToTheQueueLength) {
    auto& b = buildings(city({attr(82, 50)}));
    ASSERT_EQ(order(b, 9, 2, 101, 20), 0);
    EXPECT_EQ(timers().getLastOperationTime(10, 2, 1), S + 40) << "⌈3 ÷ 1.5⌉ × 20";
    ASSERT_EQ(order(b, 9, 2, 101, 25), 0);
    // The second order starts when the first one ends, not now: 25 units at 2 s add 50 s to S +
    // 40.
    EXPECT_EQ(timers().getLastOperationTime(10, 2, 2), S + 40 + 50);
    EXPECT_EQ(order(b, 9, 2, 101, 1), -4);
    // Only the two accepted orders are paid, 45 units at 180 iron, which leaves 1900; the refused
    // third takes nothing.
    EXPECT_EQ(player().getPowerValue(202), 10000 - 45 * 180);
}

TEST_F(ResFunBuildProxyTest, AnEndedOrderIsSettledBeforeANewOneTakesItsNumber) {
    auto& b = buildings(city());
    ASSERT_EQ(order(b, 9, 2, 101, 20), 0);  // 60 s
    // Exactly the end of the first order, 20 units at 3 s. It is due but not yet settled when the
    // next order arrives.
    services->gameConfig().serverTime = S + 60;
    model().setTriggerTime();
    PlayerReward reward;
    ASSERT_EQ(b.builderProduction(9, 2, 101, 10, reward), 0);
    EXPECT_EQ(proxy<server::SoldierProxy>().getSoldierNum(101), 20);
    // The soldiers of the old order are reported through the reward of the new one.
    EXPECT_EQ(reward.soldierMap.at(101), 20);
    EXPECT_EQ(timers().getTimerNum(10, 2, 1), 10);
    // Number 1 is free again after settling, and the new order counts its 30 s from now.
    EXPECT_EQ(timers().getLastOperationTime(10, 2, 1), S + 60 + 30);
}

// ---- the paid auto-upgrade ----

TEST_F(ResFunBuildProxyTest, BuyingAutoUpgradeTimeAddsFourHours) {
    auto& b = buildings(city({attr(206, 500)}));
    ASSERT_EQ(b.buyAutoLevel(), 0);
    EXPECT_EQ(timers().getLastOperationTime(39, 0, 0), S + 14400);
    services->gameConfig().serverTime = S + 100;
    model().setTriggerTime();
    ASSERT_EQ(b.buyAutoLevel(), 0);
    // Time bought while some is left is added to the old end, S + 14400, and not to the current
    // time. Counting from now would give S + 14500 and lose the time still paid for.
    EXPECT_EQ(timers().getLastOperationTime(39, 0, 0), S + 28800);
    EXPECT_EQ(b.buyAutoLevel(), -1) << "24 gold left";
    EXPECT_TRUE(b.isAutoLeveling(S + 100));
}

TEST_F(ResFunBuildProxyTest, SwitchingParksAndResumesThePaidTime) {
    const Value paid =
        Value::map({{"bigtype", 39}, {"smalltype", 0}, {"othertype", 0}, {"lasttime", S + 1000}});
    auto& b = buildings(city(), timerNotify({paid}));
    ASSERT_EQ(b.changeAutoBuildState(0), 0);
    // Switching off moves the remaining 1000 s into the timer's num and sets its end to now, so
    // the paid time doesn't run down while parked.
    EXPECT_EQ(timers().getTimerNum(39, 0, 0), 1000);
    EXPECT_EQ(timers().getLastOperationTime(39, 0, 0), S);
    EXPECT_FALSE(b.isAutoLeveling(S));
    services->gameConfig().serverTime = S + 50;
    ASSERT_EQ(b.changeAutoBuildState(1), 0);
    // Switching on counts the parked seconds from the current time, S + 50 + 1000, and clears num
    // so that they can't be used twice.
    EXPECT_EQ(timers().getLastOperationTime(39, 0, 0), S + 1050);
    EXPECT_EQ(timers().getTimerNum(39, 0, 0), 0);

    // A role that has no paid time has nothing to resume.
    EXPECT_EQ(buildings(city()).changeAutoBuildState(1), -1);
}

TEST_F(ResFunBuildProxyTest, TheAutoUpgradePassStartsTheShortestFirstWhileQueuesLast) {
    // Level-1 buildings needing 60 s (type 2), 30 s (type 3) and 30 s (type 4); one queue free.
    const Value role =
        roleData({building(1, 1, 3), building(2, 1, 1), building(3, 12, 1), building(4, 8, 1)},
                 {attr(120, 1), attr(202, 999), attr(203, 999)});
    auto& b = buildings(role);
    std::vector<TimerEntry> dry;
    b.buildAutoLevelUp(dry, true);
    // The dry run lists all four candidates although only one queue is free, and the check of 202
    // below shows that it spends nothing. Of the two upgrades needing 30 s, type 3 comes before
    // type 4; the command centre comes last.
    EXPECT_EQ(dry,
              (std::vector<TimerEntry>{{3, 3, 12, 0}, {3, 4, 8, 0}, {3, 2, 1, 0}, {3, 1, 1, 0}}));
    EXPECT_EQ(player().getPowerValue(202), 999);
    std::vector<TimerEntry> started;
    b.buildAutoLevelUp(started, false);
    // The real pass follows the same order and stops once the single queue is taken.
    EXPECT_EQ(started, (std::vector<TimerEntry>{{3, 3, 12, 0}}));
}

TEST_F(ResFunBuildProxyTest, ACellThatIsNotAListReadsEmptyWithOneErrorLine) {
    auto& b = buildings(roleData({building(1, 1, 3), building(0, 16, 0)}));
    // Starts after the model is built, so that only lines logged by the question itself are
    // counted.
    testsupport::LogCapture log(engine::LogLevel::Error);
    EXPECT_FALSE(b.isCanBuildType(3, 16));
    EXPECT_EQ(log.lines().size(), 1u);
}

}  // namespace
}  // namespace servertest
