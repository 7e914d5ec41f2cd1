/*
 * Drives whole patch installs: a loopback server hands out packages built in memory, the
 * downloader fetches, checks and unpacks them, and a worker swaps the result into the live folder.
 * The tests compare the folder on disk before and after, along with the version record and the
 * reports made through the handlers. serve() sets the package and remembers its digest, start()
 * uses that digest, and finish() pumps frames until the downloader is idle. A replaced renameat2
 * lets a test break the swap or see which thread made it.
 */
#include "engine/net/PatchDownloader.h"

#include <errno.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <stdio.h>
#include <sys/resource.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <thread>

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
using testsupport::ZipBuilder;
using Code = PatchDownloader::ErrorCode;
using Reply = testsupport::LoopbackHttpServer::Reply;

namespace {

// The downloader swaps the staging copy into place with renameat2; the test
// binary's own definition stands in for the C library's, so a test can make
// the swap fail or end the process right at it.
enum class SwapFault { None, Fail, Exit };
// Read inside renameat2 on the thread that swaps, so a test sets it before start() and puts it
// back after finish().
SwapFault swapFault = SwapFault::None;
std::thread::id swapThread;

}  // namespace

extern "C" int renameat2(int oldDir, const char* oldPath, int newDir, const char* newPath,
                         unsigned int flags) noexcept {
    // Noted before the fault is applied, so even a failing swap leaves its thread's id.
    swapThread = std::this_thread::get_id();
    switch (swapFault) {
        case SwapFault::Fail: errno = EIO; return -1;
        // _exit runs no destructors and no exit handlers, so nothing gets tidied up, just as when
        // a process is killed at this point.
        case SwapFault::Exit: _exit(0);
        case SwapFault::None: break;
    }
    // Goes to the kernel by number; calling renameat2 by name would come straight back into this
    // function.
    return static_cast<int>(syscall(SYS_renameat2, oldDir, oldPath, newDir, newPath, flags));
}

namespace {

// Everything under a folder: path -> content, or "-> target" for links.
std::map<std::string, std::string> snapshot(const fs::path& root) {
    // A sorted map, so two snapshots compare equal whatever order the file system lists its
    // entries in.
    std::map<std::string, std::string> tree;
    // With an error code instead of exceptions, a missing root simply yields an empty map.
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::end(it);
         it.increment(ec)) {
        std::string key = it->path().lexically_relative(root).string();
        // Links are tested first because is_directory follows them: a link to a folder would
        // otherwise be recorded as a folder and its target lost.
        if (it->is_symlink()) {
            tree[key] = "-> " + fs::read_symlink(it->path()).string();
        } else if (it->is_directory()) {
            // The trailing slash keeps an empty folder apart from an empty file of the same name.
            tree[key + "/"] = "";
        } else {
            std::ifstream in(it->path(), std::ios::binary);
            tree[key] = std::string(std::istreambuf_iterator<char>(in), {});
        }
    }
    return tree;
}

// Declared ahead of its definition because the fixture's initialiser for `served` calls it.
std::string goodPackage();

class PatchDownloaderTest : public ::testing::Test {
protected:
    PatchDownloaderTest() {
        pump.addWaitSet([this](std::vector<pollfd>& fds) { server.appendWaitSet(fds); });
        downloader.setHandlers({
            [this](int percent) { progress.push_back(percent); },
            [this] { ++successes; },
            [this](Code code, const std::string& why) { errors.emplace_back(code, why); },
        });
    }

    // Replaces the route and the remembered digest together, so the next start() matches what the
    // server now hands out. A test of a wrong digest has to call the downloader directly.
    void serve(const std::string& zip, std::size_t bytesPerPump = 0) {
        server.route("/package.zip", Reply{200, zip, {}, bytesPerPump});
        served = engine::codec::md5Hex(zip);
    }
    // Starts with the digest of the package served last.
    bool start(const std::string& version) { return downloader.start(version, served); }
    // Returns false if the downloader is still busy after 600 frames. True means only that it is
    // idle: success or failure has to be read from `successes` and `errors`.
    bool finish() {
        return pump.pumpUntil([this] { return !downloader.busy(); }, 600);
    }
    std::string folder() const { return downloader.folder(); }
    bool leftovers() const {
        return fs::exists(folder() + ".download") || fs::exists(folder() + ".staging");
    }

