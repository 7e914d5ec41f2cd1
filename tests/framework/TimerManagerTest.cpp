/*
 * Tests timers identified by the pair of callback and owner. A test adds timers, run() advances
 * the clock in frames and returns the calls of that stretch as one string, and the stamps in it
 * show when each came. The clock is never reset within a test, so later stamps continue from
 * earlier runs.
 */
#include <gtest/gtest.h>

#include "TimedJournalFixture.h"
#include "game/manager/TimerManager.h"
#include "support/LogCapture.h"

namespace {

using engine::Value;
using frameworktest::joined;
using frameworktest::TestListener;

class TimerManagerTest : public frameworktest::TimedJournalFixture {
protected:
    TimerManagerTest() { timers.init(); }
    ~TimerManagerTest() override {
        // Timers end before the second owner is released, so none is left pending for it.
        timers.finalize();
        other = nullptr;
    }

    // A callback that notes the time of each call and the arguments it got.
    engine::Callback noting(const std::string& name) {
        // Each call here builds a new lambda and thus a new identity for the service. A test that
        // wants to replace or remove a timer must keep the returned callback and reuse it.
        return engine::Callback::lambda([this, name](const Value& args) {
            journal.push_back(name + stamp() + (args.empty() ? "" : args.toJson()));
        });
    }

