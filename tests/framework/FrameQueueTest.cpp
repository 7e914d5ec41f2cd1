/*
 * Pushes recorded calls into a queue whose delay timer runs on a hand-stepped scheduler, then
 * compares the names and times of the calls that ran. Time moves only in runUntil, so whatever is
 * recorded right after a push ran inside that push. The fixture's clock and the scheduler advance
 * by the same frame, which makes the recorded times comparable with the queue's delay.
 */
#include "framework/structure/FrameQueue.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/scene/Scheduler.h"

namespace {

using engine::Callback;
using engine::Value;
using framework::FrameQueue;

// Drives a scheduler in frames of 0.1 s and records when each call ran.
class FrameQueueTest : public ::testing::Test {
protected:
    static constexpr double FRAME = 0.1;

    Callback record(std::string name) {
        return Callback::lambda(
            [this, name](const Value& args) { ran.emplace_back(name + args.asText(), now); });
    }
    // Steps frames until `until` seconds.
    void runUntil(double until) {
        // Half a frame of margin absorbs the rounding of summed 0.1 steps: for 0.5 the loop goes
        // on while now is below 0.45, which gives five frames and not a sixth.
        while (now + FRAME / 2 < until) {
            // The clock moves before the update, so a call run by the fifth frame is recorded at
            // 0.5, not 0.4.
            now += FRAME;
            scheduler.update(FRAME, 1);
        }
    }

    engine::Scheduler scheduler;
    double now = 0;
    std::vector<std::pair<std::string, double>> ran;
};

MATCHER_P2(RanAt, name, time, "") {
    return arg.first == name && std::abs(arg.second - time) < 1e-6;
}

TEST_F(FrameQueueTest, CallsPushedTogetherRunOneDelayApart) {
    FrameQueue queue(scheduler, 0.5);
    queue.push(record("a"));
    queue.push(record("b"));
    queue.push(record("c"));
    EXPECT_TRUE(queue.isRunning());
    runUntil(1.0);
    ASSERT_EQ(ran.size(), 3u);
    EXPECT_THAT(ran[0], RanAt("a", 0.0));
    EXPECT_THAT(ran[1], RanAt("b", 0.5));
    EXPECT_THAT(ran[2], RanAt("c", 1.0));
    // The tick that runs c leaves nothing waiting and already stops the queue.
    EXPECT_FALSE(queue.isRunning());
    EXPECT_FALSE(scheduler.isScheduled(Callback::of<&FrameQueue::pop>(&queue)));
}

TEST_F(FrameQueueTest, ALoneCallRunsAtOnceAndTheNextWaitsForTheTick) {
    FrameQueue queue(scheduler, 0.5);
    queue.push(record("a"));
    ASSERT_EQ(ran.size(), 1u);
    runUntil(0.2);
    queue.push(record("b"));
    EXPECT_EQ(ran.size(), 1u);
    runUntil(0.5);
    ASSERT_EQ(ran.size(), 2u);
    EXPECT_THAT(ran[1], RanAt("b", 0.5));
    // The tick after finds nothing and stops; a later push runs at once again.
    runUntil(1.0);
    EXPECT_FALSE(queue.isRunning());
    runUntil(1.2);
    queue.push(record("c"));
    ASSERT_EQ(ran.size(), 3u);
    EXPECT_THAT(ran[2], RanAt("c", 1.2));
}

TEST_F(FrameQueueTest, ALoneCallKeepsTheQueueRunningUntilTheFirstTick) {
    FrameQueue queue(scheduler, 0.5);
    queue.push(record("a"));
    runUntil(0.4);
    EXPECT_TRUE(queue.isRunning());
    runUntil(0.5);
    EXPECT_FALSE(queue.isRunning());
    EXPECT_EQ(ran.size(), 1u);
}

TEST_F(FrameQueueTest, ACallThatPushesOnAnIdleQueueRunsItsPushAtOnce) {
    FrameQueue queue(scheduler, 0.5);
    queue.push(Callback::lambda([&] {
        ran.emplace_back("outer", now);
        // The outer call runs inside push, before the queue counts as running, so the inner push
        // runs at once too. After that the timer holds calls back, and "later" waits for one tick.
        queue.push(record("inner"));
    }));
    ASSERT_EQ(ran.size(), 2u);
    EXPECT_THAT(ran[1], RanAt("inner", 0.0));
    EXPECT_TRUE(queue.isRunning());
    queue.push(record("later"));
    runUntil(0.5);
    ASSERT_EQ(ran.size(), 3u);
    EXPECT_THAT(ran[2], RanAt("later", 0.5));
}

TEST_F(FrameQueueTest, ArgumentsArePassedAsGiven) {
    FrameQueue queue(scheduler, 0.3);
    queue.push(record("one:"), Value("x"));
    Value got;
    queue.pushParams(Callback::lambda([&](const Value& args) { got = args; }),
                     {Value(1), Value("two")});
    runUntil(0.3);
    EXPECT_EQ(ran[0].first, "one:x");
    EXPECT_EQ(got, Value::list({1, "two"}));
}

TEST_F(FrameQueueTest, ClearLetsTheNextTickStopWhileFinalizeStopsAtOnce) {
    FrameQueue queue(scheduler, 0.5);
    queue.push(record("a"));
    queue.push(record("b"));
    // Clearing drops b but leaves the timer, so the queue counts as running until the tick at 0.5
    // finds nothing.
    queue.clear();
    EXPECT_TRUE(queue.isRunning());
    runUntil(0.5);
    EXPECT_EQ(ran.size(), 1u);
    EXPECT_FALSE(queue.isRunning());

    // The queue is idle again: c runs at once, d waits and is dropped by finalize.
    queue.push(record("c"));
    queue.push(record("d"));
    queue.finalize();
    EXPECT_FALSE(queue.isRunning());
    EXPECT_EQ(queue.size(), 0);
    EXPECT_FALSE(scheduler.isScheduled(Callback::of<&FrameQueue::pop>(&queue)));
    runUntil(1.5);
    EXPECT_EQ(ran.size(), 2u);
}

TEST_F(FrameQueueTest, AQueueThatGoesAwayTakesItsTimerWithIt) {
    {
        // The inner scope destroys the queue while b still waits. The timer is bound to the
        // queue's address, so one left in the scheduler would call into a dead object.
        FrameQueue queue(scheduler, 0.5);
        queue.push(record("a"));
        queue.push(record("b"));
    }
    EXPECT_EQ(scheduler.count(), 0u);
    runUntil(1.0);
    EXPECT_EQ(ran.size(), 1u);
}

}  // namespace
