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

class GameServerTest : public ServerFixture {
protected:
    // Counts the requests for the full building list, module 10 command 100000, that went out
    // through the channel. The frame sends one when its own result and the server's disagree.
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
        // Seconds at which the command is sent and, in answerAt, at which the server replies.
        // resends is the number of extra sends expected over the whole run.
        std::vector<int> sendAt;
        std::vector<int> answerAt;
        std::size_t resends;
    };
    // In the row with two sends and one answer, sends go out at 0 and 5 and the answer at 6
    // settles the first. The second is still open at 20 and goes again, making three. The
    // purchases, the item use and the module 2 command stay unanswered yet go out once.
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
        // The server is made but not launched, so the commands are forwarded without a local
        // simulation getting in the way.
        makeServer();
        sender.sent.clear();
        // The run lasts well beyond the first deadline: a command sent at 0 goes again at 15, and
        // a wrongly repeated third send at 30 would still be counted.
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
    // Types 3 and 13 are both present because a launched server without the paid auto-upgrade
    // handles such timers itself and filters the notification. Here both must come through.
    serverSays(3, 30000, timerNotify({timer(3, 1, 1, S + 60), timer(13, 2, 0, S + 90)}));
    const Value delivered = lastDelivered(30000);
    EXPECT_TRUE(delivered["fromAllServer"].asBool());
    EXPECT_EQ(delivered["timeInfos"].size(), 2u);
    EXPECT_EQ(channel.errorCodes.size(), 1u);
}

TEST_F(GameServerTest, UpgradeReplyCarriesTheFreshRecordAndTheOrderlyReportsTheSpentResources) {
    launch(city());
    send(10, 100001, upgrade(1, 1));
    EXPECT_EQ(lastDelivered(100001)["buildingInfo"]["levelTime"].asInt(), 360);
    EXPECT_TRUE(lastDelivered(100001)["fromClient"].asBool());
    // The attribute message comes ahead of the upgrade reply, so it is the first delivery.
    const Value spent = channel.delivered.front()["data"]["diffs"];
    ASSERT_EQ(spent.size(), 2u);
    EXPECT_EQ(spent[0]["typeid"].asInt(), 202);
    // A diff carries the new total and not the amount spent: 10000 less the cost of 11 gives 9989.
    EXPECT_EQ(spent[0]["value"].asInt(), 10000 - 11);
}

TEST_F(GameServerTest, ServerAnswersAreWeighedAgainstTheLocalReply) {
    struct Case {
        const char* name;
        Value role;
        // The rs of the simulated reply, which is out before the server answers. The delivered and
        // resyncs fields describe what the server's answer adds to that.
        int localRs;
        Value answer;
        Strings delivered;
        std::size_t resyncs;
    };
    // The upgrade costs 11 of attribute 202, so a role with 5 is refused locally with -4. Equal
    // codes are swallowed silently. Unequal ones cause one resync, and the player sees a further
    // message just when a shown success turns into a refusal. An answer lacking rs counts as a
    // mismatch, even against a local 0.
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
        // Launching may leave traces in these lists. They are emptied so that the counts below
        // belong to the upgrade alone.
        channel.sent.clear();
        channel.errorCodes.clear();
        sender.sent.clear();
        send(10, 100001, upgrade(1, 1));
        EXPECT_EQ(lastDelivered(100001)["rs"].asInt(), c.localRs);
        // Takes the local replies away, leaving the server's answer as the sole source of what is
        // compared next.
        takeDelivered();
        testsupport::LogCapture log;
        serverSays(10, 100001, c.answer);
        EXPECT_EQ(takeDelivered(), c.delivered);
        EXPECT_EQ(resyncRequests(), c.resyncs);
        // The mismatch message is logged as often as a resync is requested: once for a
        // disagreement, not at all for agreement.
        EXPECT_EQ(log.count("=======客户端的操作逻辑rs与服务器不一致！cmd:100001"), c.resyncs);
        // One second past the 15 s deadline. Even an answer that disagrees settles the send.
        advance(16);
        EXPECT_EQ(sender.sent.size(), 1u) << "an answered upgrade is not sent again";
    }
}

