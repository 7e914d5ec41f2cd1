// The frame: forwarding and second sends, local replies ahead of the server,
// weighing the server's answers, keeping the model in step.
#include <gtest/gtest.h>

#include <algorithm>

#include "ServerFixture.h"
#include "engine/core/Log.h"
#include "server/proxy/ItemProxy.h"
#include "server/proxy/PlayerProxy.h"
#include "server/proxy/ResFunBuildProxy.h"
#include "server/proxy/TimerdbProxy.h"
#include "support/LogCapture.h"

namespace servertest {
namespace {

using Strings = std::vector<std::string>;

Value upgrade(int type, int index, int payKind = 1) {
    return Value::map({{"buildingType", type}, {"index", index}, {"type", payKind}});
}

Value timer(int kind, int small, int other, int64_t lasttime, int64_t lestime = 0) {
    return Value::map({{"bigtype", kind},
                       {"smalltype", small},
                       {"othertype", other},
                       {"lasttime", lasttime},
                       {"lestime", lestime}});
}

class GameServerTest : public ServerFixture {
protected:
    std::size_t resyncRequests() const {
        return static_cast<std::size_t>(
            std::count_if(channel.sent.begin(), channel.sent.end(), [](const Value& r) {
                return r["moduleId"].asInt() == 10 && r["cmdId"].asInt() == 100000;
            }));
    }
};

TEST_F(GameServerTest, UnsettledBuildingSendsGoOnceMoreAfterFifteenSecondsInTheirOwnOrder) {
    struct Case {
        const char* name;
        int mId;
        int64_t cmdId;
        std::vector<int> sendAt;
        std::vector<int> answerAt;
        std::size_t resends;
    };
    const Case cases[] = {
        {"unanswered", 10, 100001, {0}, {}, 1},
        {"answered in time", 10, 100001, {0}, {5}, 0},
        // The answer settles the first send: only the second goes again.
        {"two sends, one answer", 10, 100001, {0, 5}, {6}, 1},
        {"two sends, two answers", 10, 100001, {0, 5}, {6, 7}, 0},
        {"a build queue purchase", 10, 100010, {0}, {}, 0},
        {"an auto-upgrade purchase", 10, 100011, {0}, {}, 0},
        {"a shop purchase", 10, 100008, {0}, {}, 0},
        {"an item use", 10, 100007, {0}, {}, 0},
        {"another module", 2, 20001, {0}, {}, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        makeServer();
        sender.sent.clear();
        for (int second = 0; second <= 40; ++second) {
            if (std::count(c.sendAt.begin(), c.sendAt.end(), second)) send(c.mId, c.cmdId);
            if (std::count(c.answerAt.begin(), c.answerAt.end(), second)) {
                serverSays(c.mId, c.cmdId, Value::map({{"rs", 0}}));
            }
            advance(1);
        }
        EXPECT_EQ(sender.sent.size(), c.sendAt.size() + c.resends);
        server->finalize();
    }
}

TEST_F(GameServerTest, BeforeLaunchTheTimerNotificationIsFlaggedFromAllServerAndUnfiltered) {
    makeServer();
    serverSays(3, 30000, timerNotify({timer(3, 1, 1, S + 60), timer(13, 2, 0, S + 90)}));
    const Value delivered = lastDelivered(30000);
    EXPECT_TRUE(delivered["fromAllServer"].asBool());
    EXPECT_EQ(delivered["timeInfos"].size(), 2u);
    EXPECT_EQ(channel.errorCodes.size(), 1u);
}

TEST_F(GameServerTest, LocalRepliesComeInTheServersOrder) {
    struct Case {
        const char* name;
        Value role;
        std::vector<std::pair<int64_t, Value>> before;
        int64_t cmdId;
        Value request;
        Strings replies;
    };
    const Value cancelUpgrade = Value::map({{"buildingType", 1}, {"index", 1}, {"order", -1}});
    const Value goldSpeedUp =
        Value::map({{"buildingType", 1}, {"index", 1}, {"order", -1}, {"useType", 1}});
    Value autoRequest = upgrade(8, 3);
    autoRequest.set("isAutoLv", 1);
    const Case cases[] = {
        {"upgrade paid with resources",
         city(),
         {},
         100001,
         upgrade(1, 1),
         {"2 20002 -", "3 30000 -", "2 20007 -", "10 100001 0", "2 20002 -"}},
        {"upgrade refused", city(), {}, 100001, upgrade(2, 8), {"10 100001 -11"}},
        {"cancel of a running upgrade",
         city(),
         {{100001, upgrade(1, 1)}},
         100003,
         cancelUpgrade,
         {"2 20007 -", "10 100003 0", "3 30000 -", "2 20002 -"}},
        {"cancel with nothing running", city(), {}, 100003, cancelUpgrade, {"10 100003 -2"}},
        {"speed-up finishing with gold",
         city(),
         {{100001, upgrade(1, 1)}},
         100004,
         goldSpeedUp,
         {"2 20007 -", "3 30000 -", "10 100000 0", "10 100004 0", "2 20002 -"}},
        {"no free queue, more to buy",
         city({attr(120, 3), attr(114, 5)}),
         {{100001, upgrade(1, 1)}, {100001, upgrade(9, 2)}, {100001, upgrade(4, 8)}},
         100001,
         upgrade(8, 3),
         {"10 100009 60"}},
        {"no free queue, sent by the auto-upgrade",
         city(),
         {{100001, upgrade(1, 1)}, {100001, upgrade(9, 2)}},
         100001,
         autoRequest,
         {"2 20002 -", "3 30000 -", "2 20007 -", "10 100001 -6"}},
        {"demolish",
         city(),
         {},
         100005,
         Value::map({{"buildingType", 4}, {"index", 8}}),
         {"10 100005 0"}},
        {"barracks order",
         city(),
         {},
         100006,
         Value::map({{"buildingType", 9}, {"index", 2}, {"typeid", 101}, {"num", 20}}),
         {"2 20002 -", "3 30000 -", "2 20007 -", "10 100006 0", "2 20007 -", "2 20002 -"}},
        {"build queue price", city(), {}, 100009, Value::map(), {"10 100009 2"}},
        // Once bought, the paid auto-upgrade runs and nothing simulated is delivered.
        {"auto-upgrade bought", city(), {}, 100011, Value::map(), {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        launch(c.role);
        for (const auto& [cmdId, request] : c.before) send(10, cmdId, request);
        takeDelivered();
        send(10, c.cmdId, c.request);
        EXPECT_EQ(takeDelivered(), c.replies);
    }
}

TEST_F(GameServerTest, UpgradeReplyCarriesTheFreshRecordAndTheOrderlyReportsTheSpentResources) {
    launch(city());
    send(10, 100001, upgrade(1, 1));
    EXPECT_EQ(lastDelivered(100001)["buildingInfo"]["levelTime"].asInt(), 360);
    EXPECT_TRUE(lastDelivered(100001)["fromClient"].asBool());
    const Value spent = channel.delivered.front()["data"]["diffs"];
    ASSERT_EQ(spent.size(), 2u);
    EXPECT_EQ(spent[0]["typeid"].asInt(), 202);
    EXPECT_EQ(spent[0]["value"].asInt(), 10000 - 11);
}

TEST_F(GameServerTest, ServerAnswersAreWeighedAgainstTheLocalReply) {
    struct Case {
        const char* name;
        Value role;
        int localRs;
        Value answer;
        Strings delivered;
        std::size_t resyncs;
    };
    const Case cases[] = {
        {"both succeed", city(), 0, Value::map({{"rs", 0}}), {}, 0},
        {"local shortage, server success",
         city({attr(202, 5)}),
         -4,
         Value::map({{"rs", 0}}),
         {},
         1},
        // The server refused what the client showed done: the player sees the refusal.
        {"local success, server refusal", city(), 0, Value::map({{"rs", -4}}), {"10 100001 -4"}, 1},
        {"both refuse alike", city({attr(202, 5)}), -4, Value::map({{"rs", -4}}), {}, 0},
        {"the server answers without a code", city(), 0, Value::map(), {}, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        launch(c.role);
        channel.sent.clear();
        channel.errorCodes.clear();
        sender.sent.clear();
        send(10, 100001, upgrade(1, 1));
        EXPECT_EQ(lastDelivered(100001)["rs"].asInt(), c.localRs);
        takeDelivered();
        testsupport::LogCapture log;
        serverSays(10, 100001, c.answer);
        EXPECT_EQ(takeDelivered(), c.delivered);
        EXPECT_EQ(resyncRequests(), c.resyncs);
        EXPECT_EQ(log.count("=======客户端的操作逻辑rs与服务器不一致！cmd:100001"), c.resyncs);
        advance(16);
        EXPECT_EQ(sender.sent.size(), 1u) << "an answered upgrade is not sent again";
    }
}

TEST_F(GameServerTest, ABuildingListWithResultOneRebuildsTheModelAndReachesTheListeners) {
    launch(city());
    serverSays(10, 100000,
               Value::map({{"rs", 1}, {"buildingInfos", Value::list({building(1, 1, 7)})}}));
    EXPECT_EQ(takeDelivered(), Strings{"10 100000 1"});
    auto& buildings = model().get<server::ResFunBuildProxy>();
    EXPECT_EQ(buildings.getBuildings().size(), 1u);
    EXPECT_EQ(buildings.getResFunBuildingLevelBySmallType(1, 1), 7);
}

TEST_F(GameServerTest, ServerMessagesWithoutALocalReplyKeepTheModelInStep) {
    launch(city(), timerNotify({timer(13, 2, 0, S + 90, 90)}));
    testsupport::LogCapture log;
    serverSays(10, 100000,
               Value::map({{"rs", 0}, {"buildingInfos", Value::list({building(1, 1, 9)})}}));
    EXPECT_TRUE(takeDelivered().empty());
    EXPECT_TRUE(log.has("===服务器发送的普通建筑信息，不更新==============="));
    EXPECT_EQ(model().get<server::ResFunBuildProxy>().getResFunBuildingLevelBySmallType(1, 1), 3);

    serverSays(3, 30000,
               timerNotify({timer(3, 1, 1, S + 60, 60), timer(10, 2, 1, S + 30, 30),
                            timer(6, 0, 0, S + 5, 5)}));
    const Value filtered = lastDelivered(30000);
    EXPECT_TRUE(filtered["fromSysServer"].asBool());
    EXPECT_FALSE(filtered["isAutoLeveling"].asBool());
    ASSERT_EQ(filtered["timeInfos"].size(), 1u);
    EXPECT_EQ(filtered["timeInfos"][0]["bigtype"].asInt(), 6);
    EXPECT_TRUE(model().get<server::TimerdbProxy>().isHasTypeId(13, 2, 0))
        << "the store is left alone";

    serverSays(2, 20002, Value::map({{"diffs", Value::list({attr(206, 77)})}}));
    EXPECT_EQ(model().get<server::PlayerProxy>().getPowerValue(206), 77);
    serverSays(2, 20007, Value::map({{"itemList", Value::list()}, {"soldierList", Value::list()}}));
    serverSays(2, 20007, Value::map({{"itemList", Value::list({entry(3131, 4)})}}));
    EXPECT_EQ(model().get<server::ItemProxy>().getItemNum(3131), 4);
}

TEST_F(GameServerTest, WhileThePaidAutoUpgradeRunsNothingIsSimulatedAndTheServerIsBelieved) {
    launch(city(), timerNotify({timer(39, 0, 0, S + 1000)}));
    send(10, 100001, upgrade(1, 1));
    EXPECT_TRUE(takeDelivered().empty());
    EXPECT_EQ(sender.sent, Strings{"100001"});
    advance(16);
    EXPECT_EQ(sender.sent.size(), 1u) << "no second send is armed";

    serverSays(3, 30000, timerNotify({timer(3, 9, 2, S + 500, 484), timer(39, 0, 0, S + 1000)}));
    const Value delivered = lastDelivered(30000);
    EXPECT_TRUE(delivered["fromAllServer"].asBool());
    EXPECT_EQ(delivered["timeInfos"].size(), 2u);
    auto& timers = model().get<server::TimerdbProxy>();
    EXPECT_TRUE(timers.isHasTypeId(3, 9, 2)) << "the server's timers replace the store";
}

TEST_F(GameServerTest, LevelUpsRunOnTheServerClockWhateverTheDeviceClockSays) {
    clock.jumpWall(-1000);  // the device is 1000 s behind the server
    launch(city());
    send(10, 100001, upgrade(1, 1));
    ASSERT_EQ(lastDelivered(100001)["buildingInfo"]["levelTime"].asInt(), 360);
    advance(359);
    takeDelivered();
    server->onTrigger30000();
    EXPECT_EQ(model().get<server::ResFunBuildProxy>().getResFunBuildingLevelBySmallType(1, 1), 3);
    EXPECT_EQ(lastDelivered(30000)["timeInfos"][0]["remainTime"].asInt(), 1);
    advance(1);
    takeDelivered();
    server->onTrigger30000();
    EXPECT_EQ(takeDelivered(), (Strings{"3 30000 -", "2 20007 -", "10 100000 0"}));
    EXPECT_EQ(model().get<server::ResFunBuildProxy>().getResFunBuildingLevelBySmallType(1, 1), 4);
}

TEST_F(GameServerTest, AWaitedCommandShowsTheLoadingOverlayUntilItsAnswer) {
    makeServer();
    services->gameConfig().isConnected = true;
    send(2, 20000);
    advance(1.5);
    EXPECT_EQ(channel.loading, Strings{"show"});
    serverSays(2, 20000, Value::map());
    EXPECT_EQ(channel.loading, (Strings{"show", "hide"}));
}

TEST_F(GameServerTest, TheAutoUpgradeDryRunIsEmptyBeforeLaunchAndSpendsNothingAfter) {
    makeServer();
    EXPECT_EQ(server->getCanAutoLevelBuild().size(), 0u);
    server->launch(city(), timerNotify());
    const Value listed = server->getCanAutoLevelBuild();
    EXPECT_GT(listed.size(), 1u);
    EXPECT_EQ(listed[0]["bigtype"].asInt(), 3);
    EXPECT_EQ(model().get<server::PlayerProxy>().getPowerValue(202), 10000);
    EXPECT_TRUE(model().get<server::TimerdbProxy>().getTimerdbListByType(3).empty());
}

}  // namespace
}  // namespace servertest
