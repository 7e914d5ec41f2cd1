/*
 * Registers sinks that append to local vectors, logs through the free functions and checks which
 * sink, or stderr, received each line. The sinks are process-wide and behave as a stack addressed
 * by id: the newest one still registered takes the line alone. Per-message sinks form a second
 * stack that falls back to the ordinary one when empty. Since sinks hold references to test
 * locals, each test removes its own before returning.
 */
#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(LogTest, LinesGoToStderrWhileNoSinkIsRegistered) {
    testing::internal::CaptureStderr();
    engine::logWarn("no table Hero");
    // Logging at Fatal returns to the caller like other levels; ending the process would keep the
    // test from reaching its check.
    engine::log(engine::LogLevel::Fatal, "out of memory");
    const std::string err = testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "[WARN] no table Hero\n[FATAL] out of memory\n");
}

TEST(LogTest, TheSinkAddedLastTakesTheLinesUntilItIsRemoved) {
    std::vector<std::string> first, second;
    const engine::LogSinkId outer =
        engine::addLogSink([&](engine::LogLevel level, std::string_view text) {
            first.push_back(std::string(engine::logLevelName(level)) + " " + std::string(text));
        });
    const engine::LogSinkId inner = engine::addLogSink(
        [&](engine::LogLevel, std::string_view text) { second.emplace_back(text); });
    // Lines go to one sink, not to all: the outer sink must miss this one and see only the error
    // logged after the inner is removed.
    engine::logInfo("to the second");
    engine::removeLogSink(inner);
    engine::logError("to the first again");
    engine::removeLogSink(outer);
    EXPECT_EQ(second, std::vector<std::string>{"to the second"});
    EXPECT_EQ(first, (std::vector<std::string>{"ERROR to the first again"}));
    // Zero is returned in place of an id when nothing was registered.
    EXPECT_EQ(engine::addLogSink({}), 0u) << "an empty sink is not registered";
}

// A logger made first and ended while a later capture lives: the capture
// keeps the lines, and when it ends too no sink of either is left current.
TEST(LogTest, ASinkRemovedBelowAnotherLeavesTheOneOnTopCurrentAndNoneDead) {
    std::vector<std::string> first, second;
    const engine::LogSinkId older = engine::addLogSink(
        [&](engine::LogLevel, std::string_view text) { first.emplace_back(text); });
    const engine::LogSinkId newer = engine::addLogSink(
        [&](engine::LogLevel, std::string_view text) { second.emplace_back(text); });
    // Removal goes by id and not by position, so taking out the lower sink must not disturb the
    // upper one.
    engine::removeLogSink(older);
    engine::logInfo("to the newer");
    engine::removeLogSink(newer);
    engine::removeLogSink(older);  // gone already: nothing happens
    // With both sinks gone a line must reach stderr again; a stale current sink would swallow it
    // or call into a removed function.
    testing::internal::CaptureStderr();
    engine::logInfo("to stderr");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[INFO] to stderr\n");
    EXPECT_TRUE(first.empty());
    EXPECT_EQ(second, std::vector<std::string>{"to the newer"});

    // The per-message sinks follow the same rule, and with none registered
    // their lines go to the ordinary sink.
    std::vector<std::string> messages;
    const engine::LogSinkId lower =
        engine::addPerMessageLogSink([&](engine::LogLevel, std::string_view text) {
            messages.push_back("lower " + std::string(text));
        });
    const engine::LogSinkId upper =
        engine::addPerMessageLogSink([&](engine::LogLevel, std::string_view text) {
            messages.push_back("upper " + std::string(text));
        });
    // The lower sink is removed first, as above, so "a frame" must still reach the upper one.
    engine::removePerMessageLogSink(lower);
    engine::logPerMessage(engine::LogLevel::Info, "a frame");
    engine::removePerMessageLogSink(upper);
    // Registered only once the per-message sinks are gone, so "another frame" can arrive here
    // through the fallback alone.
    const engine::LogSinkId ordinary =
        engine::addLogSink([&](engine::LogLevel, std::string_view text) {
            messages.push_back("ordinary " + std::string(text));
        });
    engine::logPerMessage(engine::LogLevel::Info, "another frame");
    engine::removeLogSink(ordinary);
    EXPECT_EQ(messages, (std::vector<std::string>{"upper a frame", "ordinary another frame"}));
}

TEST(LogTest, ASinkMayLogFromInsideItself) {
    std::vector<std::string> lines;
    const engine::LogSinkId sink = engine::addLogSink([&](engine::LogLevel, std::string_view text) {
        // Storing the line before logging again puts "outer" ahead of "inner". The comparison
        // below ends the recursion after one level, and a non-recursive lock held while the sink
        // runs would hang here.
        lines.emplace_back(text);
        if (text == "outer") engine::logInfo("inner");
    });
    engine::logInfo("outer");
    engine::removeLogSink(sink);
    EXPECT_EQ(lines, (std::vector<std::string>{"outer", "inner"}));
}

}  // namespace
