/*
 * Keeps the wanted tune apart from what the engine plays, so the music switch can go off and on
 * without losing it. Starts and restarts of music go through playMusic. The host's background and
 * foreground events share `enterBackgroundTime` and `lastHeartbeatTime` in the settings, through
 * which the length of an absence is judged.
 */
#include "game/manager/AudioManager.h"

#include "framework/log/Logger.h"
#include "game/manager/ServiceLife.h"

namespace game {

AudioManager::AudioManager(engine::AudioEngine& audio, GameConfig& config, const engine::Clock& clock)
    : _audio(audio), _config(config), _clock(clock), _life(new ServiceLife("AudioManager")) {}

AudioManager::~AudioManager() = default;

void AudioManager::playMusic(const std::string& name, const std::string& extension, bool force) {
    const std::string tune = name.empty() ? "scene" : name;
    if (tune == _musicName && !force) return;
    // Stored before the switch is tested, so a tune asked for while music is off is the one that
    // starts later.
    _musicName = tune;
    if (!_musicEnable) return;
    _audio.playBackgroundMusic(engine::AudioEngine::soundPath(tune, extension), true);
}

void AudioManager::resumePlayMusic() {
    // Forced, since the remembered name equals itself and would otherwise return early.
    if (!_musicName.empty()) playMusic(_musicName, "mp3", true);
}

void AudioManager::isMusicPlaying() {
    if (!_audio.isBackgroundMusicPlaying()) resumePlayMusic();
}

void AudioManager::musicEnable(bool on) {
    _musicEnable = on;
    if (on) {
        _audio.resumeBackgroundMusic();
        // Runs after the resume: a paused tune carries on, and a restart happens just when the
        // engine still reports no music.
        isMusicPlaying();
    } else {
        _audio.pauseBackgroundMusic();
    }
}

void AudioManager::playEffect(const std::string& name, const std::string& extension) {
    if (_effectEnable) _audio.playEffect(engine::AudioEngine::soundPath(name, extension));
}

void AudioManager::installNativeHooks(engine::Host& host) {
    // The handlers capture `this`, so they are bound to `_life`, which this object holds.
    host.setNativeHandler(engine::NativeEvent::EnterBackground,
                          engine::Callback::bind(_life.get(), [this] { applicationDidEnterBackground(); }));
    host.setNativeHandler(engine::NativeEvent::EnterForeground,
                          engine::Callback::bind(_life.get(), [this] { applicationWillEnterForeground(); }));
    host.setNativeHandler(engine::NativeEvent::VoiceRecordFinished,
                          engine::Callback::bind(_life.get(), [this](const engine::Value& v) { recorderComplete(v); }));
}

void AudioManager::applicationDidEnterBackground() {
    const int64_t now = _clock.wallSeconds();
    framework::logger::error("====回到后台=====:%d=====", now);
    _config.enterBackgroundTime = now;
}

void AudioManager::applicationWillEnterForeground() {
    if (_musicEnable) _audio.resumeBackgroundMusic();
    const int64_t now = _clock.wallSeconds();
    framework::logger::error("====从后台回来了===:%d========", now);
    // Without a recorded departure the last heartbeat stands in. Left at 1000 and back at 1060 is
    // 60, not over the limit, so the mark becomes 1060; back at 1061 moves the old mark 180
    // seconds further into the past.
    const bool longAway = _config.enterBackgroundTime
                              ? now - *_config.enterBackgroundTime > LONG_ABSENCE_SECONDS
                              : now - _config.lastHeartbeatTime > LONG_ABSENCE_SECONDS;
    if (longAway) {
        _config.lastHeartbeatTime -= HEARTBEAT_SHIFT_SECONDS;
    } else {
        _config.lastHeartbeatTime = now;
    }
    // Cleared so that a later return without its own departure does not measure from this one.
    _config.enterBackgroundTime.reset();
}

void AudioManager::recorderComplete(const engine::Value& recording) {
    if (_recorderCompleteCallback) _recorderCompleteCallback(recording);
}

}  // namespace game
