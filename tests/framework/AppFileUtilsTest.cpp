/*
 * Checks where the game writes its files and where it looks for downloaded patches, with a
 * recording host that gives prepared answers and notes each call. On Android the writable folder
 * comes from two bridge questions, and a failure or a "no" falls back to the engine's folder;
 * other platforms go straight to that folder. The patch folder is then looked for in the writable
 * folder or requested from the host, and put in front of the search paths. The last test follows
 * the same choice of folder through to a real log file.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ServicesFixture.h"
#include "framework/log/Logger.h"
#include "framework/platform/AppFileUtils.h"
#include "support/RecordingHost.h"
#include "support/TempFolder.h"

namespace {

using engine::BridgeResult;
using engine::HostFunction;
using engine::Platform;
using testsupport::RecordingHost;

// The fixture sets the path without a closing slash, while the results carry one.
std::string engineWritable(const testsupport::TempFolder& temp) {
    return temp.path().string() + "/";
}

class AppFileUtilsTest : public ::testing::Test {
protected:
    // Members are built before this body runs, so the temporary folder already exists.
    AppFileUtilsTest() { files.setWritablePath(temp.path().string()); }

    testsupport::TempFolder temp;
    engine::FileUtils files;
};

TEST_F(AppFileUtilsTest, AndroidWritesIntoTheGameFolderOnExternalStorageWhenItExists) {
    RecordingHost host(Platform::Android);
    host.answer("getSDPath", BridgeResult::success("/storage/emulated/0"));
    host.answer("isFolderExists", BridgeResult::success(true));
    framework::AppFileUtils app(host, files, 4);

    EXPECT_EQ(app.getWritablePath(), "/storage/emulated/0/gameClient/");
    // Exactly two questions in this order: the second needs the path that the first returned.
    ASSERT_EQ(host.calls().size(), 2u);
    EXPECT_EQ(host.calls()[0].method, "getSDPath");
    // JNI signatures: this one takes nothing and returns a String, the next takes a String and
    // returns a boolean.
    EXPECT_EQ(host.calls()[0].signature, "()Ljava/lang/String;");
    EXPECT_EQ(host.calls()[1].method, "isFolderExists");
    EXPECT_EQ(host.calls()[1].signature, "(Ljava/lang/String;)Z");
    // The host is asked about the very folder that is returned, closing slash included.
    EXPECT_EQ(host.calls()[1].args.toJson(), R"(["/storage/emulated/0/gameClient/"])");

    // The answer turns to "no" after the first decision; an unchanged path and call count show
    // that the first result is kept.
    host.answer("isFolderExists", BridgeResult::success(false));
    EXPECT_EQ(app.getWritablePath(), "/storage/emulated/0/gameClient/");
    EXPECT_EQ(host.calls().size(), 2u) << "decided once per run";
}

TEST_F(AppFileUtilsTest, OtherwiseTheEnginesWritableFolder) {
    struct Case {
        const char* name;
        Platform platform;
        BridgeResult sdPath;
        BridgeResult exists;
    } cases[] = {
        {"android without the folder", Platform::Android, BridgeResult::success("/sd"),
         BridgeResult::success(false)},
        {"android whose bridge fails", Platform::Android, BridgeResult::failure("-1"),
         BridgeResult::success(true)},
        {"ios", Platform::Ios, BridgeResult::success("/sd"), BridgeResult::success(true)},
        {"desktop", Platform::Desktop, BridgeResult::success("/sd"), BridgeResult::success(true)},
    };
    for (const auto& c : cases) {
        RecordingHost host(c.platform);
        host.answer("getSDPath", c.sdPath);
        host.answer("isFolderExists", c.exists);
        // Prepared as a success, so a false from deleteFolder below cannot come from the host.
        host.answer("deleteFolder", BridgeResult::success(true));
        framework::AppFileUtils app(host, files, 4);
        EXPECT_EQ(app.getWritablePath(), engineWritable(temp)) << c.name;
        // Android would forward these two calls to the host, which the next test covers.
        if (c.platform != Platform::Android) {
            EXPECT_FALSE(app.isFolderExists("/sd")) << c.name;
            EXPECT_FALSE(app.deleteFolder("/sd")) << c.name;
            EXPECT_TRUE(host.calls().empty()) << c.name;
        }
    }
}

TEST_F(AppFileUtilsTest, AndroidFolderChecksAnswerWithTheHostAndPrintTheOutcome) {
    RecordingHost host(Platform::Android);
    framework::AppFileUtils app(host, files, 4);
    host.answer("deleteFolder", BridgeResult::success(true));
    EXPECT_TRUE(app.deleteFolder("/sd/old"));
    host.answer("isFolderExists", BridgeResult::failure("-7"));
    EXPECT_FALSE(app.isFolderExists("/sd/old"));
    // A success prints the method between dashes, a tab and the result; a failure prints its code
    // and makes the answer false.
    EXPECT_EQ(host.consoleLines(), (std::vector<std::string>{"------deleteFolder------\ttrue",
                                                             "isFolderExists error: -7"}));
}

// addTempSearchPath: who offers the patch folder of version 4, and where the
// search paths end up.
struct SearchCase {
    const char* name;
    Platform platform;
    bool folderExists;  // the host's answer for the folder in the writable folder
    bool createDownloadDir;
    // A function instead of a list, because the writable path is known only once the test's
    // temporary folder exists.
    std::vector<std::string> (*expected)(const std::string& writable);
};

class AppFileUtilsSearchTest : public AppFileUtilsTest,
                               public ::testing::WithParamInterface<SearchCase> {};

TEST_P(AppFileUtilsSearchTest, ThePatchFolderGoesInFront) {
    const SearchCase& c = GetParam();
    RecordingHost host(c.platform);
    // The failed path request makes the engine's folder the writable one, so the next answer
    // concerns the patch folder inside it.
    host.answer("getSDPath", BridgeResult::failure("none"));
    host.answer("isFolderExists", BridgeResult::success(c.folderExists));
    // Decides whether the host offers the function at all, not what it answers.
    host.setFunction(HostFunction::CreateDownloadDir, c.createDownloadDir);
    files.setSearchPaths({"src", "res"});
    framework::AppFileUtils app(host, files, 4);

    app.addTempSearchPath();
    EXPECT_EQ(files.searchPaths(), c.expected(engineWritable(temp)));
}

std::vector<std::string> unchanged(const std::string&) { return {"src/", "res/"}; }
// The patch root comes first, then its res and src, and the old paths keep their order behind
// them. A patched file therefore wins over the shipped one.
std::vector<std::string> downloaded(const std::string&) {
    return {"/download/tmpdir4/", "/download/tmpdir4/res/", "/download/tmpdir4/src/", "src/",
            "res/"};
}
std::vector<std::string> inWritable(const std::string& w) {
    return {w + "tmpdir4/", w + "tmpdir4/res/", w + "tmpdir4/src/", "src/", "res/"};
}

// On Android a folder already in the writable path wins whether or not the host has the download
// function; in the other cases that function alone decides. The names become test names, so they
// must be unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    AppFileUtilsTest, AppFileUtilsSearchTest,
    ::testing::Values(
        SearchCase{"IosWithCreateDownloadDir", Platform::Ios, false, true, downloaded},
        SearchCase{"IosWithout", Platform::Ios, false, false, unchanged},
        SearchCase{"DesktopWithCreateDownloadDir", Platform::Desktop, false, true, downloaded},
        SearchCase{"DesktopWithout", Platform::Desktop, false, false, unchanged},
        SearchCase{"AndroidFolderThere", Platform::Android, true, true, inWritable},
        SearchCase{"AndroidFolderThereWithout", Platform::Android, true, false, inWritable},
        SearchCase{"AndroidFolderMissing", Platform::Android, false, true, downloaded},
        SearchCase{"AndroidFolderMissingWithout", Platform::Android, false, false, unchanged}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AppFileUtilsTest, TheDownloadFolderIsAskedForByTheVersionsName) {
    RecordingHost host(Platform::Ios, {HostFunction::CreateDownloadDir});
    framework::AppFileUtils(host, files, 4).addTempSearchPath();
    auto calls = host.callsOf("createDownloadDir");
    ASSERT_EQ(calls.size(), 1u);
    // The argument is the bare folder name, built from the 4 given to the constructor.
    EXPECT_EQ(calls[0].args.asText(), "tmpdir4");
}

class AppFileUtilsTestWithServices : public frameworktest::ServicesFixture {};

TEST_F(AppFileUtilsTestWithServices, TheLogFileLiesInTheExternalGameFolder) {
    testsupport::TempFolder storage;
    // The host's "yes" below is only a prepared answer; the log needs a real folder to be written
    // into.
    std::filesystem::create_directory(storage.path() / "gameClient");
    host.setPlatform(Platform::Android);
    host.answer("getSDPath", BridgeResult::success(storage.path().string()));
    host.answer("isFolderExists", BridgeResult::success(true));
    // Comes after the platform and both answers are set, so that they are in place whenever the
    // log's folder is chosen.
    makeServices();
    framework::logger::error("written");
    std::ifstream in(storage.file("gameClient/gameClient_2026_12_20.log"));
    std::string first, second;
    // The message is expected on the second line, so the first is read and passed over.
    std::getline(in, first);
    std::getline(in, second);
    // The stamp carries the same day as the file name, 20 December 2026.
    EXPECT_EQ(second, "Sun Dec 20 18:53:12 2026 ERROR written");
}

}  // namespace
