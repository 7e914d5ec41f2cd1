/*
 * Checks that guarded turns anything thrown in its function into a false result and one report
 * with place, message and backtrace. The fixture installs a reporter that collects reports and
 * puts the former one back afterwards; the tests without the fixture cover the default reporter
 * and one that throws. The helpers in the named namespace give the backtrace a frame that can be
 * recognised.
 */
#include "engine/core/ErrorBoundary.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "support/LogCapture.h"

// External linkage and no inlining, so the frame shows up by name in a backtrace.
namespace errorboundarytest {
[[gnu::noinline]] void raiseGameError(const std::string& message) {
    throw engine::GameError(message);
}
[[gnu::noinline]] std::string stackFromHere() { return engine::callStack(); }
}  // namespace errorboundarytest

namespace {

struct Report {
    std::string where, message, backtrace;
};

class ErrorBoundaryTest : public ::testing::Test {
protected:
    // The reporter is shared by the whole process and this one captures the fixture, so it must be
    // taken out again before the fixture dies.
    void SetUp() override {
        _previous = engine::setErrorReporter([this](std::string_view where,
                                                    std::string_view message,
                                                    std::string_view backtrace) {
            // Copied into strings, because the views are only parameters of this call and the
            // reports are read later.
            reports.push_back({std::string(where), std::string(message), std::string(backtrace)});
        });
    }
    void TearDown() override { engine::setErrorReporter(std::move(_previous)); }

    std::vector<Report> reports;

private:
    engine::ErrorReporter _previous;
};

TEST_F(ErrorBoundaryTest, PassesThroughWhenNothingIsThrown) {
    int runs = 0;
    EXPECT_TRUE(engine::guarded("timer", [&] { ++runs; }));
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(reports.empty());
}

TEST_F(ErrorBoundaryTest, ReportsEveryKindOfExceptionAndGoesOn) {
    EXPECT_FALSE(
        engine::guarded("listener", [] { errorboundarytest::raiseGameError("no table Hero"); }));
    EXPECT_FALSE(engine::guarded("action", [] { throw std::out_of_range("index 9"); }));
    // An int carries no message, so the report uses a fixed text in its place.
    EXPECT_FALSE(engine::guarded("touch", [] { throw 42; }));
    ASSERT_EQ(reports.size(), 3u);
    EXPECT_EQ(reports[0].where, "listener");
    EXPECT_EQ(reports[0].message, "no table Hero");
    EXPECT_EQ(reports[1].where, "action");
    EXPECT_EQ(reports[1].message, "index 9");
    EXPECT_EQ(reports[2].message, "unknown exception");
    // rfind with position 0 matches at the start only, so this is a prefix test: each trace begins
    // with frame #0.
    for (const Report& r : reports) EXPECT_EQ(r.backtrace.rfind("#0 ", 0), 0u) << r.backtrace;
}

TEST_F(ErrorBoundaryTest, GameErrorCarriesTheStackOfWhereItWasRaised) {
    engine::guarded("timer", [] { errorboundarytest::raiseGameError("boom"); });
    ASSERT_EQ(reports.size(), 1u);
    // The first frame is the raiser itself, demangled; the constructor is skipped.
    const std::string& bt = reports[0].backtrace;
    // Only the first line is examined; finding the name further down would not show that the
    // constructor's frame was skipped.
    const std::string firstLine = bt.substr(0, bt.find('\n'));
    EXPECT_NE(firstLine.find("errorboundarytest::raiseGameError("), std::string::npos) << bt;
}

TEST_F(ErrorBoundaryTest, CallStackStartsAtItsCallerOneFrameALine) {
    const std::string stack = errorboundarytest::stackFromHere();
    EXPECT_EQ(stack.rfind("#0 errorboundarytest::stackFromHere", 0), 0u) << stack;
    EXPECT_NE(stack.find("\n#1 "), std::string::npos);
    // The last line ends with a newline too, so text can be appended without gluing it to a frame.
    EXPECT_EQ(stack.back(), '\n');
}

// Runs without the fixture, so no collecting reporter stands in the way of the default one.
TEST(ErrorBoundaryDefaultTest, DefaultReporterLogsOneErrorBlock) {
    testsupport::LogCapture log;
    engine::guarded("scheduler", [] { throw std::runtime_error("bad cell"); });
    // Message and traceback form a single log entry with line breaks inside it, so other output
    // cannot land between them.
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_EQ(log.lines()[0].level, engine::LogLevel::Error);
    EXPECT_EQ(log.texts()[0].rfind("error in scheduler: bad cell\nstack traceback:\n#0 ", 0), 0u);
}

TEST(ErrorBoundaryDefaultTest, AFailingReporterFallsBackToTheLog) {
    // This reporter throws while reporting. The second exception must not leave guarded, which
    // still returns false.
    auto previous =
        engine::setErrorReporter([](auto, auto, auto) { throw std::runtime_error("hook"); });
    testsupport::LogCapture log;
    EXPECT_FALSE(engine::guarded("network", [] { throw std::runtime_error("bad frame"); }));
    // Restored before the assertions, since a failing ASSERT returns at once and would leave the
    // throwing reporter installed for later tests.
    engine::setErrorReporter(std::move(previous));
    ASSERT_EQ(log.texts().size(), 2u);
    // The original error is logged first, so it is not lost; the note about the reporter follows
    // it.
    EXPECT_EQ(log.texts()[0].rfind("error in network: bad frame\n", 0), 0u);
    EXPECT_EQ(log.texts()[1], "error reporter failed while reporting the error above");
}

}  // namespace
