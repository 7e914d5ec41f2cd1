/*
 * Feeds the rate limiter floods of repeated lines at made-up times and checks what it lets out. A
 * small collector stores each summary and each admitted line in the order they appear, so a test
 * can compare the whole output or add up its counts. The time is an argument, so a million lines
 * can fall in one second without waiting.
 */
#include "framework/log/LogRateLimit.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using engine::LogLevel;
using framework::LogRateLimit;

struct Written {
    std::vector<std::string> lines;  // summaries and lines, in order

    // Summaries are stored before the line being admitted, since they tell of lines held back
    // earlier; the expected order in the first test depends on it.
    void admit(LogRateLimit& limit, LogLevel level, const std::string& line, double now) {
        LogRateLimit::Admission a = limit.admit(level, line, now);
        for (const LogRateLimit::Summary& s : a.summaries) lines.push_back(s.text);
        if (a.write) lines.push_back(line);
    }
};

TEST(LogRateLimitTest, AMillionIdenticalLinesWriteAFewAndOneCount) {
    LogRateLimit limit;
    Written out;
    for (int i = 0; i < 1000000; ++i) out.admit(limit, LogLevel::Error, "=====dropped====", 5.0);
    ASSERT_EQ(out.lines.size(), std::size_t{LogRateLimit::LINES_PER_SECOND});
    // The held-back lines are reported when a later second begins: admitting at 6.0 yields the
    // count for 5.0 first, then the line itself.
    out.admit(limit, LogLevel::Error, "=====dropped====", 6.0);
    const std::string count =
        LogRateLimit::summaryText(1000000 - LogRateLimit::LINES_PER_SECOND, "=====dropped====");
    std::vector<std::string> expected(LogRateLimit::LINES_PER_SECOND, "=====dropped====");
    expected.push_back(count);
    expected.push_back("=====dropped====");
    EXPECT_EQ(out.lines, expected);
}

TEST(LogRateLimitTest, EachSecondOfAFloodGivesTheFirstLinesAndOneCount) {
    struct Case {
        const char* name;
        std::vector<std::string> texts;  // written in turn, a thousand a second
        // With one text, each second gives at most LINES_PER_SECOND lines and one count, hence the
        // + 1 times ten seconds; two texts have an allowance each.
        std::size_t most;                // lines out at most in ten seconds
    };
    const Case cases[] = {
        {"one line", {"a"}, 10 * (LogRateLimit::LINES_PER_SECOND + 1)},
        {"two lines in turn", {"a", "b"}, 2 * 10 * (LogRateLimit::LINES_PER_SECOND + 1)},
    };
    for (const Case& c : cases) {
        LogRateLimit limit;
        Written out;
        for (int i = 0; i < 10000; ++i)
            out.admit(limit, LogLevel::Warn, c.texts[i % c.texts.size()], i / 1000.0);
        // The last second has no later line to bring out its count, so without this flush the
        // total would fall short of 10000.
        for (const LogRateLimit::Summary& s : limit.flush(1e9)) out.lines.push_back(s.text);
        EXPECT_LE(out.lines.size(), c.most) << c.name;
        int64_t counted = 0;
        std::size_t written = 0;
        for (const std::string& line : out.lines) {
            // A summary starts with "(" and its number, which stoll reads from index 1; the texts
            // "a" and "b" cannot be mistaken for one.
            if (line.rfind("(", 0) == 0) {
                counted += std::stoll(line.substr(1));
            } else {
                ++written;
            }
        }
        EXPECT_EQ(counted + static_cast<int64_t>(written), 10000) << c.name << ": none lost";
    }
}

TEST(LogRateLimitTest, DistinctLinesAndLevelsPassEach) {
    LogRateLimit limit;
    Written out;
    for (int i = 0; i < 100; ++i) out.admit(limit, LogLevel::Info, "line " + std::to_string(i), 0);
    // The same text gets a full allowance at each of the four levels, so level and text together
    // decide what counts as a repeat.
    for (LogLevel level : {LogLevel::Debug, LogLevel::Info, LogLevel::Warn, LogLevel::Error})
        for (int i = 0; i < LogRateLimit::LINES_PER_SECOND; ++i) out.admit(limit, level, "same", 0);
    EXPECT_EQ(out.lines.size(), 100u + 4 * LogRateLimit::LINES_PER_SECOND);
}

}  // namespace