    testsupport::LogCapture log;
    testsupport::TempFolder temp;
    engine::Director director;
    engine::HttpClient http{director};
    engine::MainQueue& queue = director.getMainQueue();
    testsupport::LoopbackHttpServer server{director};
    testsupport::FramePump pump{[this](double dt) { director.stepFrame(dt); }};
    // Comes after the client, queue, server and temporary folder it is built from, and so is
    // destroyed before them.
    PatchDownloader downloader{http, queue, server.url("/package.zip"), server.url("/version.lua"),
                               temp.file("tmpdir4")};
    // Starts as the digest of the good package, so tests that set up their own routes for it can
    // call start() without serve().
    std::string served = engine::codec::md5Hex(goodPackage());
    std::vector<int> progress;
    int successes = 0;
    std::vector<std::pair<Code, std::string>> errors;
};

// Bytes that do not compress, so the package is as large as its content.
std::string noise(std::size_t size) {
    std::string bytes(size, '\0');
    std::uint32_t state = 12345;
    for (char& b : bytes) {
        state = state * 1103515245u + 12345u;
        // Takes the top byte because the low bits of such a generator repeat after short cycles,
        // which a compressor could exploit. The multiplication above wraps at 32 bits, which is
        // well defined for unsigned values.
        b = static_cast<char>(state >> 24);
    }
    return bytes;
}

// Large enough to come in several pieces: at 64 KiB a pump, 300,000 bytes need at least five. It
// also puts the good package far over the 4096-byte download cap used further down.
const std::string LARGE_IMAGE = noise(300000);

std::string goodPackage() {
    return ZipBuilder()
        .folder("src/")
        .file("src/game/main.lua", "patched main")
        .file("res/ui/big.png", LARGE_IMAGE)
        .file("4-package-3-7.txt", "3\n")
        .link("res/ui/alias.png", "big.png")
        .bytes();
}

TEST_F(PatchDownloaderTest, GoodPackageUnpacksOverTheFolderAndRecordsItsVersion) {
    // An earlier install without a version record: one file the package doesn't mention, which
    // must survive, and one it does, which must be replaced.
    fs::create_directories(folder() + "/res");
    std::ofstream(folder() + "/res/kept.png") << "from an earlier patch";
    std::ofstream(folder() + "/4-package-3-7.txt") << "old count";
    const std::string zip = goodPackage();
    serve(zip, 64 * 1024);

    ASSERT_TRUE(downloader.start("7", engine::codec::md5Hex(zip)));
    // A start while busy is turned down by its return value alone; the running install goes on and
    // no error is reported.
    EXPECT_FALSE(start("7")) << "one start at a time";
    ASSERT_TRUE(finish());

    EXPECT_TRUE(errors.empty()) << errors[0].second;
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(downloader.installedVersion(), "7");
    std::map<std::string, std::string> expected = {
        {".patch-version", "7"},
        {"4-package-3-7.txt", "3\n"},
        {"res/", ""},
        {"res/kept.png", "from an earlier patch"},
        {"res/ui/", ""},
        {"res/ui/alias.png", "-> big.png"},
        {"res/ui/big.png", LARGE_IMAGE},
        {"src/", ""},
        {"src/game/", ""},
        {"src/game/main.lua", "patched main"},
    };
    EXPECT_EQ(snapshot(folder()), expected);
    EXPECT_FALSE(leftovers());
    ASSERT_GE(progress.size(), 2u) << "the body came in pieces";
    EXPECT_TRUE(std::is_sorted(progress.begin(), progress.end()));
    EXPECT_EQ(progress.back(), 100);
}

