// Production: the queue's capacity, the orders' durations and countdowns,
// the server's answers, and what a building can make.
#include <gtest/gtest.h>

#include <algorithm>

#include "BuildingFixture.h"
#include "game/events/AppEvent.h"
#include "game/manager/ConfigTableReader.h"
#include "game/proxy/TechnologyProxy.h"
#include "game/proxy/VipProxy.h"
#include "support/LogCapture.h"

namespace {

using engine::Value;
using entrytest::buildingRecord;
using game::AppEvent;
using game::BuildingProxy;
namespace P = game::PlayerPowerDefine;

// Building types; the constants ending in _AT are the indexes these buildings stand at. A record
// is found by the pair, so academy 8 at index 12 becomes the key 12, 8 in the help notes.
constexpr int ACADEMY = 8, BARRACKS = 9, DRILL = 10, WORKSHOP = 11;
constexpr int ACADEMY_AT = 12, BARRACKS_AT = 2, DRILL_AT = 4, WORKSHOP_AT = 11;

// One entry of a productionInfos list. State 1 is the running order and 2 a waiting one, whose
// remainTime is 0 here. The last argument is the order number by which countdowns and server
// answers find the entry; it is not a position in the queue. For a research, num carries the
// science's present level instead of a quantity.
Value order(int64_t typeId, int64_t num, int state, int64_t remain, int64_t number) {
    return Value::map({{"typeid", typeId},
                       {"num", num},
                       {"state", state},
                       {"remainTime", remain},
                       {"order", number}});
}

Value withOrders(Value record, std::initializer_list<Value> orders) {
    record.set("productionInfos", Value::list(orders));
    return record;
}

// The reply shape shared by finish, cancel and speed-up. An rs of 0 is success, next names the
// waiting order to start (0 starts none), and remain is the time the server still sees on the
// order answered.
Value answer(int type, int index, int64_t number, int rs, int64_t next = 0, int64_t remain = 0) {
    return Value::map({{"rs", rs},
                       {"buildingType", type},
                       {"index", index},
                       {"order", number},
                       {"nextOrder", next},
                       {"remainTime", remain}});
}

class BuildingProxyProductionTest : public modulestest::BuildingFixture {
protected:
    // The VIP proxy supplies the number of waiting places, and the fake help store notes the
    // deletions a cancelled order causes. The body runs after the members are built, so role,
    // buildings, soldiers and technology are already added.
    BuildingProxyProductionTest() {
        add(engine::make<game::VipProxy>());
        add(engine::make<modulestest::FakeLegionHelp>(calls));
    }

    void seconds(int n) {
        for (int i = 0; i < n; ++i) second();
    }

    // Academy level 5 with science 4 at level 2, researching it (order 1,
    // `remain` seconds left) with science 1 waiting (order 2).
    void loginResearching(int64_t remain) {
        // Order 1 has num 2, the level science 4 holds now, so finishing it must give level 3.
        // Order 2 has num 0 because science 1 has not been researched yet.
        Value academy = withOrders(buildingRecord(ACADEMY, ACADEMY_AT, 5),
                                   {order(4, 2, 1, remain, 1), order(1, 0, 2, 0, 2)});
        // The level is given to the technology store as well as in the order, so a test can tell
        // an untouched science (2) from a completed one (3).
        academy.set("technologyInfos", Value::list({Value::map({{"typeid", 4}, {"level", 2}})}));
        login({buildingRecord(1, 1, 5), academy});
    }

    // Read from the store at every call, because an answer may have removed or started an order
    // since the last look.
    Value academyOrders() const {
        return buildings.getBuildingInfo(ACADEMY, ACADEMY_AT)["productionInfos"];
    }

