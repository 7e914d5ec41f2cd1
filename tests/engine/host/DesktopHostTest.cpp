/*
 * Checks a desktop host that can play either the development platform or a phone: which native
 * calls and functions it answers, where its device information comes from, and when it tells the
 * game about the background. Settings flow from a JSON file through name=value overrides into the
 * host, which gives them back as JSON text. Window events reach the game through handlers that are
 * set beforehand.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "engine/core/Ref.h"
#include "engine/host/DesktopHost.h"
#include "support/TempFolder.h"

namespace {

using engine::DesktopHost;
using engine::NativeEvent;
using engine::Value;

// Keeps the events in the order heard, so a repeated or misplaced one shows up when the list is
// compared.
class Game : public engine::Ref {
public:
    Game() : Ref("TestGame") {}
    void onBackground() { heard.push_back("background"); }
    void onForeground() { heard.push_back("foreground"); }
    std::vector<std::string> heard;
};

TEST(DesktopHostTest, PlaysTheDevelopmentPlatformWithoutBridgeOrNativeFunctions) {
    DesktopHost host;
    EXPECT_TRUE(host.isDevelopmentPlatform());
    EXPECT_FALSE(host.callStaticMethod("C", "m", Value::list(), "()Z").ok);
    EXPECT_FALSE(host.callClassMethod("C", "m", Value()).ok);
    for (auto f : {engine::HostFunction::GenerateMD5, engine::HostFunction::CreateDownloadDir,
                   engine::HostFunction::DeleteDownloadDir, engine::HostFunction::AddSearchPath}) {
        EXPECT_FALSE(host.hasFunction(f));
    }
}

TEST(DesktopHostTest, RehearsesAPhoneWithDownloadFoldersUnderAGivenRoot) {
    testsupport::TempFolder temp;
    // `false` turns the development platform off, and the last argument is the root for downloads.
    // The test does not make the dl folder, so creating tmpdir4 has to create its parent too.
    DesktopHost host(Value::map({{"plat_id", 5}}), false, temp.file("dl"));
    EXPECT_FALSE(host.isDevelopmentPlatform());
    EXPECT_TRUE(host.hasFunction(engine::HostFunction::CreateDownloadDir));
    EXPECT_FALSE(host.hasFunction(engine::HostFunction::GenerateMD5));
    const std::string folder = host.createDownloadDir("tmpdir4");
    EXPECT_EQ(folder, temp.file("dl/tmpdir4"));
    EXPECT_TRUE(std::filesystem::is_directory(folder));
    EXPECT_TRUE(host.deleteDownloadDir("tmpdir4"));
    EXPECT_FALSE(std::filesystem::exists(folder));
    // The answer is JSON inside a text value, so it is parsed before plat_id can be compared as a
    // number.
    auto info = host.callStaticMethod("B", "getPhoneInfo", Value::list(), "()Ljava/lang/String;");
    ASSERT_TRUE(info.ok);
    EXPECT_EQ(engine::parseJson(info.value.asText())["plat_id"], Value(5));
    EXPECT_FALSE(host.callStaticMethod("B", "sdkLogOut", Value::list(), "()V").ok);
}

TEST(DesktopHostTest, DeviceInformationComesFromTheMachineWithOverrides) {
    testsupport::TempFolder temp;
    std::ofstream(temp.file("device.json")) << R"({"plat_id": 5, "model": "bench"})";
    Value settings = DesktopHost::readDeviceSettings(temp.file("device.json"));

    // A value takes the type it looks like: true becomes a bool, 4 a number, and abc stays text.
    // An option without an equals sign, or without a name before it, is refused.
    struct Case {
        const char* option;
        bool applied;
    } cases[] = {{"autoLoginDebug=true", true},
                 {"packageInfo=4", true},
                 {"channelId=abc", true},
                 {"novalue", false},
                 {"=5", false}};
    for (const auto& c : cases) {
        EXPECT_EQ(DesktopHost::applyDeviceOverride(settings, c.option), c.applied) << c.option;
    }
    // Built after the overrides, which were written into `settings` itself.
    DesktopHost host(settings);
    Value info = engine::parseJson(host.deviceInfoJson());
    EXPECT_EQ(info["model"].asText(), "bench") << "the file wins over the machine";
    EXPECT_EQ(info["plat_id"], Value(5));
    EXPECT_EQ(info["autoLoginDebug"], Value(true));
    EXPECT_EQ(info["packageInfo"], Value(4));
    EXPECT_EQ(info["channelId"], Value("abc"));

    // Without settings the model depends on the machine, so the test can only ask that there is
    // one.
    EXPECT_FALSE(engine::parseJson(DesktopHost().deviceInfoJson())["model"].asText().empty());
    EXPECT_TRUE(DesktopHost::readDeviceSettings(temp.file("missing.json")).empty());
}

TEST(DesktopHostTest, MinimisingAndRestoringTheWindowSendTheGameToTheBackgroundAndBack) {
    DesktopHost host;
    auto game = engine::make<Game>();
    host.setNativeHandler(NativeEvent::EnterBackground,
                          engine::Callback::of<&Game::onBackground>(game.get()));
    host.setNativeHandler(NativeEvent::EnterForeground,
                          engine::Callback::of<&Game::onForeground>(game.get()));
    // The window is not minimised yet, so this restore must send nothing, and neither may the
    // second minimise in a row: four calls leave two events.
    host.onWindowRestored();
    host.onWindowMinimised();
    host.onWindowMinimised();
    host.onWindowRestored();
    EXPECT_EQ(game->heard, (std::vector<std::string>{"background", "foreground"}));
    // Released only after the last window event, since the handlers were made from its raw
    // pointer.
    game = nullptr;
    engine::Graveyard::sweep();
}

}  // namespace
