/*
 * Checks what a newly built services context has set up: its files under the writable folder, the
 * log level, the server time, the design data and the random generator. The host and the files are
 * prepared before makeServices(), since the context is built from them; the random test builds
 * contexts of its own.
 */
#include "game/manager/Services.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <vector>

#include "ServicesFixture.h"
#include "support/TestPaths.h"

namespace {

class ServicesTest : public frameworktest::ServicesFixture {};

TEST_F(ServicesTest, APhoneContextIsBuiltInTheFrameworksOrder) {
    host.setPlatform(engine::Platform::Ios);
    files.setSearchPaths({testsupport::sourceDir() + "/res"});
    game::Services& s = makeServices();

    EXPECT_EQ(s.appFileUtils().getWritablePath(), temp.path().string() + "/");
    // The date in the name is that of the fixture's pinned clock, so it doesn't depend on the day
    // of the run.
    EXPECT_EQ(s.logger().filePath(), temp.file("gameClient_2026_12_20.log"));
    EXPECT_EQ(s.logger().level(), engine::LogLevel::Error);
    EXPECT_EQ(s.store().path(), temp.file("game.db"));
    EXPECT_TRUE(std::filesystem::exists(temp.file("game.db")));
    // Exact equality holds because the manual clock moves only when told to.
    EXPECT_EQ(s.gameConfig().serverTime, clock.wallSeconds());
    EXPECT_EQ(s.gameConfig().targetPlatform, "ios");
    EXPECT_FALSE(s.configData().getConfigData("ChatFaceConfig").empty())
        << "design data through the search path, before any game exists";
}

TEST_F(ServicesTest, TheDevelopmentPlatformKeepsDebug) {
    game::Services& s = makeServices();
    EXPECT_EQ(s.logger().level(), engine::LogLevel::Debug);
}

TEST_F(ServicesTest, TheRandomGeneratorRepeatsForASeedAndFollowsTheClockWithout) {
    // Builds a new context for each call, so no generator state carries over and two results
    // differ only through the seed or the wall time.
    auto draws = [&](uint32_t seed, double wall) {
        engine::Clock c{engine::Clock::Mode::Manual};
        c.setWallTime(wall);
        game::GameBuildSettings s;
        s.randomSeed = seed;
        game::Services context(c, scheduler, host, files, s);
        std::vector<uint32_t> out;
        for (int i = 0; i < 4; ++i) out.push_back(context.random()());
        return out;
    };
    EXPECT_EQ(draws(7, frameworktest::PINNED_WALL_TIME), draws(7, frameworktest::PINNED_WALL_TIME + 60));
    EXPECT_NE(draws(7, frameworktest::PINNED_WALL_TIME), draws(8, frameworktest::PINNED_WALL_TIME));
    EXPECT_EQ(draws(0, frameworktest::PINNED_WALL_TIME), draws(0, frameworktest::PINNED_WALL_TIME));
    EXPECT_NE(draws(0, frameworktest::PINNED_WALL_TIME), draws(0, frameworktest::PINNED_WALL_TIME + 60)) << "seed 0 follows the clock";
}

}  // namespace
