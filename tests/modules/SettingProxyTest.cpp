// The device-wide sound switches and the server settings request.
#include <gtest/gtest.h>

#include "PlayerDataFixture.h"
#include "game/proxy/GameProxyRegistry.h"
#include "game/proxy/SettingProxy.h"
#include "shell/ShellFixture.h"
#include "support/LogCapture.h"

namespace {

using engine::Value;
using game::SettingProxy;

class SettingProxyTest : public shelltest::ShellFixture {
protected:
    SettingProxyTest() {
        setup.proxies["Setting"] = [] { return engine::make<SettingProxy>(); };
    }

    SettingProxy& setting() { return dynamic_cast<SettingProxy&>(*game->getProxy("Setting")); }
    // A new run of the client on the same device. The old services go
    // first: their logger hands the log sink back to the one before it.
    void restart() {
        game->finalize();
        game = nullptr;
        engine::Graveyard::sweep();
        services.reset();
        makeGame();
    }
};

TEST_F(SettingProxyTest, StoredSwitchesApplyFromTheStartAndOutliveLogout) {
    makeGame();
    EXPECT_TRUE(game->audioManager().getMusicEnable()) << "nothing stored means on";
    EXPECT_TRUE(game->audioManager().getEffectEnable());
    EXPECT_EQ(
        setting().getSettingDataByType(1).toJson(),
        R"([{"id":1,"key":"BackGroundMusic","name":1412,"isGloble":true,"type":1,"status":1},)"
        R"({"id":2,"key":"keySoundEffect","name":1413,"isGloble":true,"type":1,"status":1}])");
    EXPECT_TRUE(setting().getSettingDataByType(2).empty());

    services->localDB().setValueForKey("BackGroundMusic", "0", true);
    restart();
    EXPECT_FALSE(game->audioManager().getMusicEnable());
    EXPECT_TRUE(game->audioManager().getEffectEnable());
    EXPECT_EQ(setting().getSettingDataByType(1)[0]["status"], Value(0));

    // The settings screen stores the flipped switch, then has it applied.
    services->localDB().setValueForKey("keySoundEffect", "0", true);
    setting().onSwitchSettingByKey("keySoundEffect");
    EXPECT_FALSE(game->audioManager().getEffectEnable());
    game->gameLogout();
    EXPECT_FALSE(setting().getLocalStatusByKey("BackGroundMusic"));
    EXPECT_FALSE(setting().getLocalStatusByKey("keySoundEffect"));
}

class SettingRequestTest : public modulestest::PlayerDataFixture {
protected:
    SettingProxy& setting = add(engine::make<SettingProxy>());
};

TEST_F(SettingRequestTest, OnlyTheFourServerSettingsAreSent) {
    testsupport::LogCapture log;
    for (int64_t n : {0, 1, 4, 5}) setting.onTriggerNet20300Req(n);
    EXPECT_EQ(sentCommands(), (std::vector<int64_t>{20300, 20300}));
    EXPECT_EQ(game.channel.sent[0]["obj"].toJson(), R"({"remainlist":[1]})");
    EXPECT_EQ(log.count("onTriggerNet20300Req data error !!~~~"), 2u);
}

}  // namespace
