#include "engine/core/Log.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

TEST(LogTest, LinesGoToStderrUntilASinkIsInstalled) {
    engine::LogSink before = engine::setLogSink({});
    testing::internal::CaptureStderr();
    engine::logWarn("no table Hero");
    engine::log(engine::LogLevel::Fatal, "out of memory");
    const std::string err = testing::internal::GetCapturedStderr();
    engine::setLogSink(std::move(before));
    EXPECT_EQ(err, "[WARN] no table Hero\n[FATAL] out of memory\n");
}

TEST(LogTest, SetLogSinkHandsBackThePreviousSink) {
    std::vector<std::string> first, second;
    engine::LogSink outer = engine::setLogSink([&](engine::LogLevel level, std::string_view text) {
        first.push_back(std::string(engine::logLevelName(level)) + " " + std::string(text));
    });
    engine::LogSink previous = engine::setLogSink(
        [&](engine::LogLevel, std::string_view text) { second.emplace_back(text); });
    engine::logInfo("to the second");
    ASSERT_TRUE(previous);
    previous(engine::LogLevel::Debug, "through the handed-back sink");
    engine::setLogSink(std::move(previous));
    engine::logError("to the first again");
    engine::setLogSink(std::move(outer));
    EXPECT_EQ(second, std::vector<std::string>{"to the second"});
    EXPECT_EQ(first, (std::vector<std::string>{"DEBUG through the handed-back sink",
                                               "ERROR to the first again"}));
}

TEST(LogTest, ASinkMayLogFromInsideItself) {
    std::vector<std::string> lines;
    engine::LogSink outer = engine::setLogSink([&](engine::LogLevel, std::string_view text) {
        lines.emplace_back(text);
        if (text == "outer") engine::logInfo("inner");
    });
    engine::logInfo("outer");
    engine::setLogSink(std::move(outer));
    EXPECT_EQ(lines, (std::vector<std::string>{"outer", "inner"}));
}

}  // namespace
