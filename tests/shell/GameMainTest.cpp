// The boot: the search order with and without the download folders, and the
// reload that rebuilds the services and the Game in the same process.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "ShellFixture.h"
#include "engine/anim/ArmatureDataManager.h"
#include "engine/anim/SkeletonCache.h"
#include "main/GameMain.h"
#include "main/GlobalErrorHandler.h"
#include "support/TestPaths.h"

namespace shelltest {
namespace {

// The order matters because a lookup takes the first folder that holds the file, so a folder's
// place in this list decides whose copy is used.
TEST(GameMainTest, SearchOrderPutsTheSubPackageThenThePatchFolderBeforeTheShippedFiles) {
    testsupport::RecordingHost desktop(engine::Platform::Desktop);
    // The desktop host is built without CreateDownloadDir, so no download folder is listed and the
    // source folder comes first.
    EXPECT_EQ(gamemain::GameMain::searchPaths(desktop, "/app", "/gen"),
              (std::vector<std::string>{"/app/src", "/gen", "/app/res", "/app/res/ccb/ccbi", "/app/html"}));

    testsupport::RecordingHost phone(engine::Platform::Android, {engine::HostFunction::CreateDownloadDir});
    phone.setDownloadRoot("/dl");
    // With the download function present, seven folders under the download root go ahead of the
    // same five as on the desktop. The app folder is given here with a trailing slash, and the
    // result is still "/app/src", not "/app//src".
    EXPECT_EQ(gamemain::GameMain::searchPaths(phone, "/app/", "/gen"),
              (std::vector<std::string>{"/dl/tmpres4/res", "/dl/tmpres4/src", "/dl/tmpres4", "/dl/tmpdir4",
                                        "/dl/tmpdir4/res/ccb/ccbi", "/dl/tmpdir4/res", "/dl/tmpdir4/src",
                                        "/app/src", "/gen", "/app/res", "/app/res/ccb/ccbi", "/app/html"}));
}

TEST(GameMainTest, AFileInTheSubPackageWinsOverThePatchWhichWinsOverTheShippedOne) {
    testsupport::TempFolder temp;
    auto write = [&](const std::string& rel, const std::string& text) {
        std::filesystem::create_directories((temp.path() / rel).parent_path());
        std::ofstream(temp.path() / rel) << text;
    };
    write("dl/tmpres4/res/a.txt", "extras");
    write("dl/tmpdir4/res/a.txt", "patch");
    write("app/res/a.txt", "shipped");
    write("dl/tmpdir4/src/b.txt", "patch");
    write("app/src/b.txt", "shipped");
    testsupport::RecordingHost phone(engine::Platform::Android, {engine::HostFunction::CreateDownloadDir});
    phone.setDownloadRoot(temp.file("dl"));
    engine::FileUtils files;
    // a.txt exists in three listed folders and the earliest, tmpres4/res, supplies it. b.txt is
    // absent from tmpres4, so its lookup falls through to tmpdir4/src, which still stands before
    // app/src.
    files.setSearchPaths(gamemain::GameMain::searchPaths(phone, temp.file("app"), temp.file("gen")));
    EXPECT_EQ(files.readText("a.txt"), "extras");
    EXPECT_EQ(files.readText("b.txt"), "patch");
}

// A descriptor set of one file "T.proto" (package T) with one message, written out by hand.
std::string descriptorSet(char message) {
    // Each length is written as a single byte, which is valid in protobuf's encoding while it
    // stays below 128. Here the message takes 3 bytes and the whole file entry 17, so a much
    // longer name or package would need a longer length form.
    const std::string messageProto = {0x0A, 0x01, message};
    std::string file = std::string{0x0A, 0x07} + "T.proto" + std::string{0x12, 0x01} + "T";
    file += std::string{0x22, static_cast<char>(messageProto.size())} + messageProto;
    return std::string{0x0A, static_cast<char>(file.size())} + file;
}

// The handler belongs to the fixture because GameMain takes it as an argument; it therefore exists
// before the boot and outlives it.
struct GameMainReloadTest : ShellFixture {
    gamemain::GlobalErrorHandler handler{host};
    engine::SkeletonCache skeletons{files};
    engine::ArmatureDataManager armatures{files, stage.director.getMainQueue()};
};

TEST_F(GameMainReloadTest, AReloadReadsPatchedDataAnewAndKeepsSearchPathAndVersion) {
    host.setPlatform(engine::Platform::Android);
    host.setFunction(engine::HostFunction::CreateDownloadDir, true);
    host.setDownloadRoot(temp.file("dl"));
    auto writeTable = [&](const std::string& folder, const std::string& name) {
        std::filesystem::create_directories(temp.path() / folder / "excelConfig");
        // A row holds one value more than there are columns: the leading 101 stands before the ID,
        // and the third value is the one read back as "name".
        std::ofstream(temp.path() / folder / "excelConfig/ArmKindsConfig.json")
            << R"({"columns": ["ID", "name"], "rows": [[101, 101, ")" << name << R"("]]})";
    };
    addModule("LoaderModule");
    // Taken before the boot, so that whatever GameMain creates counts as a difference until it is
    // destroyed.
    const auto start = engine::live::snapshot();
    {
        gamemain::GameMain boot({stage.director, stage.graphics, audio, host, files, nullptr},
                                setup, build, handler, testsupport::sourceDir(),
                                testsupport::binaryDir() + "/generated-res");
        boot.init();
        const auto paths = files.searchPaths();
        // Asks boot for its services on each call, because the reload replaces them; a reference
        // kept from before would belong to the old set.
        auto name = [&] {
            return boot.services()->configData().getConfigById("ArmKindsConfig", engine::Value(101)).getText("name");
        };
        EXPECT_EQ(name(), "步兵");
        EXPECT_EQ(boot.game()->getCurBaseState(), boot.game()->getState("UpdateState"));

        // Both sets describe a file called T.proto but with different messages, A and B. The
        // second is refused here, and that refusal is what the check after the reload builds on.
        ASSERT_TRUE(boot.services()->protoRegistry().registerDescriptorSet(descriptorSet('A')));
        EXPECT_FALSE(boot.services()->protoRegistry().registerDescriptorSet(descriptorSet('B')))
            << "a changed file under its old name is refused by the running pool";
        // The patch folder precedes the shipped resources in the search path, so a fresh read
        // would find this file. The old name still coming back shows that the table is held in
        // memory.
        writeTable("dl/tmpdir4/res", "patched");
        EXPECT_EQ(name(), "步兵") << "read once per services context";
        boot.reLoadGame();
        stage.director.stepFrame(0.125);
        ASSERT_NE(boot.game(), nullptr);
        EXPECT_EQ(name(), "patched");
        // The very set refused before the reload is now accepted, which shows that the registry is
        // a new one and not the old one emptied of its tables.
        EXPECT_TRUE(boot.services()->protoRegistry().registerDescriptorSet(descriptorSet('B')));
        EXPECT_TRUE(boot.services()->protoRegistry().hasMessage("T.B"));
        EXPECT_EQ(files.searchPaths(), paths) << "the search path is not rebuilt";
        EXPECT_EQ(boot.game()->getCurBaseState(), boot.game()->getState("UpdateState"));
        // One creation comes from the first game and one from the game after the reload.
        EXPECT_EQ(std::count(journal.begin(), journal.end(), "create LoaderModule in (unnamed)"), 2);
    }
    // The block above has already destroyed GameMain. The scene is ended and the graveyard swept
    // before counting, so that objects merely waiting for release are not taken for leaks.
    stage.director.endScene();
    engine::Graveyard::sweep();
    EXPECT_EQ(engine::live::snapshot(), start) << "every object of both games is gone";
}

}  // namespace
}  // namespace shelltest
