// The timer pass and the system module's follow-up work: what a pass sends,
// what each module message makes it send, and the role module that answers
// nothing.
#include <gtest/gtest.h>

#include "ServerFixture.h"
#include "server/basic/BasicModule.h"
#include "server/proxy/ResFunBuildProxy.h"
#include "server/proxy/TimerdbProxy.h"

namespace servertest {
namespace {

using Strings = std::vector<std::string>;

using SystemModuleTest = ServerFixture;

TEST_F(SystemModuleTest, ALevelUpEndingAtThePassFinishesInIt) {
    // Kind 3 is the barracks' level-up, due exactly at the pass; kind 6 outlasts it and must stay
    // listed.
    launch(city(), timerNotify({timer(3, 9, 2, S + 60, 60), timer(6, 0, 0, S + 600, 600)}));
    advance(60);
    server->onTrigger30000();
    // The records are read first, because takeDelivered empties the channel.
    const Value timers = lastDelivered(30000)["timeInfos"];
    const Value pushed = lastDelivered(100000)["buildingInfos"];
    // The pass sends the timers, then the reward, and the building record last, pushed as command
    // 100000 although the test sent no request for it.
    EXPECT_EQ(takeDelivered(), (Strings{"3 30000 -", "2 20007 -", "10 100000 0"}));
    ASSERT_EQ(timers.size(), 1u) << "the finished level-up is no longer listed";
    EXPECT_EQ(timers[0]["bigtype"].asInt(), 6);
    ASSERT_GE(pushed.size(), 1u);
    EXPECT_EQ(pushed[0]["buildingType"].asInt(), 9);
    EXPECT_EQ(pushed[0]["level"].asInt(), 10);
}

TEST_F(SystemModuleTest, APassThatFinishesNothingSendsTheNotificationAndAnEmptyReward) {
    launch(city());
    server->onTrigger30000();
    const Value notify = lastDelivered(30000);
    const Value reward = lastDelivered(20007);
    EXPECT_EQ(takeDelivered(), (Strings{"3 30000 -", "2 20007 -"}));
    // The default of -1 tells a missing type from a sent 0, as isList tells a missing list from an
    // empty one.
    EXPECT_EQ(notify["type"].asInt(-1), 0);
    EXPECT_TRUE(notify["timeInfos"].isList() && notify["timeInfos"].empty());
    for (const char* list : {"itemList", "soldierList", "equipinfos", "odpInfos", "odInfos"}) {
        EXPECT_TRUE(reward[list].isList() && reward[list].empty()) << list;
    }
}

TEST_F(SystemModuleTest, EachModuleMessageGetsItsOwnWork) {
    struct Case {
        const char* name;
        server::GameMsg message;
        Strings replies;
    };
    const Value reply =
        Value::map({{"rs", 0}, {"buildingInfo", Value::map({{"buildingType", 9}, {"index", 2}})}});
    const Value notify = timerNotify({Value::map({{"bigtype", 6}, {"remainTime", 5}})});
    // A BuildTimer reports the spent values first, then timers and reward, and the command's own
    // reply last. A SystemTimer sends the timers, with a building push only when an order
    // finished; SendTimer carries no data and still yields timers and reward.
    const Case cases[] = {
        {"BuildTimer",
         server::BuildTimer{notify, 10, 100006, reply, {206}},
         {"2 20002 -", "3 30000 -", "2 20007 -", "10 100006 0"}},
        {"SystemTimer of a finished order",
         server::SystemTimer{notify, {{10, 9, 2, 0}}},
         {"3 30000 -", "10 100000 0"}},
        {"SystemTimer of nothing", server::SystemTimer{notify, {}}, {"3 30000 -"}},
        {"SendTimer", server::SendTimer{}, {"3 30000 -", "2 20007 -"}},
        {"BuildInfo is the build module's", server::BuildInfo{{{9, 2}}}, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        launch(city());
        // Module 3 gets the message directly, so no request passes through the frame. Each case
        // launches a new frame, while the channel is shared and emptied by takeDelivered.
        server->getModule(3)->onReceiveOtherMsg(c.message);
        EXPECT_EQ(takeDelivered(), c.replies);
    }
}

TEST_F(SystemModuleTest, TheBuildTimerReplyTakesTheFreshRecordAndReportsTheSpentValues) {
    launch(city());
    // The reply carries level 1 while the model holds level 9; the module must send the model's
    // record.
    const Value stale = Value::map({{"buildingType", 9}, {"index", 2}, {"level", 1}});
    server->getModule(3)->onReceiveOtherMsg(server::BuildTimer{
        timerNotify(), 10, 100006, Value::map({{"rs", 0}, {"buildingInfo", stale}}), {206, 999}});
    EXPECT_EQ(lastDelivered(100006)["buildingInfo"]["level"].asInt(), 9);
    // The spent values are the first delivery, so front() finds them: 206 reads the city's 500
    // gold.
    const Value spent = channel.delivered.front()["data"]["diffs"];
    ASSERT_EQ(spent.size(), 2u);
    EXPECT_EQ(spent[0]["value"].asInt(), 500);
    EXPECT_EQ(spent[1]["value"].asInt(), 0) << "an attribute the model never held";
    EXPECT_TRUE(lastDelivered(30000)["timeInfos"].isList()) << "the pass's own notification";
}

TEST_F(SystemModuleTest, RoleAndSystemRequestsWithoutAHandlerAreOnlyForwarded) {
    struct Case {
        int mId;
        int64_t cmdId;
    };
    for (const Case& c :
         {Case{2, 20001}, Case{2, 20002}, Case{3, 30101}, Case{10, 100000}, Case{10, 100007}}) {
        SCOPED_TRACE(c.cmdId);
        launch(city());
        sender.sent.clear();
        // False means the module has no handler. The direct call must send nothing itself, since
        // exactly one send is expected after the request through the frame.
        EXPECT_FALSE(server->getModule(c.mId)->onTriggerNetEvent(c.cmdId, Value::map()));
        send(c.mId, c.cmdId);
        EXPECT_TRUE(takeDelivered().empty());
        EXPECT_EQ(sender.sent, Strings{std::to_string(c.cmdId)});
    }
}

TEST_F(SystemModuleTest, AnOutgoingTimerNotificationIsAnsweredByAPass) {
    launch(city(), timerNotify({timer(3, 9, 2, S + 10, 10)}));
    // The level-up ends at S + 10, so the clock must reach it before the request starts the pass.
    advance(10);
    send(3, 30000);
    EXPECT_EQ(takeDelivered(), (Strings{"3 30000 -", "2 20007 -", "10 100000 0"}));
    EXPECT_EQ(model().get<server::ResFunBuildProxy>().getResFunBuildingLevelBySmallType(9, 2), 10);
}

}  // namespace
}  // namespace servertest
