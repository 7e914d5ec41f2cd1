/*
 * Runs the patch downloader against a server that stops halfway, one that trickles, and one that
 * is slow but fast enough. The tests choose how many engine seconds pass per frame, so half a
 * minute of silence takes a few frames. The handlers record the last percentage, the successes and
 * the errors. After a failure the tests also look at the disk, where the earlier install must be
 * untouched and no working copy left.
 */
#include "engine/net/PatchDownloader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <utility>
#include <vector>

#include "engine/codec/Md5.h"
#include "engine/core/MainQueue.h"
#include "engine/scene/Director.h"
#include "support/FramePump.h"
#include "support/LogCapture.h"
#include "support/LoopbackHttpServer.h"
#include "support/TempFolder.h"
#include "support/ZipBuilder.h"

namespace fs = std::filesystem;
using engine::PatchDownloader;
using Code = PatchDownloader::ErrorCode;
using Reply = testsupport::LoopbackHttpServer::Reply;

namespace {

// The engine clock moves only by `frameSeconds` a frame of the pump.
class PatchDownloaderStallTest : public ::testing::Test {
protected:
    PatchDownloaderStallTest() {
        pump.addWaitSet([this](std::vector<pollfd>& fds) { server.appendWaitSet(fds); });
        downloader.setHandlers({
            [this](int percent) { lastPercent = percent; },
            [this] { ++successes; },
            [this](Code code, const std::string& why) { errors.emplace_back(code, why); },
        });
        fs::create_directories(folder());
        // A file without a version record next to it: the folder has content, yet
        // installedVersion() is empty until a package installs.
        std::ofstream(folder() + "/kept.txt") << "installed before";
    }
    std::string folder() const { return downloader.folder(); }
    // The downloaded package and the staging copy are kept beside the live folder, under its name
    // with a suffix, so looking inside the folder would not find them.
    bool leftovers() const {
        return fs::exists(folder() + ".download") || fs::exists(folder() + ".staging");
    }
    double now() { return director.getClock().monotonic(); }

    testsupport::LogCapture log;
    testsupport::TempFolder temp;
    engine::Director director;
    engine::HttpClient http{director};
    testsupport::LoopbackHttpServer server{director};
    double frameSeconds = 0;
    testsupport::FramePump pump{[this](double) { director.stepFrame(frameSeconds); }};
    // Declared after the client, server and temporary folder because its initialiser uses them; it
    // is also destroyed before them.
    PatchDownloader downloader{http, director.getMainQueue(), server.url("/package.zip"),
                               server.url("/version.lua"), temp.file("patch")};
    // Stored without compression, so the package is larger than its 300 bytes of content and can't
    // shrink to a handful of bytes.
    std::string package =
        testsupport::ZipBuilder().storedFile("src/main.lua", std::string(300, 'm')).bytes();
    // -1 marks that no progress was reported yet, since 0 is a possible percentage.
    int lastPercent = -1;
    int successes = 0;
    std::vector<std::pair<Code, std::string>> errors;
};

TEST_F(PatchDownloaderStallTest, AServerStoppingHalfwayFailsAtThirtySecondsKeepingNothing) {
    const std::size_t half = package.size() / 2;
    server.route("/package.zip", Reply{200, package, {}, 0, half});
    ASSERT_TRUE(downloader.start("8", engine::codec::md5Hex(package)));
    // Integer division, as a percentage of the real size: a package of 451 bytes would stop at
    // 225, and 225 * 100 / 451 gives 49, not 50.
    const int halfPercent = static_cast<int>(half * 100 / package.size());
    ASSERT_TRUE(pump.pumpUntil([&] { return lastPercent == halfPercent; }, 200));
    pump.pumpFrames(5);
    director.stepFrame(29);
    EXPECT_TRUE(downloader.busy()) << "29 s without a byte is not yet a stall";
    EXPECT_TRUE(errors.empty());
    director.stepFrame(1);
    EXPECT_FALSE(downloader.busy());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].first, Code::Network);
    // The client's own error text, "stalled", is passed on at the end of the downloader's message.
    EXPECT_EQ(errors[0].second, "cannot fetch " + server.url("/package.zip") + ": stalled");
    EXPECT_EQ(successes, 0);
    EXPECT_FALSE(leftovers());
    EXPECT_EQ(downloader.installedVersion(), "");
    EXPECT_TRUE(fs::exists(folder() + "/kept.txt"));
    EXPECT_FALSE(fs::exists(folder() + "/src"));
}

TEST_F(PatchDownloaderStallTest, ATrickleUnderTheLowSpeedLimitFailsAtThirtySeconds) {
    server.route("/package.zip", Reply{200, package, {}, 1});
    frameSeconds = 1;  // a byte a second: progress, but no download
    const double start = now();
    ASSERT_TRUE(downloader.start("8", engine::codec::md5Hex(package)));
    // At one byte a second the package would need more than 300 frames, so ending within 100 shows
    // that the downloader gave up on it.
    ASSERT_TRUE(pump.pumpUntil([&] { return !downloader.busy(); }, 100));
    EXPECT_GE(now() - start, PatchDownloader::STALL_TIMEOUT_SECONDS);
    // The clock moves in steps of a whole second, so the failure may be noticed up to one step
    // late.
    EXPECT_LE(now() - start, PatchDownloader::STALL_TIMEOUT_SECONDS + 1);
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].second, "cannot fetch " + server.url("/package.zip") + ": stalled");
    EXPECT_FALSE(leftovers());
    EXPECT_TRUE(fs::exists(folder() + "/kept.txt"));
}

TEST_F(PatchDownloaderStallTest, APackageComingJustAboveTheLowSpeedLimitForOverAMinuteInstalls) {
    package = testsupport::ZipBuilder().storedFile("src/main.lua", std::string(90000, 'm')).bytes();
    // 300 bytes every quarter second: 1,200 bytes a second.
    server.route("/package.zip", Reply{200, package, {}, 300});
    const double start = now();
    // 90,000 bytes at 300 a frame take at least 300 frames, or 75 s: more than twice the stall
    // time, at a rate that must not count as stalled.
    frameSeconds = 0.25;
    ASSERT_TRUE(downloader.start("8", engine::codec::md5Hex(package)));
    ASSERT_TRUE(pump.pumpUntil([&] { return !downloader.busy(); }, 2000));
    EXPECT_GT(now() - start, 60);
    // The message is evaluated only if the check fails, and then errors[0] exists.
    EXPECT_TRUE(errors.empty()) << errors[0].second;
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(downloader.installedVersion(), "8");
    EXPECT_TRUE(fs::exists(folder() + "/src/main.lua"));
}

}  // namespace
