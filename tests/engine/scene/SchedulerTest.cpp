/*
 * Drives a Scheduler by hand, one update() per frame, and checks which callbacks run, in what
 * order and with how much elapsed time. Runs are seen in two ways: Owner::onTick stores the
 * seconds it is handed, and callbacks from recorder() append a tag to the shared `order` string.
 * No callback is expected to run until frames() is called, so schedules can be set up in full
 * before time moves. Steps such as 0.25 and 0.5 are exact in binary, which lets whole vectors be
 * compared with ==; the tests that use 0.1 or 1/60 count runs or allow a tolerance.
 */
#include "engine/scene/Scheduler.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/core/ErrorBoundary.h"

#include "support/LogCapture.h"

namespace {

using engine::Callback;
using engine::RefPtr;
using engine::Scheduler;
using engine::Value;

class Owner : public engine::Ref {
public:
    Owner() : Ref("Owner") {}
    void onTick(const Value& dt) { passed.push_back(dt.asReal()); }
    std::vector<double> passed;
};

// An interval of 0 runs on every frame. `repeat` counts the runs after the first, so 0 means a
// single run and 2 means three.
Scheduler::Options every(double interval, unsigned repeat = Scheduler::REPEAT_FOREVER) {
    Scheduler::Options o;
    o.interval = interval;
    o.repeat = repeat;
    return o;
}

class SchedulerTest : public ::testing::Test {
protected:
    // The order matters: schedules go first, then the fixture's handles, then the sweep. Any Owner
    // still counted after that was kept alive by something else, so every test also checks for
    // leaked owners.
    void TearDown() override {
        scheduler.unscheduleAll();
        a = nullptr;
        b = nullptr;
        engine::Graveyard::sweep();
        EXPECT_EQ(engine::live::count("Owner"), 0u);
    }
    void frames(int n, double dt, double scale = 1) {
        for (int i = 0; i < n; ++i) scheduler.update(dt, scale);
    }
    // A lambda that appends its tag to `order`.
    Callback recorder(std::string tag) {
        // The tag is copied into the lambda but `order` is reached through `this`, so the callback
        // must not run after the fixture is gone.
        return Callback::lambda([this, tag] { order += tag; });
    }