TEST_F(GameServerTest, ABuildingListWithResultOneRebuildsTheModelAndReachesTheListeners) {
    launch(city());
    // The list replaces the whole model instead of being merged: the city's seven buildings shrink
    // to the single one sent, now at level 7.
    serverSays(10, 100000,
               Value::map({{"rs", 1}, {"buildingInfos", Value::list({building(1, 1, 7)})}}));
    EXPECT_EQ(takeDelivered(), Strings{"10 100000 1"});
    auto& buildings = model().get<server::ResFunBuildProxy>();
    EXPECT_EQ(buildings.getBuildings().size(), 1u);
    EXPECT_EQ(buildings.getResFunBuildingLevelBySmallType(1, 1), 7);
}

TEST_F(GameServerTest, ServerMessagesWithoutALocalReplyKeepTheModelInStep) {
    // The timer of type 13 is in the store from the start and missing from the later notification,
    // which shows whether that message overwrites the store.
    launch(city(), timerNotify({timer(13, 2, 0, S + 90, 90)}));
    testsupport::LogCapture log;
    // With rs 0 the list is logged and ignored. The building stays at level 3 despite the 9 in the
    // message, and the listeners hear nothing.
    serverSays(10, 100000,
               Value::map({{"rs", 0}, {"buildingInfos", Value::list({building(1, 1, 9)})}}));
    EXPECT_TRUE(takeDelivered().empty());
    EXPECT_TRUE(log.has("===服务器发送的普通建筑信息，不更新==============="));
    EXPECT_EQ(model().get<server::ResFunBuildProxy>().getResFunBuildingLevelBySmallType(1, 1), 3);

    // Of the three timers, those of types 3 and 10 are taken out and just type 6 is passed on,
    // flagged fromSysServer.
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

    // Attribute and item messages, unlike the timers, are applied to the model at once.
    serverSays(2, 20002, Value::map({{"diffs", Value::list({attr(206, 77)})}}));
    EXPECT_EQ(model().get<server::PlayerProxy>().getPowerValue(206), 77);
    // The first message has both lists empty, the second has no soldierList at all. Both forms
    // must be accepted, and the item count of the second must arrive.
    serverSays(2, 20007, Value::map({{"itemList", Value::list()}, {"soldierList", Value::list()}}));
    serverSays(2, 20007, Value::map({{"itemList", Value::list({entry(3131, 4)})}}));
    EXPECT_EQ(model().get<server::ItemProxy>().getItemNum(3131), 4);
}

TEST_F(GameServerTest, TheServersAttributeChangesReachTheModelWhetherOrNotALocalOneWentOut) {
    // In the second round the upgrade has already sent a local 20002. The server's message must
    // still be delivered and applied, and not be swallowed as the answer to the local one, as
    // happens with matching building replies.
    for (bool localFirst : {false, true}) {
        SCOPED_TRACE(localFirst);
        launch(city());
        if (localFirst) send(10, 100001, upgrade(1, 1));
        takeDelivered();
        serverSays(2, 20002, Value::map({{"diffs", Value::list({attr(206, 77)})}}));
        EXPECT_EQ(takeDelivered(), Strings{"2 20002 -"});
        EXPECT_EQ(model().get<server::PlayerProxy>().getPowerValue(206), 77);
    }
}

TEST_F(GameServerTest, WhileThePaidAutoUpgradeRunsNothingIsSimulatedAndTheServerIsBelieved) {
    // A running timer of type 39 is what marks the paid auto-upgrade as active.
    launch(city(), timerNotify({timer(39, 0, 0, S + 1000)}));
    send(10, 100001, upgrade(1, 1));
    EXPECT_TRUE(takeDelivered().empty());
    // The command still reaches the server once, although no local reply is made for it.
    EXPECT_EQ(sender.sent, Strings{"100001"});
    advance(16);
    EXPECT_EQ(sender.sent.size(), 1u) << "no second send is armed";

    // 16 s have passed, so a timer ending at S + 500 has 484 s left. Both timers are delivered
    // unfiltered, including type 3, which would be removed without the paid upgrade.
    serverSays(3, 30000, timerNotify({timer(3, 9, 2, S + 500, 484), timer(39, 0, 0, S + 1000)}));
    const Value delivered = lastDelivered(30000);
    EXPECT_TRUE(delivered["fromAllServer"].asBool());
    EXPECT_EQ(delivered["timeInfos"].size(), 2u);
    auto& timers = model().get<server::TimerdbProxy>();
    EXPECT_TRUE(timers.isHasTypeId(3, 9, 2)) << "the server's timers replace the store";
}

