#include "engine/io/ZipUnpacker.h"

#include <dlfcn.h>
#include <gtest/gtest.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/statvfs.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

#include "support/TempFolder.h"
#include "support/ZipBuilder.h"

namespace fs = std::filesystem;
using engine::UnpackLimits;
using engine::UnpackResult;
using testsupport::ZipBuilder;

namespace {

// The unpacker asks the file system for its free space; the test binary's own
// statvfs stands in for the C library's, so a test can make the disk small.
std::optional<std::uint64_t> fakeFreeBytes;

}  // namespace

extern "C" int statvfs(const char* path, struct statvfs* buf) noexcept {
    using Real = int (*)(const char*, struct statvfs*);
    static const auto real = reinterpret_cast<Real>(dlsym(RTLD_NEXT, "statvfs"));
    int rc = real(path, buf);
    if (rc == 0 && fakeFreeBytes && buf->f_frsize > 0) {
        buf->f_bavail = static_cast<fsblkcnt_t>(*fakeFreeBytes / buf->f_frsize);
    }
    return rc;
}

namespace {

// Bytes that do not compress.
std::string noise(std::size_t size) {
    std::string bytes(size, '\0');
    std::uint32_t state = 2463534242u;
    for (char& b : bytes) {
        state ^= state << 13;
        state ^= state >> 17;
        state ^= state << 5;
        b = static_cast<char>(state);
    }
    return bytes;
}

class ZipUnpackerTest : public ::testing::Test {
protected:
    UnpackResult unpack(const std::string& archive, const UnpackLimits& limits = {}) {
        const std::string zip = temp.file("package.zip");
        std::ofstream(zip, std::ios::binary | std::ios::trunc) << archive;
        fs::remove_all(target());
        fs::create_directories(target());
        return engine::unpackZip(zip, target(), limits);
    }
    std::string target() const { return temp.file("target"); }
    // Bytes written under the target folder.
    std::uintmax_t writtenBytes() const {
        std::uintmax_t total = 0;
        for (const auto& entry : fs::recursive_directory_iterator(target())) {
            if (entry.is_regular_file()) total += entry.file_size();
        }
        return total;
    }

