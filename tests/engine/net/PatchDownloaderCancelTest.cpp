// A cancel while the worker is unpacking: it returns while the worker is
// still inside an entry, reports nothing, and the worker stops at its next
// entry without swapping, leaving the live folder and its record as they
// were and no staging copy or download behind.
#include <gtest/gtest.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <filesystem>
#include <fstream>
#include <memory>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/codec/Md5.h"
#include "engine/core/MainQueue.h"
#include "engine/net/PatchDownloader.h"
#include "engine/scene/Director.h"
#include "support/FramePump.h"
#include "support/LogCapture.h"
#include "support/LoopbackHttpServer.h"
#include "support/TempFolder.h"
#include "support/ZipBuilder.h"

namespace fs = std::filesystem;
using engine::PatchDownloader;

namespace {

// The unpacker syncs each file it writes; the test binary's fsync stands in
// for the C library's, so a test can hold the worker inside an entry.
struct SyncHold {
    std::mutex lock;
    std::condition_variable changed;
    int holdAt = 0;  // the sync to hold at, counted from 1; 0: none
    int seen = 0;
    bool held = false;
    bool released = false;
};
SyncHold syncHold;

}  // namespace

extern "C" int fsync(int fd) noexcept {
    {
        std::unique_lock guard(syncHold.lock);
        if (syncHold.holdAt > 0 && ++syncHold.seen == syncHold.holdAt) {
            syncHold.held = true;
            syncHold.changed.notify_all();
            syncHold.changed.wait(guard, [] { return syncHold.released; });
        }
    }
    return static_cast<int>(syscall(SYS_fsync, fd));
}

namespace {

class PatchDownloaderCancelTest : public ::testing::Test {
protected:
    PatchDownloaderCancelTest() {
        pump.addWaitSet([this](std::vector<pollfd>& fds) { server.appendWaitSet(fds); });
        downloader->setHandlers(
            {[](int) {}, [this] { ++reports; },
             [this](PatchDownloader::ErrorCode, const std::string&) { ++reports; }});
        fs::create_directories(folder + "/src");
        std::ofstream(folder + "/src/main.lua") << "live main";
        std::ofstream(folder + "/" + PatchDownloader::VERSION_RECORD) << "7";
    }
    ~PatchDownloaderCancelTest() override { release(); }

    void release() {
        std::lock_guard guard(syncHold.lock);
        syncHold.released = true;
        syncHold.changed.notify_all();
    }

    testsupport::LogCapture log;
    testsupport::TempFolder temp;
    engine::Director director;
    engine::HttpClient http{director};
    testsupport::LoopbackHttpServer server{director};
    testsupport::FramePump pump{[this](double dt) { director.stepFrame(dt); }};
    std::string folder = temp.file("patch");
    std::unique_ptr<PatchDownloader> downloader = std::make_unique<PatchDownloader>(
        http, director.getMainQueue(), server.url("/package.zip"), "", folder);
    int reports = 0;
};

TEST_F(PatchDownloaderCancelTest, ACancelMidUnpackReturnsAtOnceAndNothingIsSwapped) {
    testsupport::ZipBuilder zip;
    for (int i = 0; i < 50; ++i) zip.file("src/file" + std::to_string(i) + ".lua", "patched");
    zip.file("src/main.lua", "patched main");
    const std::string package = zip.bytes();
    server.route("/package.zip", testsupport::LoopbackHttpServer::Reply{200, package});
    {
        std::lock_guard guard(syncHold.lock);
        syncHold.holdAt = 3;
    }
    ASSERT_TRUE(downloader->start("8", engine::codec::md5Hex(package)));
    ASSERT_TRUE(pump.pumpUntil(
        [] {
            std::lock_guard guard(syncHold.lock);
            return syncHold.held;
        },
        600));

    // Should cancel wait for the worker, the watchdog lets it go after a
    // while, and the cancel is seen to have returned only after that.
    std::atomic<bool> cancelReturned{false};
    bool releasedFirst = false;
    std::thread watchdog([&] {
        std::unique_lock guard(syncHold.lock);
        if (!syncHold.changed.wait_for(guard, std::chrono::seconds(10),
                                       [&] { return cancelReturned.load(); })) {
            releasedFirst = true;
            syncHold.released = true;
            syncHold.changed.notify_all();
        }
    });
    downloader->cancel();
    {
        std::lock_guard guard(syncHold.lock);
        cancelReturned = true;
        syncHold.changed.notify_all();
    }
    watchdog.join();
    EXPECT_FALSE(releasedFirst) << "the cancel waited for the worker";
    EXPECT_FALSE(downloader->busy());

    release();
    downloader.reset();  // waits for the worker, which stops at its next entry
    pump.pumpFrames(5);
    EXPECT_EQ(reports, 0);
    EXPECT_LE(syncHold.seen, 4) << "no entry after the one it was in";
    std::ifstream live(folder + "/src/main.lua");
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(live), {}), "live main");
    std::ifstream record(folder + "/" + PatchDownloader::VERSION_RECORD);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(record), {}), "7");
    EXPECT_FALSE(fs::exists(folder + "/src/file0.lua"));
    EXPECT_FALSE(fs::exists(folder + ".staging"));
    EXPECT_FALSE(fs::exists(folder + ".download"));
}

}  // namespace
