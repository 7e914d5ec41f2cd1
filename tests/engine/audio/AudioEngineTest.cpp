/*
 * Drives AudioEngine through its public calls and checks both what reaches the backend and what
 * comes back. All tests but the last use a NullAudioBackend, whose recorded call list shows
 * resolved paths, clamped volumes and refusals as plain text; the last one swaps in the SDL
 * backend. Each engine is given the stage's files for lookup and the director's main queue for
 * finish reports, so a report made on another thread waits until the director steps a frame.
 */
#include "engine/audio/AudioEngine.h"

#include <gtest/gtest.h>

#include <thread>

#include "engine/audio/NullAudioBackend.h"
#include "engine/audio/SdlAudioBackend.h"
#include "support/AnimStage.h"
#include "support/LogCapture.h"

namespace engine {
namespace {

using testsupport::AnimStage;

// Members are built in declaration order: stage must come first because audio is built from its
// files and main queue, and backend must exist before audio takes it over. Destruction runs in
// reverse.
class AudioEngineTest : public ::testing::Test {
protected:
    std::string full(const std::string& name) { return stage.files.fullPathForName(name); }

    AnimStage stage;
    // Owned by the unique_ptr handed to audio. The raw pointer is kept to read the recorded calls
    // and to fake finished sounds; it must not be deleted here.
    NullAudioBackend* backend = new NullAudioBackend();
    AudioEngine audio{stage.files, stage.director.getMainQueue(),
                      std::unique_ptr<AudioBackend>(backend)};
    const std::string tone = AudioEngine::soundPath("Button");
};

TEST_F(AudioEngineTest, CallsReachTheBackendWithResolvedFiles) {
    EXPECT_EQ(AudioEngine::current(), &audio);
    ASSERT_TRUE(audio.isAvailable());
    audio.playBackgroundMusic(tone);
    EXPECT_TRUE(audio.isBackgroundMusicPlaying());
    audio.pauseBackgroundMusic();
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
    audio.resumeBackgroundMusic();
    // Above the range, so it is clamped: the backend receives 1.00 and the getter below returns 1.
    audio.setBackgroundMusicVolume(1.5);
    audio.stopBackgroundMusic();
    audio.preloadEffect(tone);
    // Channel numbers start at 0, so 0 means success here; a refused effect gives -1.
    EXPECT_EQ(audio.playEffect(tone), 0);
    audio.setEffectsVolume(0.25);
    audio.stopAllEffects();
    EXPECT_EQ(
        backend->calls(),
        (std::vector<std::string>{"playMusic " + full(tone) + " loop", "pauseMusic", "resumeMusic",
                                  "setMusicVolume 1.00", "stopMusic", "preloadEffect " + full(tone),
                                  "playEffect " + full(tone) + " once", "setEffectsVolume 0.25",
                                  "stopAllEffects"}));
    EXPECT_DOUBLE_EQ(audio.getBackgroundMusicVolume(), 1);
    EXPECT_FALSE(audio.isBackgroundMusicPlaying());
}

TEST_F(AudioEngineTest, AMissingFileLogsOneLineAndPlaysNothing) {
    testsupport::LogCapture log;
    audio.playBackgroundMusic(AudioEngine::soundPath("BGM_none"));
    // Button exists as mp3, the default extension, but not as wav, and the lookup does not fall
    // back from one to the other.
    EXPECT_EQ(audio.playEffect(AudioEngine::soundPath("Button", "wav")), -1);
    EXPECT_TRUE(backend->calls().empty());
    EXPECT_EQ(log.texts(),
              (std::vector<std::string>{"audio: sound file not found: sounds/BGM_none.mp3",
                                        "audio: sound file not found: sounds/Button.wav"}));
}

TEST_F(AudioEngineTest, FinishReportsFromTheAudioThreadArriveOnTheMainQueue) {
    std::vector<std::string> finished;
    audio.setMusicFinishedCallback(Callback::lambda([&] { finished.push_back("music"); }));
    int channel =
        audio.playEffect(tone, false, Callback::lambda([&] { finished.push_back("effect"); }));
    std::thread worker([&] {
        backend->finish(channel);
        backend->finish(AudioBackend::MUSIC);
        backend->finish(channel);  // a channel whose callback already ran calls nothing
    });
    // Joining first means both reports have been made by the next check, so an empty list shows
    // they were queued and not merely late.
    worker.join();
    EXPECT_TRUE(finished.empty()) << "nothing runs on the audio thread";
    // One frame runs both queued callbacks, in the order they were reported.
    stage.director.stepFrame(0.016);
    EXPECT_EQ(finished, (std::vector<std::string>{"effect", "music"}));
}

TEST_F(AudioEngineTest, NoDeviceMeansSoundOff) {
    testsupport::LogCapture log;
    // Built with true, the null backend behaves like a machine without an audio device.
    auto* silent = new NullAudioBackend(true);
    AudioEngine off(stage.files, stage.director.getMainQueue(),
                    std::unique_ptr<AudioBackend>(silent));
    EXPECT_FALSE(off.isAvailable());
    off.playBackgroundMusic(tone);
    EXPECT_EQ(off.playEffect(tone), -1);
    EXPECT_TRUE(silent->calls().empty());
    EXPECT_EQ(log.texts(), std::vector<std::string>{"audio off: no audio device"});
}

// SDL_mixer on SDL's dummy driver (the test environment sets it).
TEST_F(AudioEngineTest, SdlMixerPlaysAGeneratedSoundAndRefusesACorruptFile) {
    AudioEngine sdl(stage.files, stage.director.getMainQueue(),
                    std::make_unique<SdlAudioBackend>());
    ASSERT_TRUE(sdl.isAvailable());
    const std::string music = AudioEngine::soundPath("BGM_city");
    sdl.playBackgroundMusic(music);
    EXPECT_TRUE(sdl.isBackgroundMusicPlaying());
    sdl.pauseBackgroundMusic();
    EXPECT_FALSE(sdl.isBackgroundMusicPlaying());
    sdl.resumeBackgroundMusic();
    EXPECT_TRUE(sdl.isBackgroundMusicPlaying());
    sdl.stopBackgroundMusic();
    EXPECT_FALSE(sdl.isBackgroundMusicPlaying());
    EXPECT_GE(sdl.playEffect(tone), 0);
    sdl.stopAllEffects();

    // Capturing starts after the good sounds have played, so the count below covers the two
    // corrupt attempts, one line for music and one for the effect.
    testsupport::LogCapture log;
    sdl.playBackgroundMusic(AudioEngine::soundPath("corrupt"));
    EXPECT_EQ(sdl.playEffect(AudioEngine::soundPath("corrupt")), -1);
    EXPECT_FALSE(sdl.isBackgroundMusicPlaying());
    EXPECT_EQ(log.count("audio: cannot play sounds/corrupt.mp3"), 2u);
}

}  // namespace
}  // namespace engine