TEST_F(PatchDownloaderTest, SameVersionAgainIsNoNewVersionUntilForgotten) {
    serve(goodPackage());
    ASSERT_TRUE(start("7"));
    ASSERT_TRUE(finish());
    ASSERT_EQ(successes, 1);

    // Asking for the installed version still counts as a start: it returns true and then reports
    // NoNewVersion through the handlers, like other results.
    ASSERT_TRUE(start("7"));
    EXPECT_TRUE(errors.empty()) << "reported from the frame loop, not from start()";
    ASSERT_TRUE(finish());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].first, Code::NoNewVersion);
    // Still one request: the version is compared with the record on disk before anything is
    // fetched.
    EXPECT_EQ(server.requests().size(), 1u);

    downloader.forgetVersion();
    EXPECT_EQ(downloader.installedVersion(), "");
    ASSERT_TRUE(start("7"));
    ASSERT_TRUE(finish());
    EXPECT_EQ(successes, 2);
    EXPECT_EQ(server.requests().size(), 2u);
}

TEST_F(PatchDownloaderTest, RedirectsAreFollowedAndTheAddressCanChange) {
    server.route("/moved.zip", Reply{302, "", {{"Location", "/package-3-7.zip"}}});
    server.route("/package-3-7.zip", Reply{200, goodPackage()});
    downloader.setPackageUrl(server.url("/moved.zip"));
    ASSERT_TRUE(start("7"));
    ASSERT_TRUE(finish());
    EXPECT_EQ(successes, 1);
    // The configured address stays as it was set; following a redirect does not replace it with
    // the final one.
    EXPECT_EQ(downloader.packageUrl(), server.url("/moved.zip"));
}

// A marker that can't be mistaken for a digest. An empty string would not do, because an empty
// digest is one of the cases. It is compared as text, since the field is a std::string.
constexpr const char* PACKAGE_DIGEST = "the package's own";

struct RefusedCase {
    const char* what;
    std::function<std::string()> zip;
    Code code;
    // The digest given; PACKAGE_DIGEST: the package's own.
    std::string md5 = PACKAGE_DIGEST;
    PatchDownloader::Limits limits = {};
};

// Takes the caps in the order download bytes, entries, inflated bytes; the cases below pass bare
// numbers.
PatchDownloader::Limits withLimits(std::int64_t download, std::int64_t entries,
                                   std::int64_t inflated) {
    PatchDownloader::Limits limits;
    limits.maxDownloadBytes = download;
    limits.unpack.maxEntries = entries;
    limits.unpack.maxInflatedBytes = inflated;
    return limits;
}

