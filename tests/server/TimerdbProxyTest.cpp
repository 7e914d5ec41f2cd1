/*
 * Checks the store of timers: what it keeps of a timer notification, how production orders are
 * listed, cancelled and settled, and how running level-ups use up build queues. A timer is found
 * by kind, small type and other type; for a production order these are 10, the plot and the place
 * in its queue. End times are absolute seconds, compared with the server clock.
 */
#include <gtest/gtest.h>

#include "ServerFixture.h"
#include "server/proxy/ItemProxy.h"
#include "server/proxy/SoldierProxy.h"
#include "server/proxy/TimerdbProxy.h"

namespace servertest {
namespace {

using server::PlayerReward;
using server::TimerdbProxy;
using server::TimerEntry;

// A production order of plot `index`, place `order`: `units` of `product`, ending at `end`.
Value order(int index, int place, int64_t end, int64_t duration, int64_t product = 101,
            int64_t units = 5) {
    return Value::map({{"bigtype", 10},
                       {"smalltype", index},
                       {"othertype", place},
                       {"lasttime", end},
                       {"attr1", product},
                       {"attr2", duration},
                       {"num", units}});
}

class TimerdbProxyTest : public ServerFixture {};

TEST_F(TimerdbProxyTest, TheStoreAlwaysEndsWithAnAutoUpgradeTimer) {
    auto& added = makeModel(city(), timerNotify({order(2, 1, S + 60, 60)})).get<TimerdbProxy>();
    // The notification has no kind 39, so the store appends one with the next id, already ended at
    // S and with nothing parked.
    ASSERT_EQ(added.getTdbs().size(), 2u);
    const server::Timerdb autoTimer = added.getTdbs().back();
    EXPECT_EQ(autoTimer.id, 2);
    EXPECT_EQ(autoTimer.type, 39);
    EXPECT_EQ(autoTimer.refreshType, -1);
    EXPECT_EQ(autoTimer.lasttime, S);
    EXPECT_EQ(autoTimer.begintime, S);
    EXPECT_EQ(autoTimer.num + autoTimer.lestime + autoTimer.attr1, 0);

    Value sent = Value::map({{"bigtype", 39},
                             {"smalltype", 0},
                             {"othertype", 0},
                             {"lasttime", S + 900},
                             {"num", 0},
                             {"begintime", S - 5}});
    auto& kept = makeModel(city(), timerNotify({sent})).get<TimerdbProxy>();
    // A sent kind 39 is kept with its own end and begin, and no second one is added.
    ASSERT_EQ(kept.getTdbs().size(), 1u);
    EXPECT_EQ(kept.getLastOperationTime(39, 0, 0), S + 900);
    EXPECT_EQ(kept.getTdbs()[0].begintime, S - 5);
}

TEST_F(TimerdbProxyTest, OneTimerPerKey) {
    auto& timers =
        makeModel(city(), timerNotify({order(2, 1, S + 60, 60), order(2, 1, S + 90, 90)}))
            .get<TimerdbProxy>();
    // Of two entries with one key the first stays, ending at S + 60. addTimer on a held key
    // returns 0 and leaves the 5 units alone.
    EXPECT_EQ(timers.getLastOperationTime(10, 2, 1), S + 60);
    EXPECT_EQ(timers.addTimer(10, 9, 9, -1, 2, 1), 0);
    EXPECT_EQ(timers.getTimerNum(10, 2, 1), 5);
    EXPECT_EQ(timers.getLastOperationTime(10, 7, 7), -1);
}

TEST_F(TimerdbProxyTest, AnOrderIsUnderWayWhileItsEndLiesWithinItsOwnDuration) {
    struct Case {
        int64_t remaining;
        int64_t listedState;
        int64_t listedRemaining;
        int64_t passRemaining;
    };
    // The list allows one second more than the duration, the pass does not. With 101 seconds left
    // of 100 the list shows state 1 and 101, but the pass counts 0; with 102 the order waits,
    // state 2, and shows its full duration.
    const Case cases[] = {{100, 1, 100, 100}, {101, 1, 101, 0}, {102, 2, 100, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.remaining);
        auto& timers =
            makeModel(city(), timerNotify({order(2, 1, S + c.remaining, 100)})).get<TimerdbProxy>();
        const Value listed = timers.getProductionInfo(2, 9)[0];
        EXPECT_EQ(listed["state"].asInt(), c.listedState);
        EXPECT_EQ(listed["remainTime"].asInt(), c.listedRemaining);
        std::vector<TimerEntry> finished;
        PlayerReward reward;
        timers.checkBuildCreate(finished, reward);
        EXPECT_EQ(timers.getTimerByType(10, 2, 1)->lestime, c.passRemaining);
    }
    EXPECT_EQ(proxy<TimerdbProxy>().getProductionInfo(2, 7), Value::list())
        << "a warehouse produces nothing";
}

TEST_F(TimerdbProxyTest, CancellingAnOrderMovesTheLaterOnesUpByItsShare) {
    auto& timers = makeModel(city(), timerNotify({order(2, 1, S + 60, 60), order(2, 2, S + 120, 60),
                                                  order(2, 3, S + 180, 60)}))
                       .get<TimerdbProxy>();
    // The order is deleted before the others move. Place 3 then ends 60 seconds earlier, at S +
    // 120, and place 1, ahead of the gap, keeps S + 60.
    timers.delTimer(10, 2, 2);
    timers.modifyBuildFinishTime(2, 120, 2);
    EXPECT_EQ(timers.getLastOperationTime(10, 2, 1), S + 60);
    EXPECT_EQ(timers.getLastOperationTime(10, 2, 3), S + 120);
}

TEST_F(TimerdbProxyTest, FreeBuildQueuesCountOnlyLevelUpsStillRunning) {
    const Value running =
        Value::map({{"bigtype", 3}, {"smalltype", 1}, {"othertype", 1}, {"lasttime", S + 10}});
    const Value other =
        Value::map({{"bigtype", 3}, {"smalltype", 9}, {"othertype", 2}, {"lasttime", S + 20}});
    auto& timers = makeModel(city(), timerNotify({running, other})).get<TimerdbProxy>();
    // The city has two build queues, and two running level-ups fill them.
    EXPECT_EQ(timers.getBuildLevelNum(), 0);
    // Only the clock moves here; no pass runs, so the ended timer is still stored.
    services->gameConfig().serverTime = S + 10;
    EXPECT_EQ(timers.getBuildLevelNum(), 1) << "ended, though the pass has not removed it";
}

TEST_F(TimerdbProxyTest, SettlingDeliversSoldiersAndSciencesButNotWorkshopItems) {
    auto& timers =
        makeModel(city(), timerNotify({order(2, 1, S, 60, 101, 20), order(5, 1, S - 1, 50, 3031, 2),
                                       order(3, 1, S, 5, 1, 1), order(2, 2, S + 60, 60)}))
            .get<TimerdbProxy>();
    std::vector<TimerEntry> finished;
    PlayerReward reward;
    timers.checkBuildCreate(finished, reward);
    // A finished entry names building type and plot, not plot and place: timer 10, 2, 1 is
    // reported as 10, 9, 2, 0. The order ending at S + 60 is not reported and remains stored.
    EXPECT_EQ(finished, (std::vector<TimerEntry>{{10, 9, 2, 0}, {10, 11, 5, 0}, {10, 8, 3, 0}}));
    EXPECT_EQ(proxy<server::SoldierProxy>().getSoldierNum(101), 20);
    EXPECT_EQ(reward.soldierMap, (std::map<int, int64_t>{{101, 20}}));
    EXPECT_EQ(proxy<server::ItemProxy>().getItemNum(3031), 0);
    EXPECT_EQ(timers.getTimerdbListByType(10).size(), 1u);
}

}  // namespace
}  // namespace servertest