    game::TechnologyProxy& technology = add(engine::make<game::TechnologyProxy>());
};

// Capacity is the VIP waiting places plus the one running order: 2 + 1 = 3. Login fills two
// places, the first request takes the third, and the second is turned down before it reaches the
// channel.
TEST_F(BuildingProxyProductionTest, TheQueueHoldsTheVipPlacesAndRefusesTheNextLocally) {
    role.setRoleAttrValue(P::POWER_vipLevel, 3);  // waitqueue 2
    login({buildingRecord(1, 1, 5), withOrders(buildingRecord(BARRACKS, BARRACKS_AT, 3),
                                               {order(101, 5, 1, 10, 1), order(101, 5, 2, 0, 2)})});
    EXPECT_EQ(buildings.getBuildingProductionQueue(), 3);
    // The record's productNum is the capacity, not the number of orders: it is 3 while the queue
    // holds two.
    EXPECT_EQ(buildings.getBuildingInfo(BARRACKS, BARRACKS_AT)["productNum"], Value(3));

    const Value request = Value::map(
        {{"buildingType", BARRACKS}, {"index", BARRACKS_AT}, {"typeid", 101}, {"num", 5}});
    buildings.onTriggerNet280006Req(request);
    // The 280015 comes from the end of the login sync, so 280006 is the request made here.
    ASSERT_EQ(sentCommands(), (std::vector<int64_t>{280015, 280006}));
    // The server accepts the order as a waiting one, so it joins the queue without starting a
    // countdown.
    buildings.syncNetRecv(280006, Value::map({{"rs", 0},
                                              {"buildingType", BARRACKS},
                                              {"index", BARRACKS_AT},
                                              {"productionInfo", order(101, 5, 2, 0, 3)}}));
    EXPECT_EQ(buildings.getBuildingProductionNum(BARRACKS, BARRACKS_AT), 3);
    EXPECT_EQ(buildings.getBuildingProLineReTime(BARRACKS_AT, 3), 0) << "a waiting order";

    buildings.onTriggerNet280006Req(request);
    // The command list is the same as before the call, and the refusal appears as a local error
    // with rs -4 under the command's own number.
    EXPECT_EQ(sentCommands(), (std::vector<int64_t>{280015, 280006})) << "nothing sent";
    EXPECT_EQ(game.channel.errorCodes, (std::vector<std::string>{R"(280006 {"rs":-4})"}));
}

// A unit's time is divided by 1 + bonus/100, rounded up, then multiplied by the count. Science 4
// shows the rounding: 1040 / 1.5 = 693.3, which becomes 694. A research ignores the count, and
// workshop times ignore the bonus.
TEST_F(BuildingProxyProductionTest, DurationsFollowEachBuildingsBonus) {
    struct Case {
        const char* what;
        int type, index;
        int64_t product, count, seconds;
    };
    // Barracks bonus 36 (attribute 82), drill ground none, academy 20
    // (19 of attribute 77, 1 of its level-5 row) with 30 more for the
    // resource sciences (attribute 518).
    role.setRoleAttrValue(82, 36);
    role.setRoleAttrValue(77, 19);
    role.setRoleAttrValue(P::NOR_POWER_technologyResSpeedAdd, 30);
    // The level picks the row whose time is used, so both sciences need one. Only science 4 also
    // gets the extra 30: it runs at 20 + 30 = 50 %, science 2 at 20 %.
    Value academy = buildingRecord(ACADEMY, ACADEMY_AT, 5);
    academy.set("technologyInfos", Value::list({Value::map({{"typeid", 4}, {"level", 2}}),
                                                Value::map({{"typeid", 2}, {"level", 1}})}));
    login({buildingRecord(1, 1, 5), buildingRecord(BARRACKS, BARRACKS_AT, 3),
           buildingRecord(DRILL, DRILL_AT, 1), buildingRecord(WORKSHOP, WORKSHOP_AT, 1), academy});
    const Case cases[] = {
        {"3 s a unit at 36 %, 20 units", BARRACKS, BARRACKS_AT, 101, 20, 3 * 20},
        {"10200 s at 36 % is exactly 7500 s", BARRACKS, BARRACKS_AT, 205, 1, 7500},
        {"no drill-ground bonus", DRILL, DRILL_AT, 102, 2, 474},
        {"workshop times are never shortened", WORKSHOP, WORKSHOP_AT, 3031, 3, 86400},
        {"resource science 4 at level 2: 1040 s at 50 %", ACADEMY, ACADEMY_AT, 4, 1, 694},
        {"a research counts once whatever its num", ACADEMY, ACADEMY_AT, 4, 7, 694},
        {"science 2 at level 1: 360 s at 20 % only", ACADEMY, ACADEMY_AT, 2, 1, 300},
        {"a product without a row", BARRACKS, BARRACKS_AT, 999, 4, 0},
    };
    // speedRate holds the bonus of the whole building. The academy shows 19 + 1 = 20 without the
    // 30 for resource sciences, which is added per product when the duration is worked out.
    EXPECT_EQ(buildings.getBuildingInfo(BARRACKS, BARRACKS_AT)["speedRate"], Value(36));
    EXPECT_EQ(buildings.getBuildingInfo(ACADEMY, ACADEMY_AT)["speedRate"], Value(20));
    for (const Case& c : cases)
        EXPECT_EQ(buildings.getBuildingProductionTime(c.type, c.index, c.product, c.count),
                  c.seconds)
            << c.what;
}

// Follows one order through its end: the countdown reaches zero, the client asks the server to
// finish it, and only the answer raises the level, removes the order and starts the one named in
// nextOrder.
TEST_F(BuildingProxyProductionTest, AFinishedResearchRaisesTheLevelAndStartsTheNextOrder) {
    role.setRoleAttrValue(77, 19);
    role.setRoleAttrValue(P::NOR_POWER_technologyResSpeedAdd, 30);
    loginResearching(5);
    EXPECT_EQ(buildings.getBuildingProLineReTime(ACADEMY_AT, 1), 5);
    EXPECT_EQ(buildings.getBuildingProLineReTime(ACADEMY_AT, 2), 0) << "waiting at login";

    seconds(5);
    // The first entry in sent is the login's 280015, so the finish request is at position 1.
    ASSERT_EQ(game.channel.sent.size(), 2u);
    EXPECT_EQ(game.channel.sent[1]["cmdId"], Value(280007));
    EXPECT_EQ(game.channel.sent[1]["obj"].toJson(), R"({"buildingType":8,"index":12,"order":1})");
    // Three more seconds add one request, not three: the repeat comes at an interval, not with
    // every tick.
    seconds(3);
    EXPECT_EQ(game.channel.sent.size(), 3u) << "sent again while unanswered";

    listen({AppEvent::PROXY_BUILDING_UPDATE});
    // The answer names order 2 as next but leaves remainTime at 0, so the countdown of the new
    // order must come from the client's own duration: 5 / 1.5 = 3.3, rounded up to 4.
    buildings.syncNetRecv(280007, answer(ACADEMY, ACADEMY_AT, 1, 0, 2));
    EXPECT_EQ(technology.getTechnologyLevel(4), 3) << "the order's num + 1";
    ASSERT_EQ(academyOrders().size(), 1u);
    // Science 1 at level 0: 5 s at 50 %, under its own key.
    EXPECT_EQ(academyOrders()[0].toJson(),
              R"({"typeid":1,"num":0,"state":1,"remainTime":4,"order":2})");
    EXPECT_EQ(buildings.getBuildingProLineReTime(ACADEMY_AT, 2), 4);
    // The finished order's countdown is removed altogether, not left at zero; a null pointer tells
    // the two apart where getBuildingProLineReTime would answer 0 for both.
    EXPECT_EQ(buildings.findRemainTime(BuildingProxy::getProductRemainKey(ACADEMY_AT, 1)), nullptr);
    // Removing one order and starting the next raise a single update between them.
    EXPECT_EQ(journal.size(), 1u);

    // Three seconds stay below the 4 s of order 2. A longer wait would let that order end and send
    // a finish request of its own, which would blur the check.
    seconds(3);
    EXPECT_EQ(game.channel.sent.size(), 3u) << "the answered order is not sent again";
}

// Every row logs in again, so it starts from 600 s left, two orders and science 4 at level 2,
// whatever the row before it did.
TEST_F(BuildingProxyProductionTest, TheServersAnswersEndRestartOrKeepAnOrder) {
    struct Case {
        const char* what;
        int64_t cmd;
        Value reply;
        int64_t countdown;  // of order 1 afterwards
        // Orders left in the queue: 2 when the order was kept, 1 when it was ended.
        std::size_t orders;
        int64_t scienceLevel;
        // Update events raised by the reply. A new remaining time alone raises none; an order
        // leaving the queue raises one.
        std::size_t updates;
        bool helpForgotten = false;
    };
    // 280007 finishes, 280008 cancels and 280009 speeds up. A finish refused with -2 brings the
    // server's time (30), while -1 leaves 600 in place. For a speed-up with rs 0 the remaining
    // time decides: 120 resets the countdown, 0 completes the research. With rs -3 the same 0 is
    // ignored.
    const Case cases[] = {
        {"not finished yet: the server's time", 280007, answer(ACADEMY, ACADEMY_AT, 1, -2, 0, 30),
         30, 2, 2, 0},
        {"another failure changes nothing", 280007, answer(ACADEMY, ACADEMY_AT, 1, -1), 600, 2, 2,
         0},
        {"sped up, 120 s left", 280009, answer(ACADEMY, ACADEMY_AT, 1, 0, 0, 120), 120, 2, 2, 0},
        {"finished with items", 280009, answer(ACADEMY, ACADEMY_AT, 1, 0, 0, 0), 0, 1, 3, 1},
        {"cancelled: no new level", 280008, answer(ACADEMY, ACADEMY_AT, 1, 0), 0, 1, 2, 1, true},
        {"a refused speed-up", 280009, answer(ACADEMY, ACADEMY_AT, 1, -3, 0, 0), 600, 2, 2, 0},
    };
    listen({AppEvent::PROXY_BUILDING_UPDATE});
    for (const Case& c : cases) {
        loginResearching(600);
        // The listener and the call list outlive a row, so what the earlier row and this login
        // left there must go before the reply is counted.
        journal.clear();
        calls.clear();
        buildings.syncNetRecv(c.cmd, c.reply);
        EXPECT_EQ(buildings.getBuildingProLineReTime(ACADEMY_AT, 1), c.countdown) << c.what;
        EXPECT_EQ(academyOrders().size(), c.orders) << c.what;
        EXPECT_EQ(technology.getTechnologyLevel(4), c.scienceLevel) << c.what;
        EXPECT_EQ(journal.size(), c.updates) << c.what;
        // The note carries the index before the building type, here 12 and then 8.
        EXPECT_EQ(calls == std::vector<std::string>{"LegionHelp.deleteHelpInfos [12,8]"},
                  c.helpForgotten)
            << c.what;
    }
}

// The answer is a success, yet neither the order it ends (7) nor the one it wants started (9) is
// in the queue. Both searches fail on their own and log their own message; without the order there
// is no science to raise.
TEST_F(BuildingProxyProductionTest, OrdersMissingFromTheQueueAreLoggedAndChangeNothing) {
    loginResearching(600);
    // Created after the login, so the messages found below come from the answer.
    testsupport::LogCapture log;
    buildings.syncNetRecv(280007, answer(ACADEMY, ACADEMY_AT, 7, 0, 9));
    EXPECT_TRUE(log.has("!!!!!竟然没有建筑生产可以删除!!!!!"));
    EXPECT_TRUE(log.has("=========没有可以开始生产的队列================="));
    EXPECT_EQ(technology.getTechnologyLevel(4), 2) << "no completion";
    EXPECT_EQ(academyOrders().size(), 2u);
    EXPECT_EQ(buildings.getBuildingProLineReTime(ACADEMY_AT, 1), 600);
    // An order number that is not in the queue has a remaining time of 0, and the failed start
    // left no countdown under it.
    EXPECT_EQ(buildings.getBuildingProLineReTime(ACADEMY_AT, 9), 0);
}

// Rounding happens per unit, before the multiplication: 8 / 1.5 = 5.3 becomes 6, and 6 * 20 = 120.
// Rounding the total of 160 s instead would give 107.
TEST_F(BuildingProxyProductionTest, AnOrderAddedToAnIdleBuildingRunsForTheClientsDuration) {
    role.setRoleAttrValue(82, 50);
    login({buildingRecord(1, 1, 5), buildingRecord(BARRACKS, BARRACKS_AT, 3)});
    buildings.syncNetRecv(280006, Value::map({{"rs", 0},
                                              {"buildingType", BARRACKS},
                                              {"index", BARRACKS_AT},
                                              {"productionInfo", order(201, 20, 1, 999, 4)}}));
    // 8 s a unit at 50 % is 6 s; the reply's 999 is not used.
    EXPECT_EQ(buildings.getBuildingProLineReTime(BARRACKS_AT, 4), 120);
    // A refused reply still carries a complete order, number 5. The code must look at rs first, or
    // the queue would grow to two.
    buildings.syncNetRecv(280006, Value::map({{"rs", -3},
                                              {"buildingType", BARRACKS},
                                              {"index", BARRACKS_AT},
                                              {"productionInfo", order(201, 20, 1, 999, 5)}}));
    EXPECT_EQ(buildings.getBuildingProductionNum(BARRACKS, BARRACKS_AT), 1);
}

// Lvneed is a building type and the level it must have; commanderLv is the commander's level, with
// 0 for no demand. The commander is level 9 here, one short of the 10 asked for by products 1 and
// 4.
TEST_F(BuildingProxyProductionTest, ConditionsNameTheBuildingLevelAndTheCommanderLevel) {
    game::ConfigTable products("ArmProductConfig");
    // A row has one value more than there are columns: its key stands first, and find() below
    // looks the product up by that key.
    ASSERT_TRUE(game::readConfigTable(R"({"columns": ["ID", "Lvneed", "commanderLv"], "rows": [
        [1, 1, "[9,5]", 10], [2, 2, "[9,5]", 0], [3, 3, "[9,3]", 0], [4, 4, "[9,3]", 10]]})",
                                      products)
                    .ok);
    role.setRoleAttrValue(P::POWER_level, 9);
    // Two barracks of different level: a barracks is judged by its own level, so product 2 (level
    // 5) stays closed at index 2 with level 3 although index 3 has level 6.
    login({buildingRecord(1, 1, 5), buildingRecord(BARRACKS, BARRACKS_AT, 3),
           buildingRecord(DRILL, DRILL_AT, 1), buildingRecord(BARRACKS, 3, 6)});
    struct Case {
        int type, index;
        int64_t id;
        bool allowed;
        const char* message;
    };
    // With both demands the text names both, even where the building's own level is already
    // enough, as for product 4. With a building demand alone the shorter text is used.
    const Case cases[] = {
        {BARRACKS, BARRACKS_AT, 1, false, "需要兵营5级,主公10级"},
        {BARRACKS, BARRACKS_AT, 2, false, "兵营达到5级后开放"},
        {BARRACKS, BARRACKS_AT, 3, true, ""},
        {BARRACKS, BARRACKS_AT, 4, false, "需要兵营3级,主公10级"},
        // The drill ground measures the highest barracks, level 6.
        {DRILL, DRILL_AT, 2, true, ""},
    };
    for (const Case& c : cases) {
        const auto result = buildings.getProductConditionResult(
            c.type, c.index, products.find(static_cast<int64_t>(c.id)));
        EXPECT_EQ(result.allowed, c.allowed) << c.id;
        EXPECT_EQ(result.message, c.message) << c.id;
    }
}