// Each refused package leaves the folder, its record and its neighbours as the
// first install left them.
TEST_F(PatchDownloaderTest, RefusedPackagesLeaveFolderAndRecordAsTheyWere) {
    serve(goodPackage());
    ASSERT_TRUE(start("7"));
    ASSERT_TRUE(finish());
    ASSERT_EQ(successes, 1);
    // Covers the whole temporary folder and not just the live one, so a file that escaped to its
    // parent, or a working copy left beside it, shows up as a difference.
    const auto before = snapshot(temp.path());

    const std::string payload = "a stored payload that will be damaged";
    // Puts a good entry ahead of the bad one, so that the unpacker has already written something
    // when it meets the entry it must refuse.
    auto first = [](ZipBuilder z) {
        return z.file("src/first.lua", "written before the bad entry");
    };
    const RefusedCase cases[] = {
        {"parent segment", [&] { return first(ZipBuilder()).file("../x", "x").bytes(); },
         Code::Uncompress},
        {"nested parent", [&] { return first(ZipBuilder()).file("res/../../x", "x").bytes(); },
         Code::Uncompress},
        {"absolute path", [&] { return first(ZipBuilder()).file("/tmp/evil", "x").bytes(); },
         Code::Uncompress},
        {"backslash path", [&] { return first(ZipBuilder()).file("..\\..\\evil", "x").bytes(); },
         Code::Uncompress},
        {"link leading out",
         [&] { return first(ZipBuilder()).link("res/out", "../../..").bytes(); }, Code::Uncompress},
        {"absolute link", [&] { return first(ZipBuilder()).link("res/etc", "/etc").bytes(); },
         Code::Uncompress},
        {"bad crc",
         [&] {
             // The payload is stored uncompressed, so it stands in the package byte for byte and
             // can be damaged without touching the headers.
             return testsupport::damageData(
                 first(ZipBuilder()).storedFile("res/d.txt", payload).bytes(), payload);
         },
         Code::Uncompress},
        {"truncated file",
         [&] {
             // The digest is taken from the shortened bytes, so the digest check passes and the
             // unpacker has to notice the damage. This is why the code expected is Uncompress and
             // not Digest.
             std::string z = goodPackage();
             return z.substr(0, z.size() / 2);
         },
         Code::Uncompress},
        {"not a zip", [] { return std::string("<html>not found</html>"); }, Code::Uncompress},
        {"wrong digest", [&] { return goodPackage(); }, Code::Digest,
         engine::codec::md5Hex("other")},
        {"more entries than the cap",
         [&] {
             return ZipBuilder()
                 .file("a", "1")
                 .file("b", "2")
                 .file("c", "3")
                 .file("d", "4")
                 .bytes();
         },
         Code::Uncompress, PACKAGE_DIGEST, withLimits(1 << 20, 3, 1 << 20)},
        {"more inflated bytes than the cap",
         [&] { return ZipBuilder().file("zeros.bin", std::string(5000, '\0')).bytes(); },
         Code::Uncompress, PACKAGE_DIGEST, withLimits(1 << 20, 100, 4096)},
        {"download over the cap", [&] { return goodPackage(); }, Code::TooLarge, PACKAGE_DIGEST,
         withLimits(4096, 100, 1 << 20)},
        {"a record without a digest", [&] { return goodPackage(); }, Code::Digest, ""},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.what);
        errors.clear();
        serve(c.zip());
        // Set again for each case, so the tight caps of one don't carry over into the next.
        downloader.setLimits(c.limits);
        // Asks for version 8 while 7 is installed; with 7 the downloader would answer NoNewVersion
        // and not look at the package.
        ASSERT_TRUE(downloader.start("8", c.md5 == PACKAGE_DIGEST ? served : c.md5));
        ASSERT_TRUE(finish());
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].first, c.code) << errors[0].second;
        EXPECT_EQ(downloader.installedVersion(), "7");
        EXPECT_EQ(snapshot(temp.path()), before);
        // The text given to the error handler must also be in the log as a warning.
        EXPECT_TRUE(log.contains(engine::LogLevel::Warn, errors[0].second));
    }
    // Still the one success of the first install: none of the refused packages counted.
    EXPECT_EQ(successes, 1);
}

TEST_F(PatchDownloaderTest, FetchFailuresAreNetworkErrors) {
    // One address the server answers with 404, and one that is not HTTP at all. Nothing was
    // installed before, so a failed fetch must not even create the folder.
    const std::string cases[] = {server.url("/missing.zip"), "file:///etc/passwd"};
    for (const std::string& url : cases) {
        errors.clear();
        downloader.setPackageUrl(url);
        ASSERT_TRUE(start("7"));
        ASSERT_TRUE(finish());
        ASSERT_EQ(errors.size(), 1u) << url;
        EXPECT_EQ(errors[0].first, Code::Network) << url;
        EXPECT_FALSE(fs::exists(folder())) << url;
        EXPECT_FALSE(leftovers()) << url;
    }
}

