// The steps of the timer pass: level-ups against the trigger time, the paid
// auto-upgrade's remaining time, and the notification of what still runs.
#include "server/proxy/SystemProxy.h"

#include <gtest/gtest.h>

#include "ServerFixture.h"
#include "server/proxy/ResFunBuildProxy.h"
#include "server/proxy/TimerdbProxy.h"

namespace servertest {
namespace {

using ServerSystemProxyTest = ServerFixture;

TEST_F(ServerSystemProxyTest, LevelUpsFinishAtTheirEndAndCountDownBefore) {
    struct Case {
        const char* name;
        int64_t end;
        bool finished;
        int64_t lestime;
    };
    const Case cases[] = {
        {"ended before", S - 5, true, 0},
        {"ends now", S, true, 0},
        {"ends in a second", S + 1, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The timer's key is kind 3, building type 9 and plot 2, which is the city's barracks at
        // level 9. The sent lestime of 99 fits no case, so a count of 1 can only come from the
        // check itself.
        makeModel(city(), timerNotify({timer(3, 9, 2, c.end, 99)}));
        // The check measures against this time, so it must be set after the model is made and
        // before the check runs.
        model().setTriggerTime();
        std::vector<server::TimerEntry> finished;
        proxy<server::SystemProxy>().checkBuildingLeveUp(finished);
        auto& timers = proxy<server::TimerdbProxy>();
        auto& buildings = proxy<server::ResFunBuildProxy>();
        if (c.finished) {
            EXPECT_EQ(finished, (std::vector<server::TimerEntry>{{3, 9, 2, 0}}));
            EXPECT_FALSE(timers.isHasTypeId(3, 9, 2));
            EXPECT_EQ(buildings.getResFunBuildingLevelBySmallType(9, 2), 10);
            // The time recorded is that of the pass, S, also for the level-up that ended at S - 5.
            EXPECT_EQ(buildings.getResFunBuildingByIndexSmallType(9, 2)->nextLevelTime, S);
        } else {
            EXPECT_TRUE(finished.empty());
            EXPECT_EQ(timers.getTimerByType(3, 9, 2)->lestime, c.lestime);
            EXPECT_EQ(buildings.getResFunBuildingLevelBySmallType(9, 2), 9);
        }
    }
}

TEST_F(ServerSystemProxyTest, TheAutoUpgradeTimerShowsItsPaidOrParkedTime) {
    struct Case {
        const char* name;
        int64_t end;
        int64_t parked;
        int64_t remaining;
    };
    const Case cases[] = {
        {"running", S + 1000, 0, 1000},
        {"paused with 3600 s parked", S - 10, 3600, 3600},
        {"none held", S - 10, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Value auto39 = timer(39, 0, 0, c.end);
        // num holds the parked seconds. They count once the end has passed: with end S - 10 and
        // 3600 parked, 3600 is listed, while an end at S + 1000 lists 1000.
        auto39.set("num", c.parked);
        makeModel(city(), timerNotify({auto39}));
        std::vector<server::TimerEntry> finished;
        server::PlayerReward reward;
        const Value notify = proxy<server::SystemProxy>().getTimerNotify(finished, reward);
        // An entry with no time left is absent from the list, so 0 stands for not found.
        int64_t listed = 0;
        for (const Value& t : notify["timeInfos"].items()) {
            if (t["bigtype"].asInt() == 39) listed = t["remainTime"].asInt();
        }
        EXPECT_EQ(listed, c.remaining) << "0 is not listed";
    }
}

TEST_F(ServerSystemProxyTest, TheNotificationListsWhatHasTimeLeftAndLeavesOtherKindsAsSent) {
    makeModel(city(), timerNotify({timer(6, 0, 0, S + 30, 30), timer(13, 2, 0, S - 1, 0),
                                   timer(3, 1, 1, S + 100, 1), timer(10, 2, 1, S + 40, 7)}));
    // Timer ids count up in the order sent, so 4 is the production order of plot 2, and attribute
    // 2 is its duration. With 40 seconds, the 20 that remain after the advance lie within it and
    // the order counts as under way.
    proxy<server::TimerdbProxy>().setAttrValue(4, 2, 40);
    advance(20);
    model().setTriggerTime();
    std::vector<server::TimerEntry> finished;
    server::PlayerReward reward;
    const Value listed = proxy<server::SystemProxy>().getTimerNotify(finished, reward)["timeInfos"];
    // Kind 13 has no time left and the added auto-upgrade timer holds none, so neither is listed.
    ASSERT_EQ(listed.size(), 3u);
    EXPECT_EQ(
        listed[0],
        (Value::map({{"bigtype", 6}, {"smalltype", 0}, {"othertype", 0}, {"remainTime", 30}})))
        << "the server's own kinds are not counted down";
    EXPECT_EQ(listed[1]["bigtype"].asInt(), 3);
    // The sent lestime of 1 is replaced by 100 - 20 = 80.
    EXPECT_EQ(listed[1]["remainTime"].asInt(), 80);
    EXPECT_EQ(listed[2]["bigtype"].asInt(), 10);
    EXPECT_EQ(listed[2]["remainTime"].asInt(), 20);
}

}  // namespace
}  // namespace servertest
