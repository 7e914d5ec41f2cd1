/*
 * Checks the clock's separate time lines: monotonic, engine, wall and processor time. In manual
 * mode they start from fixed values and move by advance; the last test checks real mode against
 * the system clock.
 */
#include "engine/core/Clock.h"

#include <gtest/gtest.h>

#include <chrono>

namespace {

TEST(ClockTest, ManualClockStartsAtAFixedInstant) {
    engine::Clock clock;
    EXPECT_EQ(clock.mode(), engine::Clock::Mode::Manual);
    EXPECT_EQ(clock.monotonic(), 0);
    EXPECT_EQ(clock.engineTime(), 0);
    EXPECT_EQ(clock.wallSeconds(), 1767225600);  // 2026-01-01 00:00:00 UTC
    EXPECT_EQ(clock.processorTime(), 0);
    EXPECT_EQ(clock.sampleRealDelta(), 0);
}

TEST(ClockTest, AdvanceMovesMonotonicAndWallByDtAndEngineTimeByTheScale) {
    engine::Clock clock;
    EXPECT_EQ(clock.advance(0.5), 0.5);
    clock.setTimeScale(2);
    // Returns the scaled step, 0.25 * 2 = 0.5, while monotonic time moves by the unscaled 0.25.
    EXPECT_EQ(clock.advance(0.25), 0.5);
    EXPECT_EQ(clock.advance(-1), 0);  // time never goes back
    EXPECT_DOUBLE_EQ(clock.monotonic(), 0.75);
    EXPECT_EQ(clock.monotonicMs(), 750);
    // 0.5 at scale 1 plus 0.25 at scale 2.
    EXPECT_DOUBLE_EQ(clock.engineTime(), 1.0);
    EXPECT_DOUBLE_EQ(clock.wallTime(), 1767225600.75);
    EXPECT_DOUBLE_EQ(clock.processorTime(), 0.75);
    // A negative scale becomes 0: engine time stands still, yet the next advance still takes
    // monotonic time from 0.75 to 1.75.
    clock.setTimeScale(-3);
    EXPECT_EQ(clock.timeScale(), 0);
    EXPECT_EQ(clock.advance(1), 0);
    EXPECT_DOUBLE_EQ(clock.monotonic(), 1.75);
}

TEST(ClockTest, WallClockJumpsAndCanBeSetWithoutMovingTheOthers) {
    engine::Clock clock;
    clock.advance(10);
    clock.jumpWall(86400);
    EXPECT_EQ(clock.wallSeconds(), 1767225600 + 10 + 86400);
    clock.setWallTime(1700000000.5);
    EXPECT_EQ(clock.wallSeconds(), 1700000000);
    // The half second set above is kept: .5 + .75 carries to 1700000001.25, and wallSeconds drops
    // the fraction.
    clock.advance(0.75);
    EXPECT_EQ(clock.wallSeconds(), 1700000001);
    EXPECT_DOUBLE_EQ(clock.monotonic(), 10.75);
    EXPECT_DOUBLE_EQ(clock.processorTime(), 10.75);
}

TEST(ClockTest, RealClockFollowsTheSystemClocks) {
    const auto before = std::chrono::duration_cast<std::chrono::seconds>(
                            std::chrono::system_clock::now().time_since_epoch())
                            .count();
    engine::Clock clock(engine::Clock::Mode::Real);
    EXPECT_GE(clock.wallSeconds(), before);
    // Five seconds of slack for a slow machine between the two readings.
    EXPECT_LE(clock.wallSeconds(), before + 5);
    EXPECT_EQ(clock.sampleRealDelta(), 0);  // the first sample only starts the count
    EXPECT_GE(clock.sampleRealDelta(), 0);
    EXPECT_GE(clock.processorTime(), 0);
}

}  // namespace
