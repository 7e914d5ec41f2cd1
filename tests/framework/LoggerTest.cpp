/*
 * Checks the logger from the calling functions down to the daily file and the console. The fixture
 * supplies a settable clock, a fake host and a temporary folder, so file names and time stamps can
 * be compared exactly. Platform and wall time are set before the services are made, because the
 * logger takes its level and its file name when it starts. The last tests are about lifetime: a
 * logger and a log capture may end in either order, and no line may reach a logger that is gone.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <sstream>

#include "ServicesFixture.h"
#include "engine/core/ErrorBoundary.h"
#include "framework/log/Logger.h"
#include "support/LogCapture.h"

namespace {

using namespace framework;
using frameworktest::ServicesFixture;

class LoggerTest : public ServicesFixture {
protected:
    // Gives the whole file in binary mode, so line ends come back just as written. A file that
    // cannot be opened reads as an empty string.
    std::string fileText(const std::string& name = "gameClient_2026_12_20.log") {
        std::ifstream in(temp.file(name), std::ios::binary);
        std::stringstream s;
        s << in.rdbuf();
        return s.str();
    }
};

TEST_F(LoggerTest, OnAPhoneOnlyErrorsAreWrittenAndOnlyToTheDailyFile) {
    host.setPlatform(engine::Platform::Android);
    makeServices();
    EXPECT_EQ(services->logger().filePath(), temp.file("gameClient_2026_12_20.log"));

    logger::info("module opened");
    logger::error("=====%d操作延迟:%f==========", 20000, 12.5);
    engine::logError("an engine line");

    // The change of level is itself logged as a WARN line and still reaches the file, although the
    // new level is ERROR; the info line is dropped.
    EXPECT_EQ(fileText(),
              "Sun Dec 20 18:53:12 2026 WARN Logger: changing loglevel from DEBUG to ERROR\n"
              "Sun Dec 20 18:53:12 2026 ERROR =====20000操作延迟:12.500000==========\n"
              "Sun Dec 20 18:53:12 2026 ERROR an engine line\n");
    // The level-change line also contains the word ERROR, so this search covers it as well as the
    // two error lines.
    for (const auto& line : host.consoleLines()) {
        EXPECT_EQ(line.find("ERROR"), std::string::npos) << "log lines stay off the console";
    }
}

TEST_F(LoggerTest, OnTheDevelopmentPlatformEveryLevelIsWrittenAndPrinted) {
    makeServices();
    logger::debug("frame %d", 3);
    logger::warn("hardly used");
    EXPECT_EQ(fileText(),
              "Sun Dec 20 18:53:12 2026 DEBUG frame 3\n"
              "Sun Dec 20 18:53:12 2026 WARN hardly used\n");
    EXPECT_EQ(host.consoleLines(),
              (std::vector<std::string>{"Sun Dec 20 18:53:12 2026 DEBUG frame 3",
                                        "Sun Dec 20 18:53:12 2026 WARN hardly used"}));
}

// A call without values writes its text as it stands, so a lone percent sign is fine. With values
// the text is a format, where "%%" becomes "%". A value of the wrong type or a missing one gives
// an error line in the log instead of an exception in the caller.
TEST_F(LoggerTest, MessagesAreFormattedOnlyWhenTheyHaveValues) {
    struct Case {
        std::function<void()> call;
        const char* line;
    } cases[] = {
        {[] { logger::info("100%"); }, "INFO 100%"},
        {[] { logger::info("%d%% done", 100); }, "INFO 100% done"},
        {[] { logger::info("%d", "not a number"); }, "INFO Error formatting log message: "},
        {[] { logger::info("%s and %s", "one"); }, "INFO Error formatting log message: "},
        {[] { logger::log("ERROR", "line\nwith a call stack"); }, "ERROR line\nwith a call stack"},
    };
    makeServices();
    for (const auto& c : cases) {
        // The cases share one file, so the size before the call marks where this case's text
        // begins.
        const std::size_t before = fileText().size();
        c.call();
        const std::string written = fileText().substr(before);
        EXPECT_EQ(written.rfind("Sun Dec 20 18:53:12 2026 ", 0), 0u) << written;
        // A search rather than an equality, because the line starts with the stamp and the
        // formatting error may be followed by further text.
        EXPECT_NE(written.find(c.line), std::string::npos) << written;
        EXPECT_EQ(written.back(), '\n');
    }
}

TEST_F(LoggerTest, ALevelNameThatIsNotALevelIsRefused) {
    makeServices();
    Logger& log = services->logger();
    // Written out by hand because the message is compared too; FAIL leaves the test if nothing is
    // thrown.
    try {
        log.setLevel("VERBOSE");
        FAIL() << "no error";
    } catch (const engine::GameError& e) {
        EXPECT_STREQ(e.what(), "undefined level `VERBOSE'");
    }
    // The refused name must leave the level as it was, so the later change is still reported as
    // coming from DEBUG.
    EXPECT_EQ(log.level(), engine::LogLevel::Debug);
    EXPECT_THROW(logger::log("VERBOSE", "x"), engine::GameError);

    log.setLevel("INFO");
    logger::debug("hidden");
    logger::info("shown");
    EXPECT_EQ(fileText(),
              "Sun Dec 20 18:53:12 2026 WARN Logger: changing loglevel from DEBUG to INFO\n"
              "Sun Dec 20 18:53:12 2026 INFO shown\n");
}

TEST_F(LoggerTest, ARunPastMidnightKeepsTheFileOfTheDayItStarted) {
    // Set before the services are made, since the file is named after the day on which the logger
    // starts.
    clock.setWallTime(1797782398);  // 2026-12-20 23:59:58
    makeServices();
    logger::info("before");
    // Four seconds from 23:59:58 lead to 00:00:02 the next day: the stamp changes to Dec 21 while
    // the file stays that of Dec 20.
    step(4);
    logger::info("after");
    EXPECT_EQ(fileText(),
              "Sun Dec 20 23:59:58 2026 INFO before\n"
              "Mon Dec 21 00:00:02 2026 INFO after\n");
    // Opening the next day's file must fail, which shows that it was never created.
    EXPECT_FALSE(std::ifstream(temp.file("gameClient_2026_12_21.log")).good());
}

TEST_F(LoggerTest, ANewLoggerAppendsToTheDaysFile) {
    makeServices();
    logger::info("first run");
    // The first logger has to end before the second starts on the same file; the second must
    // append and not truncate.
    services.reset();
    makeServices();
    logger::info("after a reload");
    EXPECT_EQ(fileText(),
              "Sun Dec 20 18:53:12 2026 INFO first run\n"
              "Sun Dec 20 18:53:12 2026 INFO after a reload\n");
}

TEST_F(LoggerTest, AFloodOfOneLineIsCountedAndPerMessageLinesStayOnTheConsole) {
    makeServices();
    // The clock stands still during the loop, so all these lines belong to one second and all but
    // the first LINES_PER_SECOND are just counted.
    for (int i = 0; i < 1000000; ++i) logger::error("=====dropped==s--->c(%d %d)====", 0, 0);
    logger::perMessage(engine::LogLevel::Debug, "============协议包大小===============%d", 12);
    // A new second lets the count out. The next line need not be the repeated one: "after" brings
    // the ERROR summary with it, written ahead of it.
    clock.advance(1);
    logger::info("after");
    const std::string stamp = "Sun Dec 20 18:53:1";
    std::istringstream lines(fileText());
    std::vector<std::string> written;
    // The stamp "Sun Dec 20 18:53:12 2026 " is 25 characters long. Cutting it off lets lines from
    // before and after the clock's step be compared by level and text alone.
    for (std::string line; std::getline(lines, line);) written.push_back(line.substr(25));
    std::vector<std::string> expected(LogRateLimit::LINES_PER_SECOND,
                                      "ERROR =====dropped==s--->c(0 0)====");
    expected.push_back("ERROR " +
                       LogRateLimit::summaryText(1000000 - LogRateLimit::LINES_PER_SECOND,
                                                 "=====dropped==s--->c(0 0)===="));
    expected.push_back("INFO after");
    EXPECT_EQ(written, expected);
    // The per-message line is missing from the file's lines above but must be on the console
    // exactly once.
    EXPECT_EQ(std::count_if(host.consoleLines().begin(), host.consoleLines().end(),
                            [](const std::string& line) {
                                return line.find("协议包大小===============12") !=
                                       std::string::npos;
                            }),
              1);

    services->logger().setPerMessageLines(true);
    logger::perMessage(engine::LogLevel::Debug, "============协议包大小===============%d", 13);
    EXPECT_NE(fileText().find("DEBUG ============协议包大小===============13"), std::string::npos)
        << "asked for, they go to the file too";
}

TEST_F(LoggerTest, TheDailyFileStopsAtItsCapWithOneLineSayingSo) {
    makeServices();
    services->logger().setMaxFileBytes(4096);
    // Each line has its own number, so the rate limit holds none of them back. At roughly 60 bytes
    // apiece, a thousand lines far exceed 4096 bytes.
    for (int i = 0; i < 1000; ++i) logger::info("line %d of many distinct ones", i);
    const std::string text = fileText();
    // The closing notice is part of this text, so the logger has to leave room for it below the
    // cap.
    EXPECT_LE(text.size(), 4096u);
    EXPECT_NE(text.find("line 10 of many"), std::string::npos);
    // Starting at size - 2 passes over the final newline, so rfind meets the one before the last
    // line, and + 1 gives that line's start. The notice carries no time stamp.
    EXPECT_EQ(text.substr(text.rfind('\n', text.size() - 2) + 1),
              "logger: the file reached its cap of 4096 bytes; the rest of the day's lines go to "
              "the console only\n");
    EXPECT_EQ(host.consoleLines().back().substr(25), "INFO line 999 of many distinct ones")
        << "the console goes on";
}

// A logger that ends while a capture made after it lives (a client
// restarted under a test's capture) leaves the capture its lines, and when
// the capture ends too no sink of the logger that is gone is called.
TEST_F(LoggerTest, ALoggerEndingBeneathALaterCaptureLeavesNoDeadSink) {
    // Built directly, without the fixture's services, so that the test alone decides when it ends.
    auto first = std::make_unique<Logger>(temp.path().string() + "/", clock, host);
    {
        testsupport::LogCapture capture;
        // The logger ends while the capture's sink is the one in use; it must not take that sink
        // away, or the next line would miss the capture.
        first.reset();
        engine::logInfo("to the capture");
        EXPECT_TRUE(capture.has("to the capture"));
    }
    // Begun after the log capture has ended. With both sinks gone, the engine's own output to
    // stderr is what remains, and its exact text is checked.
    testing::internal::CaptureStderr();
    engine::logInfo("after both");
    EXPECT_EQ(testing::internal::GetCapturedStderr(), "[INFO] after both\n");
}

}  // namespace

namespace {

// Here the logger's sink is put back by the capture after the logger has ended, so a call still
// arrives there and has to be dropped without touching the dead object.
TEST_F(LoggerTest, ASinkRestoredAfterTheLoggerIsGoneDropsTheLine) {
    makeServices();
    {
        // Installed after the logger and removed after it: it puts the logger's sink back.
        testsupport::LogCapture capture(engine::LogLevel::Info);
        services.reset();
    }
    engine::logError("after the logger");
    EXPECT_EQ(fileText(), "") << "nothing is written once the logger is gone";
}

}  // namespace
