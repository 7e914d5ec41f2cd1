/*
 * Drives CountDownManager second by second and compares a journal of its ticks, in which "a@2:9"
 * means that callback a ran at second 2 with 9 left. Countdowns, their one timer and the config's
 * server time hang together: a tick reports what is left by the server time and then moves that
 * time on by its step. The fixture starts the timer manager before the countdown manager and
 * finalizes the latter when a test ends.
 */
#include <gtest/gtest.h>

#include <string>

#include "TimedJournalFixture.h"
#include "game/manager/CountDownManager.h"
#include "support/LogCapture.h"

namespace {

using engine::Value;

class CountDownManagerTest : public frameworktest::TimedJournalFixture {
protected:
    CountDownManagerTest() {
        services->timerManager().init();
        countDown.init();
    }
    // A derived destructor runs before its base is torn down, so the manager is finalized while
    // the fixture's own members still exist.
    ~CountDownManagerTest() override { countDown.finalize(); }

    // A tick callback noting the real second of the call, the remaining time
    // and, when it is not 1, the step.
    engine::Callback ticking(const std::string& name) {
        return engine::Callback::bind(owner.get(), [this, name](const Value& args) {
            const std::string line = name + stamp() + ":" + std::to_string(args[0].asInt());
            journal.push_back(args[1].asReal() == 1 ? line : line + "/" + args[1].describe());
        });
    }

    // Members are set up in this order: the two references below are taken from svc, and
    // makeServices() has run before the constructor body uses services.
    game::Services& svc = makeServices();
    game::CountDownManager& countDown = svc.countDownManager();
    game::GameConfig& config = svc.gameConfig();
};

TEST_F(CountDownManagerTest, ACountdownTicksItsRemainingSecondsDownToZero) {
    const double start = config.serverTime;
    EXPECT_EQ(start, clock.wallSeconds()) << "init takes the device clock";
    countDown.add(3, ticking("a"), owner.get());
    countDown.add(0, ticking("zero"), owner.get());
    // The first tick comes after one second and still shows the full 3, so a countdown of 3 ticks
    // four times and one of 0 ticks once. The last two seconds are idle, hence a server time of 4
    // more, not 6.
    EXPECT_EQ(run(6), "a@1:3 zero@1:0 a@2:2 a@3:1 a@4:0");
    EXPECT_EQ(countDown.count(), 0u);
    EXPECT_EQ(config.serverTime, start + 4)
        << "every tick with entries advances the server time by its step";
}

TEST_F(CountDownManagerTest, TheRemainingTimeFollowsTheServerTime) {
    countDown.add(5, ticking("a"), owner.get());
    EXPECT_EQ(run(1), "a@1:5");
    config.serverTime += 10;  // a heartbeat moved the server clock
    // The end lies at start + 5. One tick and the jump bring the server time to start + 11, so -6
    // is passed on as it is and the entry ends.
    EXPECT_EQ(run(1), "a@2:-6");
    EXPECT_EQ(countDown.count(), 0u);
}

TEST_F(CountDownManagerTest, AddingAgainReplacesTheRemainingTime) {
    auto a = ticking("a");
    countDown.add(10, a, owner.get());
    EXPECT_EQ(run(2), "a@1:10 a@2:9");
    countDown.add(1, a, owner.get());
    // One tick per second shows that the same callback and owner kept a single entry.
    EXPECT_EQ(run(3), "a@3:1 a@4:0");
    EXPECT_EQ(countDown.count(), 0u);
}

TEST_F(CountDownManagerTest, TheTimerRunsOnlyWhileThereAreCountdowns) {
    auto& timers = svc.timerManager();
    EXPECT_FALSE(countDown.isRunning());
    auto a = ticking("a");
    countDown.add(100, a, owner.get());
    EXPECT_TRUE(countDown.isRunning());
    EXPECT_EQ(timers.count(), 1u) << "all countdowns share one timer";
    countDown.add(100, ticking("b"), owner.get());
    EXPECT_EQ(timers.count(), 1u);

    countDown.remove(a, owner.get());
    EXPECT_EQ(run(1), "b@1:100");
    // Drops the shared timer at once, even though b is still counting.
    countDown.finalize();
    EXPECT_EQ(timers.count(), 0u);

    countDown.init();
    countDown.add(100, a, owner.get());
    countDown.remove(a, owner.get());
    EXPECT_TRUE(countDown.isRunning()) << "until the next tick";
    const double serverTime = config.serverTime;
    // The next tick finds no entries, so it stops the timer and leaves the server time alone.
    EXPECT_EQ(run(1), "");
    EXPECT_FALSE(countDown.isRunning());
    EXPECT_EQ(timers.count(), 0u);
    EXPECT_EQ(config.serverTime, serverTime);
}

TEST_F(CountDownManagerTest, AtDoubleSpeedItStillTicksOnceARealSecondWithHalfSteps) {
    clock.setTimeScale(2);
    const double serverTime = config.serverTime;
    countDown.add(100, ticking("a"), owner.get());
    // At the second tick 99.5 seconds are left, reported as 100.
    EXPECT_EQ(run(2), "a@1:100/0.5 a@2:100/0.5");
    EXPECT_EQ(config.serverTime, serverTime + 1.0);
}

TEST_F(CountDownManagerTest, ACountdownRenewedByItsLastTickStays) {
    engine::Callback renew;
    // Captured by reference because renew gets its value only after the lambda is made; by the
    // time of a tick it holds the bound callback.
    renew = engine::Callback::bind(owner.get(), [&](const Value& args) {
        journal.push_back("tick " + std::to_string(args[0].asInt()));
        if (args[0].asInt() == 0) countDown.add(1, renew, owner.get());
    });
    countDown.add(0, renew, owner.get());
    // Added inside a tick, before that tick advances the server time.
    EXPECT_EQ(run(3), "tick 0 tick 0 tick 0");
    // The entry added during its own last tick must survive the removal of the ended one.
    EXPECT_EQ(countDown.count(), 1u);
}

TEST_F(CountDownManagerTest, ACountdownWhoseOwnerIsGoneIsDropped) {
    testsupport::LogCapture log;
    countDown.add(100, ticking("a"), owner.get());
    owner = nullptr;
    engine::Graveyard::sweep();
    // The first tick drops the entry without calling it, so two seconds give one log line.
    EXPECT_EQ(run(2), "");
    EXPECT_EQ(countDown.count(), 0u);
    EXPECT_EQ(log.count("owner of a countdown is gone"), 1u);
}

}  // namespace
