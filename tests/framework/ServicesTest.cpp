#include "game/manager/Services.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "ServicesFixture.h"

namespace {

class ServicesTest : public frameworktest::ServicesFixture {};

TEST_F(ServicesTest, APhoneContextIsBuiltInTheFrameworksOrder) {
    host.setPlatform(engine::Platform::Ios);
    files.setSearchPaths({std::string(GC_SOURCE_DIR) + "/res"});
    game::Services& s = makeServices();

    EXPECT_EQ(s.appFileUtils().getWritablePath(), temp.path().string() + "/");
    EXPECT_EQ(s.logger().filePath(), temp.file("gameClient_2026_12_20.log"));
    EXPECT_EQ(s.logger().level(), engine::LogLevel::Error);
    EXPECT_EQ(s.store().path(), temp.file("game.db"));
    EXPECT_TRUE(std::filesystem::exists(temp.file("game.db")));
    EXPECT_EQ(s.gameConfig().serverTime, clock.wallSeconds());
    EXPECT_EQ(s.gameConfig().targetPlatform, "ios");
    EXPECT_FALSE(s.configData().getConfigData("ChatFaceConfig").empty())
        << "design data through the search path, before any game exists";
}

TEST_F(ServicesTest, TheDevelopmentPlatformKeepsDebug) {
    game::Services& s = makeServices();
    EXPECT_EQ(s.logger().level(), engine::LogLevel::Debug);
}

}  // namespace