    testsupport::TempFolder temp;
};

constexpr std::int64_t CAP = 1 << 20;

// The cap is exclusive, both as declared and as actually inflated: an archive
// that declares less than it holds meets the running count.
TEST_F(ZipUnpackerTest, InflatedCapIsExclusive) {
    const struct {
        const char* what;
        std::int64_t bytes;
        bool lies;  // declares one byte
        bool ok;
    } cases[] = {
        {"one below the cap", CAP - 1, false, true},
        {"at the cap", CAP, false, false},
        {"one past the cap", CAP + 1, false, false},
        {"at the cap, declaring one byte", CAP, true, false},
        {"one past the cap, declaring one byte", CAP + 1, true, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        std::string zip = ZipBuilder().storedFile("data.bin", noise(c.bytes)).bytes();
        if (c.lies) zip = testsupport::declareSize(zip, "data.bin", 1);
        UnpackResult result = unpack(zip, {.maxInflatedBytes = CAP});
        EXPECT_EQ(result.ok, c.ok) << result.error;
        if (!c.ok) {
            EXPECT_EQ(result.error, "inflates to 1048576 bytes or more");
            EXPECT_FALSE(result.writeFailed);
            EXPECT_LT(writtenBytes(), static_cast<std::uintmax_t>(CAP));
        }
    }
}

TEST_F(ZipUnpackerTest, LyingArchivesMeetTheRunningCount) {
    const std::string part = noise(400 << 10);
    const struct {
        const char* what;
        std::string zip;
    } cases[] = {
        // libzip only finds the lie after the entry's last byte.
        {"zeros declared as ten bytes",
         testsupport::declareSize(
             ZipBuilder().file("zeros.bin", std::string(8 << 20, '\0')).bytes(), "zeros.bin", 10)},
        {"entries summing past the cap",
         ZipBuilder().storedFile("a", part).storedFile("b", part).storedFile("c", part).bytes()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UnpackResult result = unpack(c.zip, {.maxInflatedBytes = CAP});
        EXPECT_FALSE(result.ok);
        EXPECT_EQ(result.error, "inflates to 1048576 bytes or more");
        EXPECT_LT(writtenBytes(), static_cast<std::uintmax_t>(CAP));
    }
}

TEST_F(ZipUnpackerTest, EntryOverAMegabyteMayNotInflateTwoHundredTimesItsSize) {
    const struct {
        const char* what;
        std::string data;
        bool ok;
    } cases[] = {
        {"a megabyte of zeros", std::string(1 << 20, '\0'), true},
        {"two megabytes of noise", noise(2 << 20), true},
        {"two megabytes of zeros", std::string(2 << 20, '\0'), false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        UnpackResult result = unpack(ZipBuilder().file("data.bin", c.data).bytes());
        EXPECT_EQ(result.ok, c.ok) << result.error;
        if (!c.ok) {
            EXPECT_EQ(result.error, "entry data.bin inflates to more than 200 times its size");
        }
    }
}

TEST_F(ZipUnpackerTest, UnflaggedNamesAreGbk) {
    // "中文/说明.txt" in GBK, as an archiver on a Chinese system writes it.
    const std::string gbk = "\xd6\xd0\xce\xc4/\xcb\xb5\xc3\xf7.txt";
    UnpackResult result = unpack(ZipBuilder()
                                     .unflaggedFile(gbk, "gbk")
                                     .file("英雄/头像.png", "utf-8")
                                     .unflaggedFile("plain.txt", "ascii")
                                     .bytes());
    ASSERT_TRUE(result.ok) << result.error;
    auto read = [&](const std::string& name) {
        std::ifstream in(fs::path(target()) / name, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    };
    EXPECT_EQ(read("中文/说明.txt"), "gbk");
    EXPECT_EQ(read("英雄/头像.png"), "utf-8");
    EXPECT_EQ(read("plain.txt"), "ascii");
}

// Bytes that are neither UTF-8 nor GBK would come back converted from CP437,
// which turns a control byte into a printable sign that passes the name check.
TEST_F(ZipUnpackerTest, UnflaggedNamesThatAreNeitherUtf8NorGbkAreRefused) {
    for (const char* name : {"\xff\x01x.txt", "a/\xff\x1b.txt"}) {
        UnpackResult result =
            unpack(ZipBuilder().file("ok.txt", "ok").unflaggedFile(name, "x").bytes());
        EXPECT_FALSE(result.ok) << name;
        EXPECT_NE(result.error.find("unreadable entry 1"), std::string::npos) << result.error;
        EXPECT_TRUE(fs::is_empty(target())) << "nothing of a refused archive is written";
    }
}

// The declared sizes are weighed against the free space before anything is
// written.
TEST_F(ZipUnpackerTest, RefusesAnArchiveLargerThanTheFreeSpace) {
    const std::string zip = ZipBuilder()
                                .storedFile("a.bin", noise(300 << 10))
                                .storedFile("b.bin", noise(300 << 10))
                                .bytes();
    const struct {
        const char* what;
        std::uint64_t free;
        bool ok;
    } cases[] = {
        {"room for both", 4 << 20, true},
        {"room for one", 400 << 10, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        fakeFreeBytes = c.free;
        UnpackResult result = unpack(zip);
        fakeFreeBytes.reset();
        EXPECT_EQ(result.ok, c.ok) << result.error;
        EXPECT_EQ(result.writeFailed, !c.ok);
        EXPECT_EQ(writtenBytes(), c.ok ? 600u << 10 : 0u);
    }
}

// A file size limit stands in for a full disk: the write fails the same way.
TEST_F(ZipUnpackerTest, FailedWriteIsReportedAsSuch) {
    const std::string zip = ZipBuilder().storedFile("big.bin", noise(256 << 10)).bytes();
    rlimit before{};
    ASSERT_EQ(getrlimit(RLIMIT_FSIZE, &before), 0);
    // The archive must be written before the limit stands.
    const std::string path = temp.file("package.zip");
    std::ofstream(path, std::ios::binary) << zip;
    fs::create_directories(target());
    auto previous = signal(SIGXFSZ, SIG_IGN);
    rlimit small = before;
    small.rlim_cur = 64 << 10;
    ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
    UnpackResult result = engine::unpackZip(path, target(), {});
    setrlimit(RLIMIT_FSIZE, &before);
    signal(SIGXFSZ, previous);
    EXPECT_FALSE(result.ok);
    EXPECT_TRUE(result.writeFailed);
    EXPECT_EQ(result.error, "cannot write big.bin");
}

}  // namespace