TEST_F(PatchDownloaderTest, CancelledOrDestroyedDownloaderReportsNothing) {
    server.route("/package.zip", [](const testsupport::LoopbackHttpServer::Request&) {
        return std::optional<Reply>();
    });
    ASSERT_TRUE(start("7"));
    // Waits until the server holds the request, so that the cancel meets a download under way.
    ASSERT_TRUE(pump.pumpUntil([&] { return server.heldCount() == 1; }, 30));
    downloader.cancel();
    EXPECT_FALSE(downloader.busy());
    server.release(Reply{200, goodPackage()});

    // A report already queued is dropped when its downloader goes first.
    fs::create_directories(temp.file("other"));
    // The record already says 7, so starting 7 needs no download: its NoNewVersion report goes
    // onto the main queue at once, which the pending count of 1 confirms.
    std::ofstream(temp.file("other/.patch-version")) << "7";
    auto second = std::make_unique<PatchDownloader>(http, queue, server.url("/package.zip"), "",
                                                    temp.file("other"));
    // Each of the three handlers raises the same counter, so a report of whatever kind would show.
    second->setHandlers({[this](int) { ++successes; }, [this] { ++successes; },
                         [this](Code, const std::string&) { ++successes; }});
    ASSERT_TRUE(second->start("7", served));
    EXPECT_EQ(queue.pending(), 1u);
    // Destroyed with its report still queued. When the frames below run the queue, nothing may
    // reach the handlers.
    second.reset();
    pump.pumpFrames(30);
    EXPECT_EQ(successes, 0);
    EXPECT_TRUE(errors.empty());
    EXPECT_FALSE(leftovers());
}

// The staged record must be a file of its own: the staging copy links the
// live one, and a write through that link claims the new version over the old
// files. A failed swap, or the process ending between record and swap, leaves
// the live folder and its record as they were, and a later start installs.
TEST_F(PatchDownloaderTest, FailedSwapKeepsLiveVersion) {
    serve(goodPackage());
    ASSERT_TRUE(start("7"));
    ASSERT_TRUE(finish());
    ASSERT_EQ(downloader.installedVersion(), "7");
    // Taken while 7 is live, and compared after both broken swaps.
    const auto live = snapshot(folder());
    const std::string next = ZipBuilder().file("src/game/main.lua", "version 8").bytes();
    serve(next);

    // The package itself is good, so the install gets as far as the swap and fails there with EIO,
    // reported as CreateFile.
    swapFault = SwapFault::Fail;
    ASSERT_TRUE(start("8"));
    ASSERT_TRUE(finish());
    swapFault = SwapFault::None;
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].first, Code::CreateFile);
    EXPECT_EQ(downloader.installedVersion(), "7");
    EXPECT_EQ(snapshot(folder()), live);
    EXPECT_FALSE(leftovers());

    // A death test's child is a fork of this process, so the files it leaves
    // are there to be looked at afterwards.
    GTEST_FLAG_SET(death_test_style, "fast");
    // The child forks with the fixture's state and sets its own copy of `swapFault`, so this
    // process still has None afterwards. Exit code 0 can come only from the swap; if the install
    // ended without reaching it, the child would leave with 1. Both ways out use _exit, so the
    // child does not delete the temporary folder that is examined next.
    EXPECT_EXIT(
        {
            swapFault = SwapFault::Exit;
            start("8");
            finish();
            _exit(1);  // the swap was never reached
        },
        ::testing::ExitedWithCode(0), "");
    EXPECT_EQ(downloader.installedVersion(), "7");
    // Leftovers aren't checked here, because a process that ended at the swap had no chance to
    // remove them. The next install must cope with them, and the check at the end of the test
    // shows that they are gone.
    EXPECT_EQ(snapshot(folder()), live);

    errors.clear();
    ASSERT_TRUE(start("8"));
    ASSERT_TRUE(finish());
    EXPECT_TRUE(errors.empty()) << errors[0].second;
    EXPECT_EQ(downloader.installedVersion(), "8");
    EXPECT_EQ(snapshot(folder()).at("src/game/main.lua"), "version 8");
    EXPECT_FALSE(leftovers());
}

TEST_F(PatchDownloaderTest, InstallRunsOnAWorker) {
    serve(goodPackage());
    fs::create_directories(folder());  // the swap exchanges two folders
    // The default id stands for no thread. Clearing it first means that the first check below
    // proves the swap was called in this test, and the second that another thread made it.
    swapThread = {};
    ASSERT_TRUE(start("7"));
    ASSERT_TRUE(finish());
    EXPECT_EQ(successes, 1);
    EXPECT_NE(swapThread, std::thread::id());
    EXPECT_NE(swapThread, std::this_thread::get_id());
}

