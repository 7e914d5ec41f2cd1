// The global error handler: the four-line block (to the log, or to the
// host's console before a logger exists) and the two crash-hook calls.
#include <gtest/gtest.h>

#include "engine/core/ErrorBoundary.h"
#include "engine/core/Clock.h"
#include "framework/log/Logger.h"
#include "main/GlobalErrorHandler.h"
#include "support/LogCapture.h"
#include "support/RecordingHost.h"
#include "support/TempFolder.h"

namespace {

using engine::Value;

// The handler is built on the host and is given the address of config, so all three are kept
// together as members for the length of a test.
struct GlobalErrorHandlerTest : ::testing::Test {
    testsupport::RecordingHost host{engine::Platform::Android};
    gamemain::GlobalErrorHandler handler{host};
    game::GameConfig config{0, "android"};

    GlobalErrorHandlerTest() {
        handler.install();
        config.accountName = "u7_3";
        handler.setConfig(&config);
    }
    // guarded catches the error and passes it on to the installed handler. Its label becomes part
    // of the text: "timer" and the message give "timer: no table RoleLevel".
    static void fail() {
        engine::guarded("timer", [] { throw engine::GameError("no table RoleLevel"); });
    }
};

TEST_F(GlobalErrorHandlerTest, BeforeTheLoggerTheBlockGoesToTheConsole) {
    fail();
    const auto& lines = host.consoleLines();
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_EQ(lines[0], std::string(40, '-'));
    // The console line carries its own line break, while the same line in the log test has none.
    EXPECT_EQ(lines[1], "uncaught error: timer: no table RoleLevel\n");
    EXPECT_FALSE(lines[2].empty()) << "the stack trace";
    EXPECT_EQ(lines[3], std::string(40, '-'));
}

TEST_F(GlobalErrorHandlerTest, WithALoggerTheBlockIsFourErrorLinesThenTheCrashHookHearsAccountAndError) {
    testsupport::TempFolder temp;
    engine::Clock clock(engine::Clock::Mode::Manual);
    std::vector<std::string> errors;
    {
        framework::Logger logger(temp.path().string() + "/", clock, host);
        testsupport::LogCapture log;
        fail();
        // Copied out because the capture ends with this block, and the stack line is needed again
        // below to compare with the crash record.
        errors = log.at(engine::LogLevel::Error);
    }
    ASSERT_EQ(errors.size(), 4u);
    EXPECT_EQ(errors[0], std::string(40, '-'));
    EXPECT_EQ(errors[1], "uncaught error: timer: no table RoleLevel");
    EXPECT_EQ(errors[3], std::string(40, '-'));
    // The block goes to one place: once a logger exists, the console gets nothing.
    EXPECT_TRUE(host.consoleLines().empty());

    const auto& crashes = host.crashReports();
    // The two calls each fill one half of the pair. The first gives the account and leaves the
    // error null; the second leaves the account null and gives the text and the stack, the same
    // stack as in the log.
    ASSERT_EQ(crashes.size(), 2u);
    EXPECT_EQ(crashes[0].first, Value::map({{"accountName", "u7_3"}}));
    EXPECT_TRUE(crashes[0].second.isNull());
    EXPECT_TRUE(crashes[1].first.isNull());
    EXPECT_EQ(crashes[1].second["text"], Value("uncaught error: timer: no table RoleLevel"));
    EXPECT_EQ(crashes[1].second["stack"], Value(errors[2]));
}

TEST_F(GlobalErrorHandlerTest, TheClientGoesOnAfterTheReport) {
    bool after = false;
    fail();
    // The earlier error was caught inside guarded, so control came back here and a later callback
    // runs normally.
    engine::guarded("listener", [&after] { after = true; });
    EXPECT_TRUE(after);
}

}  // namespace
