/*
 * Checks how a server-supplied version record is read, kept and queried. Loading a text replaces
 * the record that the getters answer from, and a text that is refused leaves the earlier record in
 * force. Package lookups combine the record's main version with the name asked for, and the
 * download check compares a count file on the search path with that package's file number. Before
 * any load, the getters fall back to starting values.
 */
#include "game/manager/VersionManager.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace {

using engine::LogLevel;
using engine::Value;
using game::VersionManager;

// Two entries belong to main version 4 and one to version 3. Both versions have a package-3-7 with
// different contents, so a lookup that ignored the main version could return the wrong one.
const char* const VERSION_FILE = R"(return {
    mainVersion = 4,
    subVersion = 7,
    packageMap = {
        ["4-package-3-7"] = { url = "http://cdn/4/p37.zip", filesize = 2048, fileNum = 12 },
        ["4-package-0-7"] = { url = "http://cdn/4/p07.zip", filesize = 9000, fileNum = 40 },
        ["3-package-3-7"] = { url = "http://cdn/3/p37.zip", filesize = 1, fileNum = 1 },
    },
    moduleMap = { ["1"] = { version = 3, url = "http://cdn/legion.zip" } },
    isShowFloatIcon = false,
    isShowCDKey = true,
})";

class VersionManagerTest : public ::testing::Test {
protected:
    // Both folders are created up front because the ofstream in write does not create missing
    // directories.
    VersionManagerTest() {
        std::filesystem::create_directories(patch.path());
        std::filesystem::create_directories(package.path());
        files.setSearchPaths({patch.path().string(), package.path().string()});
    }
    void write(const testsupport::TempFolder& folder, const std::string& name,
               const std::string& text) {
        // Binary mode keeps line ends exactly as given, which matters for the count text that ends
        // in a carriage return and a newline.
        std::ofstream(folder.file(name), std::ios::binary) << text;
    }

    testsupport::TempFolder patch;
    testsupport::TempFolder package;
    engine::FileUtils files;
    VersionManager versions{files};
};

// Nothing is loaded here: versions start at 1 and 0, the three switches default to shown, and
// lookups give null instead of failing.
TEST_F(VersionManagerTest, WithoutARecordEverythingHasItsStartingValue) {
    EXPECT_EQ(versions.getMainVersion(), 1);
    EXPECT_EQ(versions.getSubVersion(), 0);
    EXPECT_EQ(versions.getVersionStr(), "1.0.0.0");
    EXPECT_EQ(versions.getServerSrcVersion(), "1.0");
    EXPECT_TRUE(versions.isShowFloatIcon());
    EXPECT_TRUE(versions.isShowRank());
    EXPECT_TRUE(versions.isShowCDKey());
    EXPECT_TRUE(versions.getPackageInfo("package-0-0").isNull());
    EXPECT_TRUE(versions.getModuleVersionInfo("1").isNull());
    EXPECT_FALSE(versions.checkDownloadFile("package-0-0"));
}

TEST_F(VersionManagerTest, TheRecordAnswersVersionsPackagesModulesAndSwitches) {
    Value record = versions.loadServerVersion(VERSION_FILE);
    ASSERT_TRUE(record.isMap());
    EXPECT_EQ(versions.getMainVersion(), 4);
    EXPECT_EQ(versions.getSubVersion(), 7);
    EXPECT_EQ(versions.getVersionStr(), "1.0.3.7");
    EXPECT_EQ(versions.getServerSrcVersion(), "4.7");
    EXPECT_EQ(versions.getPackageInfo("package-3-7")["url"], "http://cdn/4/p37.zip");
    EXPECT_EQ(versions.getPackageInfo("package-3-7")["filesize"], 2048);
    // The main version is put in front of the name, so package-3-7 finds 4-package-3-7. A name
    // that already carries the prefix matches no entry.
    EXPECT_TRUE(versions.getPackageInfo("4-package-3-7").isNull());
    EXPECT_TRUE(versions.getPackageInfo("package-1-7").isNull());
    EXPECT_EQ(versions.getModuleVersionInfo("1")["version"], 3);
    EXPECT_FALSE(versions.isShowFloatIcon()) << "false hides";
    EXPECT_TRUE(versions.isShowRank()) << "absent shows";
    EXPECT_TRUE(versions.isShowCDKey());

    // The sub-package download marks the record it used; later reads see it.
    versions.getModuleVersionInfo("1").set("moduleName", "LegionModule");
    EXPECT_EQ(versions.getModuleVersionInfo("1")["moduleName"], "LegionModule");

    // A bare record reads too; one without maps has no packages or sub-packages.
    ASSERT_FALSE(versions.loadServerVersion("{ mainVersion = 1; subVersion = 5; }").isNull());
    EXPECT_EQ(versions.getVersionStr(), "1.0.0.5");
    EXPECT_TRUE(versions.getPackageInfo("package-3-7").isNull());
    EXPECT_TRUE(versions.getModuleVersionInfo("1").isNull());
}

TEST_F(VersionManagerTest, CountFilesMatchOnlyTheirWholeNumber) {
    versions.loadServerVersion(VERSION_FILE);
    struct Case {
        const char* text;  // null: no count file
        bool matches;
    } cases[] = {
        {"12\n", true}, {" 12 \r\n", true}, {"12", true}, {"12a", false}, {"13", false},
        {"1 2", false}, {"", false},        {"0x0c", false}, {nullptr, false},
    };
    for (const Case& c : cases) {
        // The previous case's file must go first, or the case without a file would read the old
        // count. Removing a file that isn't there is no error.
        std::filesystem::remove(package.file("4-package-3-7.txt"));
        if (c.text) write(package, "4-package-3-7.txt", c.text);
        EXPECT_EQ(versions.checkDownloadFile("package-3-7"), c.matches)
            << (c.text ? c.text : "no file");
    }
    // The patch folder stands first in the search path.
    write(package, "4-package-3-7.txt", "12\n");
    write(patch, "4-package-3-7.txt", "11\n");
    // The first file found decides: the patch folder's 11 is compared with 12 and fails, although
    // the package folder holds a matching count.
    EXPECT_FALSE(versions.checkDownloadFile("package-3-7"));
    // A count file without a package record never matches.
    write(package, "4-package-9-9.txt", "0\n");
    EXPECT_FALSE(versions.checkDownloadFile("package-9-9"));
}

TEST_F(VersionManagerTest, ARefusedTextIsNeverRunAndKeepsTheRecord) {
    versions.loadServerVersion(VERSION_FILE);
    // Calls, arithmetic, text after the table, an unclosed brace and positional entries are each
    // refused. The 70000-character url is otherwise well formed, so its size is what rules it out.
    const std::string hostile[] = {
        "return os.execute('rm -rf /')",
        "return { mainVersion = dofile('x') }",
        "return { mainVersion = 4 + 1 }",
        "return { mainVersion = 5 } os.exit()",
        "{ mainVersion = 5",
        std::string(33, '{') + std::string(33, '}'),
        "{ url = '" + std::string(70000, 'a') + "' }",
        "{ 1, 2 }",
    };
    for (const std::string& text : hostile) {
        // A new capture for each text makes the count of one error belong to that text alone.
        testsupport::LogCapture log;
        EXPECT_TRUE(versions.loadServerVersion(text).isNull()) << text.substr(0, 40);
        EXPECT_EQ(log.at(LogLevel::Error).size(), 1u) << text.substr(0, 40);
        EXPECT_EQ(versions.getServerSrcVersion(), "4.7") << text.substr(0, 40);
        EXPECT_EQ(versions.getModuleVersionInfo("1")["version"], 3);
    }
}

}  // namespace