TEST_F(BuildingProxyProductionTest, EachRecordListsWhatItsBuildingCanMakeNow) {
    role.setRoleAttrValue(P::POWER_level, 20);
    // The barracks at levels 3 and 13 separate what one building can make from what the highest
    // barracks allows.
    login({buildingRecord(1, 1, 5), buildingRecord(BARRACKS, BARRACKS_AT, 3),
           buildingRecord(BARRACKS, 3, 13), buildingRecord(DRILL, DRILL_AT, 1),
           buildingRecord(WORKSHOP, WORKSHOP_AT, 1), buildingRecord(ACADEMY, ACADEMY_AT, 1)});
    // Checks that nothing is counted as made yet while it collects the ids in the order stored, so
    // the lists below are compared in that order.
    auto ids = [](const Value& details) {
        std::vector<int64_t> found;
        for (const Value& entry : details.items()) {
            EXPECT_EQ(entry["num"], Value(0));
            found.push_back(entry["typeid"].asInt());
        }
        return found;
    };
    EXPECT_EQ(ids(buildings.getBuildingInfo(BARRACKS, BARRACKS_AT)["buildingDetailInfos"]),
              (std::vector<int64_t>{101, 201}))
        << "up to level 3 of this barracks";
    EXPECT_EQ(ids(buildings.getBuildingInfo(DRILL, DRILL_AT)["buildingDetailInfos"]),
              (std::vector<int64_t>{102}))
        << "up to the highest barracks, level 13";
    EXPECT_EQ(ids(buildings.getBuildingInfo(WORKSHOP, WORKSHOP_AT)["buildingDetailInfos"]).size(),
              6u);
    EXPECT_EQ(buildings.getCanProductIdList(WORKSHOP).size(), 6u);
    std::vector<int64_t> made = buildings.getCanProductIdList(BARRACKS);
    // Sorted because the order of this list is not part of what is tested.
    std::sort(made.begin(), made.end());
    EXPECT_EQ(made, (std::vector<int64_t>{101, 102, 201, 301, 401})) << "the highest barracks";
    EXPECT_TRUE(buildings.getCanProductIdList(18).empty()) << "nothing to make";

    // The academy's list is the sciences' own map: a new level shows at once.
    const Value sciences = buildings.getBuildingInfo(ACADEMY, ACADEMY_AT)["buildingDetailInfos"];
    // Same storage, not merely equal content: an academy record holding a copy would go stale at
    // the next change of level.
    EXPECT_TRUE(sciences.sameStorage(technology.getDetailInfos()));
    technology.updateTechnologyInfo(3, 4);
    // The detail lookups take just a product id and search the building chosen last, so the
    // position has to be set before each group of them. For a science num is its level, 4 here,
    // where troops show 0.
    buildings.setBuildingPos(ACADEMY, ACADEMY_AT);
    EXPECT_EQ(buildings.getCurBuildingDetailInfo(3)["num"], Value(4));
    buildings.setBuildingPos(BARRACKS, BARRACKS_AT);
    EXPECT_EQ(buildings.getCurBuildingDetailInfo(201).toJson(), R"({"typeid":201,"num":0})");
    // Null, not an entry with num 0, is the answer for a product this level-3 barracks cannot
    // make.
    EXPECT_TRUE(buildings.getCurBuildingDetailInfo(301).isNull());
    // The login sent no barracks 17, yet 301 is found from this position, while barracks 2 at
    // level 3 does not have it.
    buildings.setBuildingPos(BARRACKS, 17);
    EXPECT_EQ(buildings.getCurBuildingDetailInfo(301).toJson(), R"({"typeid":301,"num":0})");
}

}  // namespace
