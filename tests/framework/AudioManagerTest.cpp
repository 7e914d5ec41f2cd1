// The audio service over a recording backend and the generated sounds.
#include "game/manager/AudioManager.h"

#include <gtest/gtest.h>

#include "engine/audio/NullAudioBackend.h"
#include "engine/core/MainQueue.h"
#include "engine/io/FileUtils.h"
#include "support/LogCapture.h"
#include "support/RecordingHost.h"
#include "support/TestPaths.h"

namespace {

class AudioManagerTest : public ::testing::Test {
protected:
    // Sounds are found through the search path, and the clock moves only when a test advances it.
    // The heartbeat mark starts at the current time.
    AudioManagerTest() {
        files.addSearchPath(testsupport::binaryDir() + "/generated-res");
        clock.setWallTime(1'800'000'000);
        config.lastHeartbeatTime = clock.wallSeconds();
    }
    // Hands over the record and empties it, so each check sees only what happened since the last
    // one.
    std::vector<std::string> calls() {
        auto c = backend->calls();
        backend->clearCalls();
        return c;
    }
    static std::string music(const std::string& name) {
        return "playMusic " + testsupport::binaryDir() + "/generated-res/sounds/" + name +
               ".mp3 loop";
    }

    engine::FileUtils files;
    engine::MainQueue mainQueue;
    // The audio engine owns the backend through the unique_ptr below; this pointer is only for
    // looking in. It must stay declared before audio, whose initializer reads it.
    engine::NullAudioBackend* backend = new engine::NullAudioBackend();
    engine::AudioEngine audio{files, mainQueue, std::unique_ptr<engine::AudioBackend>(backend)};
    engine::Clock clock{engine::Clock::Mode::Manual};
    game::GameConfig config{0, "desktop"};
    // Declared after the audio engine, config and clock it is built on, so it is destroyed before
    // them.
    game::AudioManager manager{audio, config, clock};
    testsupport::LogCapture log;
};

TEST_F(AudioManagerTest, MusicSwitchedOnStartsTheTuneRememberedWhileOff) {
    // Drops whatever was recorded during construction.
    calls();
    manager.playSceneMusic();
    EXPECT_TRUE(calls().empty());
    EXPECT_EQ(manager.musicName(), "BGM_city");

    // Resume comes first, then the tune that was asked for while music was off.
    manager.musicEnable(true);
    EXPECT_EQ(calls(), (std::vector<std::string>{"resumeMusic", music("BGM_city")}));

    manager.playSceneMusic();  // already the tune: nothing, even unforced
    EXPECT_TRUE(calls().empty());
    // The last argument forces a restart of a tune that is already playing.
    manager.playMusic("BGM_city", "mp3", true);
    EXPECT_EQ(calls(), (std::vector<std::string>{music("BGM_city")}));

    manager.musicEnable(false);
    EXPECT_EQ(calls(), (std::vector<std::string>{"pauseMusic"}));
    manager.musicEnable(true);  // paused music resumes; nothing restarts it
    EXPECT_EQ(calls(), (std::vector<std::string>{"resumeMusic"}));
}

TEST_F(AudioManagerTest, TheRememberedTuneIsNotReplayedWhileMusicIsOff) {
    manager.playDungeonMusic();
    manager.playDungeonMusic();
    manager.musicEnable(true);
    manager.playWorldMusic();
    // Two requests while off leave a single start. The tunes are battle_fb01 for the dungeon and
    // BGM_dungeon for the world.
    EXPECT_EQ(calls(), (std::vector<std::string>{"resumeMusic", music("battle_fb01"), music("BGM_dungeon")}));
}

TEST_F(AudioManagerTest, EffectsPlayOnlyWhileSwitchedOn) {
    calls();
    manager.playButtonEffect();
    manager.playEffect("yx_item");
    EXPECT_TRUE(calls().empty());
    // Effects asked for while off are dropped, not remembered as music is: only the later click is
    // played.
    manager.effectEnable(true);
    manager.playButtonEffect();
    EXPECT_EQ(calls(), (std::vector<std::string>{"playEffect " + testsupport::binaryDir() +
                                                 "/generated-res/sounds/Button.mp3 once"}));
}

TEST_F(AudioManagerTest, AReturnAfterALongAbsenceMovesTheHeartbeatMarkBack) {
    struct Case {
        const char* name;
        bool wentToBackground;
        double away;
        // Used only when the mark is not renewed.
        int64_t markShift;  // from the mark before; "now" when renewed
        bool renewed;
    };
    // More than 60 s away moves the old mark back by 180, so 1,800,000,000 becomes 1,799,999,820;
    // exactly 60 s still renews it to the present. Without a background time the absence is
    // counted from the heartbeat mark.
    const Case cases[] = {
        {"61 s in the background", true, 61, -180, false},
        {"60 s in the background", true, 60, 0, true},
        {"no background, 61 s since the mark", false, 61, -180, false},
        {"no background, 30 s since the mark", false, 30, 0, true},
    };
    for (const Case& c : cases) {
        config.lastHeartbeatTime = clock.wallSeconds();
        // Clears the background time, so the last two cases really have none to measure from.
        config.enterBackgroundTime.reset();
        const int64_t mark = config.lastHeartbeatTime;
        if (c.wentToBackground) manager.applicationDidEnterBackground();
        clock.advance(c.away);
        manager.applicationWillEnterForeground();
        EXPECT_EQ(config.lastHeartbeatTime, c.renewed ? clock.wallSeconds() : mark + c.markShift) << c.name;
        EXPECT_FALSE(config.enterBackgroundTime) << c.name;
    }
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "====回到后台=====:"));
    EXPECT_TRUE(log.contains(engine::LogLevel::Error, "====从后台回来了===:"));
}

TEST_F(AudioManagerTest, HostEventsReachTheHooks) {
    testsupport::RecordingHost host{engine::Platform::Android};
    manager.installNativeHooks(host);
    engine::Value received;
    manager.setRecorderEndCallback(engine::Callback::lambda([&](const engine::Value& v) { received = v; }));
    // Injected events stand in for the native side and must reach the same hooks as direct calls.
    host.inject(engine::NativeEvent::EnterBackground);
    EXPECT_EQ(config.enterBackgroundTime, clock.wallSeconds());
    host.inject(engine::NativeEvent::VoiceRecordFinished, engine::Value("voice.amr"));
    EXPECT_EQ(received.asText(), "voice.amr");
}

}  // namespace