    Scheduler scheduler;
    RefPtr<Owner> a = engine::make<Owner>();
    RefPtr<Owner> b = engine::make<Owner>();
    std::string order;
};

TEST_F(SchedulerTest, ANewScheduleForTheSameCallbackAndOwnerReplacesTheOld) {
    scheduler.schedule(Callback::of<&Owner::onTick>(a.get()), every(0.5));
    scheduler.schedule(Callback::of<&Owner::onTick>(a.get()), every(1.0));
    scheduler.schedule(Callback::of<&Owner::onTick>(b.get()), every(0.5));
    EXPECT_EQ(scheduler.count(), 2u);
    // One second in all: b runs at 0.5 and 1.0, a only at 1.0. Had a's first schedule survived,
    // 0.5 would show up in a's list too.
    frames(4, 0.25);
    EXPECT_EQ(a->passed, std::vector<double>{1.0});
    EXPECT_EQ(b->passed, (std::vector<double>{0.5, 0.5}));
}

TEST_F(SchedulerTest, TwoLambdasNeverReplaceOneAnother) {
    // Tag and owner are the same both times, so only the lambdas themselves can keep the two
    // schedules apart.
    for (int i = 0; i < 2; ++i) scheduler.schedule(recorder("x"), every(0), a.get());
    EXPECT_EQ(scheduler.count(), 2u);
    frames(1, 0.25);
    EXPECT_EQ(order, "xx");
}

TEST_F(SchedulerTest, UnscheduleByKeyAndByOwner) {
    Callback tick = Callback::of<&Owner::onTick>(a.get());
    scheduler.schedule(tick, every(0));
    scheduler.schedule(recorder("a"), every(0), a.get());
    scheduler.schedule(recorder("b"), every(0), b.get());
    EXPECT_TRUE(scheduler.isScheduled(tick));
    scheduler.unschedule(tick);
    EXPECT_FALSE(scheduler.isScheduled(tick));
    frames(1, 0.25);
    EXPECT_EQ(order, "ab");
    // The "a" recorder is tied to this owner only through the third argument of schedule(); b's
    // recorder stays and adds the last "b".
    scheduler.unscheduleAllFor(a.get());
    frames(1, 0.25);
    EXPECT_EQ(order, "abb");
    EXPECT_EQ(scheduler.count(), 1u);
    EXPECT_TRUE(a->passed.empty());
}

TEST_F(SchedulerTest, ACancellationEarlierInThePassTakesEffectInThatPass) {
    Callback late = recorder("late");
    Callback replaced = Callback::of<&Owner::onTick>(b.get());
    // Runs before the other two because it was scheduled first at equal priority. It captures
    // `late` and `replaced` by reference, so both locals must outlive the frames below.
    scheduler.schedule(Callback::lambda([&] {
                           order += "first;";
                           scheduler.unschedule(late);
                           scheduler.schedule(replaced, every(1.0));  // replaces the per-frame one
                       }),
                       every(0, 0));
    scheduler.schedule(late, every(0));
    scheduler.schedule(replaced, every(0));
    frames(1, 0.25);
    EXPECT_EQ(order, "first;");
    EXPECT_TRUE(b->passed.empty());
    frames(4, 0.25);
    EXPECT_EQ(b->passed, std::vector<double>{1.0});  // the replacement began in the next pass
}

TEST_F(SchedulerTest, ACallbackMayRescheduleItsOwnKey) {
    int runs = 0;
    // Declared before it is assigned because the lambda captures it by reference and hands the
    // same callback back to the scheduler.
    Callback self;
    self = Callback::bind(a.get(), [&] {
        ++runs;
        if (runs < 3) scheduler.scheduleOnce(self, 0);
    });
    scheduler.scheduleOnce(self, 0);
    // Passes 1 to 3 each run it once; the two spare passes show that the chain has ended.
    frames(5, 0.25);
    EXPECT_EQ(runs, 3);  // once a pass, never twice in one
    EXPECT_EQ(scheduler.count(), 0u);
}

TEST_F(SchedulerTest, SchedulesMadeDuringAPassStartInTheNext) {
    scheduler.schedule(Callback::lambda([&] {
                           order += "p";
                           scheduler.schedule(recorder("n"), every(0));
                       }),
                       every(0, 0));
    frames(1, 0.25);
    EXPECT_EQ(order, "p");
    // The outer callback had a single run, so this pass adds only "n".
    frames(1, 0.25);
    EXPECT_EQ(order, "pn");
}

TEST_F(SchedulerTest, TimeScaleAppliesUnlessUnscaled) {
    Scheduler::Options unscaled = every(1.0);
    unscaled.scaled = false;
    scheduler.schedule(Callback::of<&Owner::onTick>(a.get()), every(1.0));
    scheduler.schedule(Callback::of<&Owner::onTick>(b.get()), unscaled);
    // Scaled time moves 0.25 a frame and reaches 1.0 once; unscaled time moves 0.5 and reaches the
    // interval on frames 2 and 4.
    frames(4, 0.5, 0.5);
    EXPECT_EQ(a->passed, std::vector<double>{1.0});
    EXPECT_EQ(b->passed, (std::vector<double>{1.0, 1.0}));
}

TEST_F(SchedulerTest, AnIntervalShorterThanAFrameRunsOnceAFrameWithTheElapsedTime) {
    scheduler.schedule(Callback::of<&Owner::onTick>(a.get()), every(0.01));
    // Twenty-five intervals fit into each frame, yet the callback gets one run that reports the
    // whole 0.25.
    frames(3, 0.25);
    EXPECT_EQ(a->passed, (std::vector<double>{0.25, 0.25, 0.25}));
}

TEST_F(SchedulerTest, TheRemainderCarriesOverSoIntervalsDoNotDrift) {
    scheduler.schedule(Callback::of<&Owner::onTick>(a.get()), every(0.75));
    // The run at 1.0 is 0.25 late, and that remainder makes the next one due at 1.5. Dropping it
    // would give runs at 1.0, 2.0 and 3.0, three instead of four. Each value passed is the time
    // since the previous run, not the interval.
    frames(6, 0.5);  // runs at 1.0, 1.5, 2.5, 3.0
    ASSERT_EQ(a->passed.size(), 4u);
    EXPECT_DOUBLE_EQ(a->passed[0], 1.0);
    EXPECT_DOUBLE_EQ(a->passed[1], 0.5);
    EXPECT_DOUBLE_EQ(a->passed[2], 1.0);
    EXPECT_DOUBLE_EQ(a->passed[3], 0.5);
    // Six frames of 1/60 s reach a 0.1 s interval despite rounding.
    scheduler.schedule(Callback::of<&Owner::onTick>(b.get()), every(0.1));
    frames(6, 1.0 / 60);
    EXPECT_EQ(b->passed.size(), 1u);
}

// After a long frame the timer runs once and keeps its phase: the runs it
// missed are not made up in a burst over the following frames.
TEST_F(SchedulerTest, MissedRunsAreNotCaughtUpInABurst) {
    a = engine::make<Owner>();
    scheduler.schedule(Callback::of<&Owner::onTick>(a.get()), every(0.1));
    // Ten intervals elapse in this one frame, but there is one run, and it is told the full
    // second.
    frames(1, 1.0);
    ASSERT_EQ(a->passed.size(), 1u);
    EXPECT_DOUBLE_EQ(a->passed[0], 1.0);
    frames(60, 1.0 / 60);
    EXPECT_EQ(a->passed.size(), 11u) << "ten more runs in the next second";
    // Starts at 2 because entry 1 is the first run after the long frame; only the later runs are
    // held to an even spacing.
    for (std::size_t i = 2; i < a->passed.size(); ++i) EXPECT_NEAR(a->passed[i], 0.1, 1e-9) << i;
}

TEST_F(SchedulerTest, DelayThenRepeatsThenStops) {
    Scheduler::Options o = every(1.0, 2);
    o.delay = 0.5;
    scheduler.schedule(Callback::of<&Owner::onTick>(a.get()), o);
    // Runs fall at 0.5, 1.5 and 2.5: the delay stands in for the first interval, then come two
    // repeats. The frames go on to 3.0 to show that the finished schedule is gone.
    frames(12, 0.25);
    EXPECT_EQ(a->passed, (std::vector<double>{0.5, 1.0, 1.0}));
    EXPECT_EQ(scheduler.count(), 0u);
}

TEST_F(SchedulerTest, PerFrameCallbacksRunByPriorityThenByAge) {
    auto withPriority = [](int p) {
        Scheduler::Options o = every(0);
        o.priority = p;
        return o;
    };
    // Added out of order on purpose: plain insertion order would give "1a-b". Lower priorities run
    // first, and "a" precedes "b" because it is older.
    scheduler.schedule(recorder("1"), withPriority(1));
    scheduler.schedule(recorder("a"), withPriority(0));
    scheduler.schedule(recorder("-"), withPriority(-1));
    scheduler.schedule(recorder("b"), withPriority(0));
    frames(1, 0.25);
    EXPECT_EQ(order, "-ab1");
}

TEST_F(SchedulerTest, PausedOwnersKeepTheirProgress) {
    scheduler.schedule(Callback::of<&Owner::onTick>(a.get()), every(0.5));
    frames(1, 0.25);
    scheduler.pauseTarget(a.get());
    EXPECT_TRUE(scheduler.isTargetPaused(a.get()));
    scheduler.schedule(recorder("x"), every(0), a.get());  // joins its owner's pause
    frames(4, 0.25);
    EXPECT_TRUE(a->passed.empty());
    EXPECT_TRUE(order.empty());
    scheduler.resumeTarget(a.get());
    // The 0.25 gathered before the pause plus this frame makes 0.5. The paused second counts
    // neither towards the interval nor in the value passed.
    frames(1, 0.25);
    EXPECT_EQ(a->passed, std::vector<double>{0.5});
    EXPECT_EQ(order, "x");
}

TEST_F(SchedulerTest, AThrowingCallbackIsReportedAndThePassGoesOn) {
    testsupport::LogCapture log;
    // Scheduled ahead of the "after" recorder, so that one running proves the exception did not
    // end the pass.
    scheduler.schedule(Callback::lambda([] { throw engine::GameError("no such table"); }),
                       every(0));
    scheduler.schedule(recorder("after"), every(0));
    frames(1, 0.25);
    EXPECT_EQ(order, "after");
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "no such table"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "timer"));
}

TEST_F(SchedulerTest, AScheduleWhoseOwnerIsGoneIsDroppedWithOneLine) {
    testsupport::LogCapture log;
    Callback tick = Callback::of<&Owner::onTick>(a.get());
    scheduler.schedule(tick, every(0));
    scheduler.schedule(recorder("x"), every(0), a.get());
    // The owner must be released and swept before the frames run. `tick` is still held here, yet
    // it does not keep the owner alive.
    a = nullptr;
    engine::Graveyard::sweep();
    frames(3, 0.25);
    EXPECT_TRUE(order.empty());
    EXPECT_EQ(scheduler.count(), 0u);
    // One warning for each of the two schedules; the later frames add no more.
    EXPECT_EQ(log.at(engine::LogLevel::Warn).size(), 2u);
    EXPECT_TRUE(log.contains(engine::LogLevel::Warn, "dropped: its owner is gone"));
}

}  // namespace