TEST_F(GameServerTest, LevelUpsRunOnTheServerClockWhateverTheDeviceClockSays) {
    // The jump comes before launch, so the server time has to be right from the first timer on. An
    // end time taken from the device clock would be off by 1000 s and miss the one-second steps
    // below.
    clock.jumpWall(-1000);  // the device is 1000 s behind the server
    launch(city());
    send(10, 100001, upgrade(1, 1));
    ASSERT_EQ(lastDelivered(100001)["buildingInfo"]["levelTime"].asInt(), 360);
    advance(359);
    takeDelivered();
    server->onTrigger30000();
    EXPECT_EQ(model().get<server::ResFunBuildProxy>().getResFunBuildingLevelBySmallType(1, 1), 3);
    // 359 of the 360 s are gone, so the upgrade's timer has exactly 1 s left and the level is
    // still 3.
    EXPECT_EQ(lastDelivered(30000)["timeInfos"][0]["remainTime"].asInt(), 1);
    // The remaining second brings the timer to its end. This pass adds the building push and
    // raises the level to 4.
    advance(1);
    takeDelivered();
    server->onTrigger30000();
    EXPECT_EQ(takeDelivered(), (Strings{"3 30000 -", "2 20007 -", "10 100000 0"}));
    EXPECT_EQ(model().get<server::ResFunBuildProxy>().getResFunBuildingLevelBySmallType(1, 1), 4);
}

TEST_F(GameServerTest, AWaitedCommandShowsTheLoadingOverlayUntilItsAnswer) {
    makeServer();
    // The overlay belongs to a connected game, so the test sets the flag itself before sending.
    services->gameConfig().isConnected = true;
    send(2, 20000);
    // The answer is held back for 1.5 s, by which time the overlay must be up. An empty answer to
    // the same command is enough to hide it.
    advance(1.5);
    EXPECT_EQ(channel.loading, Strings{"show"});
    serverSays(2, 20000, Value::map());
    EXPECT_EQ(channel.loading, (Strings{"show", "hide"}));
}

// Three level-1 fields needing 60, 30 and 30 s and one free build queue:
// the dry run lists all three, shortest first, and starts none.
TEST_F(GameServerTest, TheAutoUpgradeDryRunIsEmptyBeforeLaunchAndSpendsNothingAfter) {
    makeServer();
    // Without a launch there is no role to plan for, and the result is an empty list.
    EXPECT_EQ(server->getCanAutoLevelBuild().size(), 0u);
    server->launch(
        roleData({building(1, 1, 5), building(2, 1, 1), building(4, 8, 1), building(3, 12, 1)},
                 {attr(120, 1), attr(202, 1000), attr(203, 1000)}),
        timerNotify());
    const Value listed = server->getCanAutoLevelBuild();
    Strings entries;
    for (const Value& e : listed.items()) {
        entries.push_back(std::to_string(e["bigtype"].asInt()) + " " +
                          std::to_string(e["smalltype"].asInt()) + " " +
                          std::to_string(e["othertype"].asInt()) + " " +
                          std::to_string(e["remainTime"].asInt()));
    }
    // Plots 8 and 12 need 30 s and come before plot 1 with 60 s; the two equal ones appear in the
    // order of the role's list. remainTime is 0 because no timer was started for them.
    EXPECT_EQ(entries, (Strings{"3 4 8 0", "3 3 12 0", "3 2 1 0"}));
    // The plan must leave no trace: the 1000 of attribute 202 are untouched and the store holds no
    // timer of type 3, the type a running upgrade would have.
    EXPECT_EQ(model().get<server::PlayerProxy>().getPowerValue(202), 1000);
    EXPECT_TRUE(model().get<server::TimerdbProxy>().getTimerdbListByType(3).empty());
}

}  // namespace
}  // namespace servertest