// The inflated cap in force: four times the download cap, never more than
// 512 MiB whatever the caller asks.
TEST_F(PatchDownloaderTest, InflatedCapFollowsTheDownloadCap) {
    const std::int64_t download = 64 << 10;
    // With a download cap of 65,536 the inflated cap is 262,144: 262,143 zeros install, one more
    // is refused. Zeros compress well, so these packages stay below the download cap. In the last
    // case four times the cap would be 4 GiB and the caller asks for 1 GiB, yet 512 MiB
    // (536,870,912) applies. Its entry merely declares that size and holds one byte, so the
    // refusal rests on the declared size.
    const struct {
        const char* what;
        std::string zip;
        PatchDownloader::Limits limits;
        std::string error;  // empty when installed
    } cases[] = {
        {"one below four times the download cap",
         ZipBuilder().file("zeros.bin", std::string(4 * download - 1, '\0')).bytes(),
         withLimits(download, 100, std::int64_t(1) << 30), ""},
        {"at four times the download cap",
         ZipBuilder().file("zeros.bin", std::string(4 * download, '\0')).bytes(),
         withLimits(download, 100, std::int64_t(1) << 30),
         "package refused: inflates to 262144 bytes or more"},
        {"declaring 512 MiB with a gigabyte asked for",
         testsupport::declareSize(ZipBuilder().file("a.bin", "a").bytes(), "a.bin", 512u << 20),
         withLimits(std::int64_t(1) << 30, 100, std::int64_t(1) << 30),
         "package refused: inflates to 536870912 bytes or more"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        errors.clear();
        // The first case installs version 7. Without this, the next start would end in
        // NoNewVersion and not reach the caps.
        downloader.forgetVersion();
        serve(c.zip);
        downloader.setLimits(c.limits);
        ASSERT_TRUE(start("7"));
        ASSERT_TRUE(finish());
        if (c.error.empty()) {
            EXPECT_TRUE(errors.empty()) << errors[0].second;
        } else {
            ASSERT_EQ(errors.size(), 1u);
            EXPECT_EQ(errors[0].first, Code::Uncompress);
            EXPECT_EQ(errors[0].second, c.error);
        }
    }
}

// A file size limit stands in for a full disk: writes fail as they would.
TEST_F(PatchDownloaderTest, FullDiskIsCreateFile) {
    // The limit of 128 KiB is hit at different stages. The 256 KiB of stored noise exceed it as
    // the package is written to disk; the 1 MiB of zeros make a small package that downloads whole
    // and exceeds it when unpacked.
    const struct {
        const char* what;
        std::string zip;
    } cases[] = {
        {"while downloading", ZipBuilder().storedFile("noise.bin", noise(256 << 10)).bytes()},
        {"while unpacking", ZipBuilder().file("zeros.bin", std::string(1 << 20, '\0')).bytes()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        errors.clear();
        serve(c.zip);
        rlimit before{};
        ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
        rlimit small = before;
        // Lowers the soft limit alone. The hard limit stays, so the process may raise the soft one
        // again afterwards without privileges.
        small.rlim_cur = 128 << 10;
        // Writing past the limit raises SIGXFSZ, which ends the process by default. When it is
        // ignored, the write fails with an error that the downloader can report.
        auto previous = signal(SIGXFSZ, SIG_IGN);
        ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
        ASSERT_TRUE(start("7"));
        // Kept in a variable and asserted after the limit and the signal handler are back: a
        // failed ASSERT leaves the test at once and would carry both over into later tests.
        bool finished = finish();
        setrlimit(RLIMIT_FSIZE, &before);
        signal(SIGXFSZ, previous);
        ASSERT_TRUE(finished);
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].first, Code::CreateFile) << errors[0].second;
        EXPECT_FALSE(fs::exists(folder()));
        EXPECT_FALSE(leftovers());
    }
}

}  // namespace
