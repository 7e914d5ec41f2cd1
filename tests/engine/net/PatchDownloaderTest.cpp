#include "engine/net/PatchDownloader.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>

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

// Everything under a folder: path -> content, or "-> target" for links.
std::map<std::string, std::string> snapshot(const fs::path& root) {
    std::map<std::string, std::string> tree;
    std::error_code ec;
    for (auto it = fs::recursive_directory_iterator(root, ec); !ec && it != fs::end(it);
         it.increment(ec)) {
        std::string key = it->path().lexically_relative(root).string();
        if (it->is_symlink()) {
            tree[key] = "-> " + fs::read_symlink(it->path()).string();
        } else if (it->is_directory()) {
            tree[key + "/"] = "";
        } else {
            std::ifstream in(it->path(), std::ios::binary);
            tree[key] = std::string(std::istreambuf_iterator<char>(in), {});
        }
    }
    return tree;
}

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

    void serve(const std::string& zip, std::size_t bytesPerPump = 0) {
        server.route("/package.zip", Reply{200, zip, {}, bytesPerPump});
    }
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
    PatchDownloader downloader{http, queue, server.url("/package.zip"), server.url("/version.lua"),
                               temp.file("tmpdir4")};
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
        b = static_cast<char>(state >> 24);
    }
    return bytes;
}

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
    fs::create_directories(folder() + "/res");
    std::ofstream(folder() + "/res/kept.png") << "from an earlier patch";
    std::ofstream(folder() + "/4-package-3-7.txt") << "old count";
    const std::string zip = goodPackage();
    serve(zip, 64 * 1024);

    ASSERT_TRUE(downloader.start("7", engine::codec::md5Hex(zip)));
    EXPECT_FALSE(downloader.start("7")) << "one start at a time";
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
    ASSERT_TRUE(downloader.start("7"));
    ASSERT_TRUE(finish());
    ASSERT_EQ(successes, 1);

    ASSERT_TRUE(downloader.start("7"));
    EXPECT_TRUE(errors.empty()) << "reported from the frame loop, not from start()";
    ASSERT_TRUE(finish());
    ASSERT_EQ(errors.size(), 1u);
    EXPECT_EQ(errors[0].first, Code::NoNewVersion);
    EXPECT_EQ(server.requests().size(), 1u);

    downloader.forgetVersion();
    EXPECT_EQ(downloader.installedVersion(), "");
    ASSERT_TRUE(downloader.start("7"));
    ASSERT_TRUE(finish());
    EXPECT_EQ(successes, 2);
    EXPECT_EQ(server.requests().size(), 2u);
}

TEST_F(PatchDownloaderTest, RedirectsAreFollowedAndTheAddressCanChange) {
    server.route("/moved.zip", Reply{302, "", {{"Location", "/package-3-7.zip"}}});
    server.route("/package-3-7.zip", Reply{200, goodPackage()});
    downloader.setPackageUrl(server.url("/moved.zip"));
    ASSERT_TRUE(downloader.start("7"));
    ASSERT_TRUE(finish());
    EXPECT_EQ(successes, 1);
    EXPECT_EQ(downloader.packageUrl(), server.url("/moved.zip"));
}

struct RefusedCase {
    const char* what;
    std::function<std::string()> zip;
    Code code;
    std::string md5 = "";
    PatchDownloader::Limits limits = {};
};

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
    ASSERT_TRUE(downloader.start("7"));
    ASSERT_TRUE(finish());
    ASSERT_EQ(successes, 1);
    const auto before = snapshot(temp.path());

    const std::string payload = "a stored payload that will be damaged";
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
             return testsupport::damageData(
                 first(ZipBuilder()).storedFile("res/d.txt", payload).bytes(), payload);
         },
         Code::Uncompress},
        {"truncated file",
         [&] {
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
         Code::Uncompress, "", withLimits(1 << 20, 3, 1 << 20)},
        {"more inflated bytes than the cap",
         [&] { return ZipBuilder().file("zeros.bin", std::string(5000, '\0')).bytes(); },
         Code::Uncompress, "", withLimits(1 << 20, 100, 4096)},
        {"download over the cap", [&] { return goodPackage(); }, Code::TooLarge, "",
         withLimits(4096, 100, 1 << 20)},
    };
    for (const RefusedCase& c : cases) {
        SCOPED_TRACE(c.what);
        errors.clear();
        serve(c.zip());
        downloader.setLimits(c.limits);
        ASSERT_TRUE(downloader.start("8", c.md5));
        ASSERT_TRUE(finish());
        ASSERT_EQ(errors.size(), 1u);
        EXPECT_EQ(errors[0].first, c.code) << errors[0].second;
        EXPECT_EQ(downloader.installedVersion(), "7");
        EXPECT_EQ(snapshot(temp.path()), before);
        EXPECT_TRUE(log.contains(engine::LogLevel::Warn, errors[0].second));
    }
    EXPECT_EQ(successes, 1);
}

TEST_F(PatchDownloaderTest, FetchFailuresAreNetworkErrors) {
    const std::string cases[] = {server.url("/missing.zip"), "file:///etc/passwd"};
    for (const std::string& url : cases) {
        errors.clear();
        downloader.setPackageUrl(url);
        ASSERT_TRUE(downloader.start("7"));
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
    ASSERT_TRUE(downloader.start("7"));
    ASSERT_TRUE(pump.pumpUntil([&] { return server.heldCount() == 1; }, 30));
    downloader.cancel();
    EXPECT_FALSE(downloader.busy());
    server.release(Reply{200, goodPackage()});

    // A report already queued is dropped when its downloader goes first.
    fs::create_directories(temp.file("other"));
    std::ofstream(temp.file("other/.patch-version")) << "7";
    auto second = std::make_unique<PatchDownloader>(http, queue, server.url("/package.zip"), "",
                                                    temp.file("other"));
    second->setHandlers({[this](int) { ++successes; }, [this] { ++successes; },
                         [this](Code, const std::string&) { ++successes; }});
    ASSERT_TRUE(second->start("7"));
    EXPECT_EQ(queue.pending(), 1u);
    second.reset();
    pump.pumpFrames(30);
    EXPECT_EQ(successes, 0);
    EXPECT_TRUE(errors.empty());
    EXPECT_FALSE(leftovers());
}

}  // namespace
