/*
 * Exercises FileUtils against real files in a temporary folder: the order of its search paths,
 * lookup and reading by name, the writable folder, creating and deleting folders, size-capped
 * reads and names from outside. Tests usually write files with put(), register folders as search
 * paths, then compare results with paths built by dir(). GoogleTest builds a new fixture for each
 * test, so no search path or file carries over.
 */
#include "engine/io/FileUtils.h"

#include <gtest/gtest.h>

#include <limits>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "support/TempFolder.h"

using engine::FileUtils;
using testsupport::TempFolder;

namespace {

class FileUtilsTest : public ::testing::Test {
protected:
    // Parent folders come first because an ofstream does not create them. The stream is a
    // temporary, so the content is flushed and the file closed before put() returns. Binary mode
    // keeps the bytes as given.
    void put(const std::string& relative, const std::string& content) {
        std::filesystem::path p = folder.path() / relative;
        std::filesystem::create_directories(p.parent_path());
        std::ofstream(p, std::ios::binary) << content;
    }
    // Search paths are reported with a trailing slash, so expected values need one too, while
    // folder.file() gives the form without.
    std::string dir(const std::string& relative) const { return folder.file(relative) + "/"; }

    TempFolder folder;
    FileUtils files;
};

TEST_F(FileUtilsTest, FrontInsertionWinsAndDuplicatesMove) {
    files.addSearchPath(folder.file("res"));
    files.addSearchPath(folder.file("patch"), true);
    files.addSearchPath(folder.file("extra"));
    EXPECT_EQ(files.searchPaths(),
              (std::vector<std::string>{dir("patch"), dir("res"), dir("extra")}));

    // Re-adding moves an entry to the end asked for: res goes to the front, giving res, patch,
    // extra; patch then goes to the back, giving res, extra, patch. The empty path adds nothing.
    files.addSearchPath(dir("res"), true);  // same folder with its slash: moved, not repeated
    files.addSearchPath(folder.file("patch"));
    files.addSearchPath("");
    EXPECT_EQ(files.searchPaths(),
              (std::vector<std::string>{dir("res"), dir("extra"), dir("patch")}));
}

TEST_F(FileUtilsTest, NamesResolveThroughTheFirstFolderHoldingThem) {
    put("res/ui/main.ExportJson", "packaged");
    put("res/only-packaged.txt", "p");
    put("patch/ui/main.ExportJson", "patched");
    files.setSearchPaths({folder.file("patch"), folder.file("res")});

    EXPECT_EQ(files.fullPathForName("ui/main.ExportJson"), dir("patch") + "ui/main.ExportJson");
    EXPECT_EQ(files.readText("ui/main.ExportJson"), "patched");
    EXPECT_EQ(files.readText("only-packaged.txt"), "p");
    EXPECT_TRUE(files.exists("ui"));
    EXPECT_FALSE(files.exists("missing.png"));
    EXPECT_EQ(files.fullPathForName("missing.png"), "");
    EXPECT_FALSE(files.readText("missing.png").has_value());
    EXPECT_FALSE(files.readBytes("").has_value());

    // An absolute name skips the search paths and comes back unchanged, but still gives "" when
    // nothing exists there.
    const std::string absolute = folder.file("res/only-packaged.txt");
    EXPECT_EQ(files.fullPathForName(absolute), absolute);
    EXPECT_EQ(files.fullPathForName(folder.file("res/none")), "");
}

TEST_F(FileUtilsTest, BytesReadBackExactly) {
    // The explicit length is needed: without it the string would end at the leading zero byte. The
    // CR LF pair would show up any newline translation.
    const std::string bytes("\0\x01\xff\r\n", 5);
    put("res/blob.bin", bytes);
    files.addSearchPath(folder.file("res"));
    EXPECT_EQ(files.readBytes("blob.bin"), std::vector<std::uint8_t>(bytes.begin(), bytes.end()));
    EXPECT_EQ(files.readText("blob.bin"), bytes);
}

TEST_F(FileUtilsTest, WritableFolderIsTheUserDataFolderUnlessSet) {
    const char* old = std::getenv("XDG_DATA_HOME");
    // Copied because the setenv below may invalidate the pointer getenv returned; afterwards old
    // only tells whether the variable was set.
    const std::string saved = old ? old : "";
    setenv("XDG_DATA_HOME", folder.file("data").c_str(), 1);
    // Built after the variable is changed, unlike the fixture's own instance, which already exists
    // by then.
    FileUtils fresh;
    EXPECT_EQ(fresh.writablePath(), dir("data/gameclient"));
    EXPECT_TRUE(fresh.isFolder(fresh.writablePath()));
    old ? setenv("XDG_DATA_HOME", saved.c_str(), 1) : unsetenv("XDG_DATA_HOME");

    fresh.setWritablePath(folder.file("chosen"));
    EXPECT_EQ(fresh.writablePath(), dir("chosen"));
}

TEST_F(FileUtilsTest, FoldersAreCreatedWithParentsAndDeletedWithContents) {
    const std::string nested = folder.file("tmpdir4/res/ui");
    EXPECT_TRUE(files.createFolder(nested));
    EXPECT_TRUE(files.createFolder(nested));  // already there
    put("tmpdir4/res/ui/a.png", "x");
    EXPECT_TRUE(files.deleteFolder(folder.file("tmpdir4")));
    EXPECT_FALSE(files.isFolder(folder.file("tmpdir4")));
    EXPECT_TRUE(files.deleteFolder(folder.file("tmpdir4")));  // nothing left either way

    put("plain-file", "x");
    // A regular file holding the name makes creation fail, unlike the existing folder above.
    EXPECT_FALSE(files.createFolder(folder.file("plain-file")));
}

// The size is checked before anything is read: a 1 GiB file (sparse, so the
// test stays cheap) under a 4 MiB cap is refused without allocating it.
TEST_F(FileUtilsTest, BoundedReadsCheckTheSizeFirst) {
    put("res/ten.txt", "0123456789");
    put("res/sub/x", "x");
    put("res/empty.txt", "");
    put("res/huge.bin", "");
    std::filesystem::resize_file(folder.file("res/huge.bin"), std::uintmax_t(1) << 30);
    files.addSearchPath(folder.file("res"));
    struct Case {
        std::string name;
        std::size_t cap;
        std::optional<std::string> bytes;
        std::string why;
    };
    // The cap is inclusive: ten bytes pass under 10 and fail under 9. The largest size_t guards
    // against arithmetic such as cap + 1 wrapping to zero. A folder, "sub", counts as not found.
    const Case cases[] = {
        {"ten.txt", 10, "0123456789", ""},
        {"ten.txt", 9, std::nullopt, "larger than 9 bytes"},
        {"empty.txt", 10, "", ""},
        {"empty.txt", std::numeric_limits<std::size_t>::max(), "", ""},
        {"huge.bin", 4u << 20, std::nullopt, "larger than 4194304 bytes"},
        {"missing.txt", 10, std::nullopt, "file not found"},
        {"sub", 10, std::nullopt, "file not found"},
    };
    for (const auto& c : cases) {
        // Starts non-empty so that a successful read has to clear it, not merely leave it alone.
        std::string why = "stale";
        EXPECT_EQ(files.readText(c.name, c.cap, &why), c.bytes) << c.name << " " << c.cap;
        EXPECT_EQ(why, c.why) << c.name << " " << c.cap;
    }
    EXPECT_EQ(FileUtils::readPath(folder.file("res/ten.txt"), 10), "0123456789");
}

// Names from outside resolve only as plain relative names, never past the
// search paths, however the plain form would resolve.
TEST_F(FileUtilsTest, OutsideNamesStayInsideTheSearchPaths) {
    put("res/ui/a.png", "a");
    put("secret.txt", "s");
    files.addSearchPath(folder.file("res"));
    // Shows the file is reachable through "..", so the empty results below come from the refusal
    // and not from a missing file.
    ASSERT_NE(files.fullPathForName("../secret.txt"), "") << "the plain form follows \"..\"";
    EXPECT_EQ(files.fullPathForOutsideName("ui/a.png"), dir("res") + "ui/a.png");
    EXPECT_EQ(files.fullPathForOutsideName("ui//./a.png"), dir("res") + "ui/a.png");
    // The second name goes down one folder and up two, ending beside res. The third is refused
    // although that file exists.
    const std::string refused[] = {"../secret.txt", "ui/../../secret.txt",
                                   folder.file("secret.txt"), "ui\\a.png", ""};
    for (const std::string& bad : refused) {
        EXPECT_EQ(files.fullPathForOutsideName(bad), "") << bad;
    }
}

}  // namespace
