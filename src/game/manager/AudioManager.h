#pragma once
// Music and sound effects through the engine's audio, under the player's two
// switches. The tune that should be playing is remembered even while music
// is off, so switching music on again starts it when nothing plays. The same
// unit takes the host's background and foreground events (the return moves
// the heartbeat mark so a long absence counts as a lost connection) and the
// native voice recorder's finished recordings.
#include <string>

#include "engine/audio/AudioEngine.h"
#include "engine/core/Callback.h"
#include "engine/core/Clock.h"
#include "engine/core/Ref.h"
#include "engine/host/Host.h"
#include "game/const/GameConfig.h"

namespace game {

class AudioManager {
public:
    // A return after more than this many seconds away moves the heartbeat mark back.
    static constexpr int64_t LONG_ABSENCE_SECONDS = 60;
    static constexpr int64_t HEARTBEAT_SHIFT_SECONDS = 180;

    AudioManager(engine::AudioEngine& audio, GameConfig& config, const engine::Clock& clock);
    ~AudioManager();
    AudioManager(const AudioManager&) = delete;
    AudioManager& operator=(const AudioManager&) = delete;

    // Nothing for the remembered tune unless forced; an empty name is "scene".
    void playMusic(const std::string& name = "", const std::string& extension = "mp3", bool force = false);
    void playSceneMusic() { playMusic("BGM_city"); }
    void playWorldMusic() { playMusic("BGM_dungeon"); }
    void playDungeonMusic() { playMusic("battle_fb01"); }
    // Restarts the remembered tune, if any.
    void resumePlayMusic();
    // Restarts the remembered tune when the engine plays no music.
    void isMusicPlaying();
    void musicEnable(bool on);
    bool getMusicEnable() const { return _musicEnable; }
    void effectEnable(bool on) { _effectEnable = on; }
    bool getEffectEnable() const { return _effectEnable; }
    void playEffect(const std::string& name, const std::string& extension = "mp3");
    void playButtonEffect() { playEffect("Button"); }
    const std::string& musicName() const { return _musicName; }

    void setRecorderEndCallback(engine::Callback callback) { _recorderCompleteCallback = std::move(callback); }

    // The host's events reach the three handlers below.
    void installNativeHooks(engine::Host& host);
    void applicationDidEnterBackground();
    void applicationWillEnterForeground();
    void recorderComplete(const engine::Value& recording);

private:
    engine::AudioEngine& _audio;
    GameConfig& _config;
    const engine::Clock& _clock;
    bool _musicEnable = false;
    bool _effectEnable = false;
    std::string _musicName;
    engine::Callback _recorderCompleteCallback;
    engine::RefPtr<engine::Ref> _life;  // owner of the native hooks
};

}  // namespace game