    engine::RefPtr<TestListener> other = engine::make<TestListener>("other", journal);
    game::TimerManager& timers = makeServices().timerManager();
};

TEST_F(TimerManagerTest, ANewTimerForThePairReplacesTheOldOne) {
    auto f = owner->callback();
    owner->recordData();
    timers.add(1000, f, owner.get(), -1, {Value(1)});
    // The second add replaces interval, count and arguments together: two calls with 2, none with
    // 1, and no timer left once the count is used up.
    timers.add(500, f, owner.get(), 2, {Value(2)});
    EXPECT_EQ(timers.count(), 1u);
    EXPECT_EQ(run(3), "owner:[2] owner:[2]");
    EXPECT_FALSE(timers.has(f, owner.get()));
}

TEST_F(TimerManagerTest, TheSameCallbackWithAnotherOwnerIsAnotherTimer) {
    auto f = noting("f");
    timers.add(1000, f, owner.get());
    timers.add(1000, f, other.get());
    timers.add(1000, owner->callback(), owner.get());
    EXPECT_EQ(timers.count(), 3u);
    timers.remove(f, other.get());
    EXPECT_TRUE(timers.has(f, owner.get()));
    EXPECT_EQ(timers.count(), 2u);
}

TEST_F(TimerManagerTest, RepeatCounts) {
    struct Case {
        int count;
        const char* calls;
    } cases[] = {
        {0, ""},
        {1, "c@1"},
        {3, "c@1 c@2 c@3"},
        {-1, "c@1 c@2 c@3 c@4 c@5"},
    };
    for (const auto& c : cases) {
        // The endless timer of a -1 case would otherwise keep calling in the next one.
        timers.finalize();
        // The clock runs on across the cases, so the calls are noted relative to each case's
        // start.
        const double start = clock.monotonic();
        auto cb = engine::Callback::lambda([this, start] {
            journal.push_back("c@" + std::to_string(static_cast<int>(clock.monotonic() - start)));
        });
        timers.add(1000, cb, owner.get(), c.count);
        EXPECT_EQ(run(5), c.calls) << "count " << c.count;
        EXPECT_EQ(timers.has(cb, owner.get()), c.count == -1) << "count " << c.count;
    }
}

TEST_F(TimerManagerTest, CountZeroAndRemoveCancel) {
    auto f = owner->callback();
    timers.add(1000, f, owner.get());
    // A count of zero adds nothing, yet it still removes the pending timer of the pair.
    timers.add(1000, f, owner.get(), 0);
    EXPECT_EQ(timers.count(), 0u);

    timers.add(1000, f, owner.get());
    // Each of these misses the pair in a different way: another callback, an empty one, and
    // another owner.
    timers.remove(owner->other(), owner.get());
    timers.remove(engine::Callback(), owner.get());
    timers.remove(f, other.get());
    EXPECT_EQ(timers.count(), 1u) << "removing what has no timer changes nothing";
    timers.remove(f, owner.get());
    EXPECT_EQ(run(2), "");
}

TEST_F(TimerManagerTest, ALambdaAddedTwiceMakesTwoTimers) {
    for (int i = 0; i < 2; ++i) timers.add(1000, noting("lambda"), owner.get(), 1);
    EXPECT_EQ(timers.count(), 2u);
    EXPECT_EQ(run(1), "lambda@1 lambda@1");
}

TEST_F(TimerManagerTest, ExtraArgumentsKeepTheirGapsAndLoseTrailingAbsentOnes) {
    // An absent value between others keeps its place as null, so "x" remains the third argument;
    // the two at the end are cut off.
    timers.add(250, noting("t"), owner.get(), 1, {Value(1), Value(), Value("x"), Value(), Value()});
    EXPECT_EQ(run(1), R"(t@0.25[1,null,"x"])");
}

TEST_F(TimerManagerTest, AddOnceBeforeTheFirstInitCallsAtOnce) {
    game::TimerManager fresh(scheduler);
    auto cb = noting("now");
    // With no init yet there is nothing to wait on: the call comes at time 0 despite the 5000 ms,
    // with its argument, and leaves no timer behind.
    fresh.addOnce(5000, cb, owner.get(), {Value(7)});
    EXPECT_EQ(joined(journal), "now@0[7]");
    EXPECT_EQ(fresh.count(), 0u);

    fresh.init();
    fresh.addOnce(500, cb, owner.get(), {Value(8)});
    fresh.addOnce(1000, cb, owner.get(), {Value(9)});
    EXPECT_EQ(run(2), "now@1[9]") << "a pending timer of the pair is replaced";
}

TEST_F(TimerManagerTest, AfterFinalizeNothingFiresEvenInTheSameFrame) {
    auto second = noting("second");
    // Both timers fall due in the same frame, so the first one's finalize has to stop a call that
    // is already due.
    timers.add(1000, engine::Callback::lambda([this] {
                   journal.push_back("first");
                   timers.finalize();
               }),
               owner.get());
    timers.add(1000, second, owner.get());
    EXPECT_EQ(run(3), "first");
    EXPECT_EQ(timers.count(), 0u);
    timers.add(1000, second, owner.get(), 1);
    EXPECT_EQ(run(1), "second@4") << "the service stays usable";
}

TEST_F(TimerManagerTest, ATimerMayRemoveOrRenewItselfFromItsOwnCall) {
    // Declared before it is assigned so that the lambda can capture it by reference and hand the
    // service the very same callback. It must stay in scope while run() can still call it.
    engine::Callback self;
    self = engine::Callback::lambda([&] {
        journal.push_back("last call renews");
        timers.add(1000, self, owner.get(), 1);
    });
    timers.add(1000, self, owner.get(), 1);
    EXPECT_EQ(run(3), "last call renews last call renews last call renews");

    engine::Callback quitter;
    quitter = engine::Callback::lambda([&] {
        journal.push_back("quit");
        timers.remove(quitter, owner.get());
    });
    // Clears the renewal still pending from the first half, which would otherwise write into the
    // next run.
    timers.finalize();
    timers.add(500, quitter, owner.get());
    EXPECT_EQ(run(3), "quit");
}

TEST_F(TimerManagerTest, OwnersDecideWhetherATimerCalls) {
    testsupport::LogCapture log;
    auto cb = noting("x");
    timers.add(1000, cb, nullptr);
    EXPECT_EQ(run(3), "") << "a timer without an owner never calls";
    EXPECT_TRUE(timers.has(cb, nullptr)) << "and stays until removed";

    timers.add(1000, cb, other.get());
    // Drops the fixture's reference and sweeps, so the owner is really gone when the timer falls
    // due.
    other = nullptr;
    engine::Graveyard::sweep();
    EXPECT_EQ(run(2), "");
    // The one left is the timer with the null owner, added first; a null owner and a vanished one
    // are treated differently.
    EXPECT_EQ(timers.count(), 1u) << "the gone owner's timer is dropped";
    EXPECT_EQ(log.count("owner of a timer is gone"), 1u);
}

TEST_F(TimerManagerTest, IntervalsRunOnScaledTimeAndZeroMeansEveryFrame) {
    // Frames are 0.125 s long here, so three calls take the first three frames.
    timers.add(0, noting("frame"), owner.get(), 3);
    EXPECT_EQ(run(1), "frame@0.125 frame@0.25 frame@0.375");
    // At double speed 1000 ms pass in half a second of the monotonic clock, so a timer added at 1
    // calls at 1.5 and 2.
    clock.setTimeScale(2);
    timers.add(1000, noting("fast"), owner.get(), 2);
    EXPECT_EQ(run(1), "fast@1.5 fast@2");
}

}  // namespace
