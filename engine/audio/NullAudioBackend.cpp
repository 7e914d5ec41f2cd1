/*
 * Stands in for a sound library by appending a text line to _calls for each play, stop, pause,
 * resume, preload or volume request, and by tracking whether music is on or paused. Nothing ends
 * by itself: finish() has to be called to run the hook, and stopMusic and stopAllEffects do not
 * report a finish either.
 */
#include "engine/audio/NullAudioBackend.h"

#include <cstdio>

namespace engine {

namespace {

std::string volumeText(double v) {
    char buf[32];
    std::snprintf(buf, sizeof buf, "%.2f", v);
    return buf;
}

}  // namespace

bool NullAudioBackend::open(std::string* why) {
    if (_openFails) {
        *why = "no audio device";
        return false;
    }
    return true;
}

void NullAudioBackend::setFinishedHook(FinishedHook hook) {
    std::lock_guard lock(_mutex);
    _hook = std::move(hook);
}

void NullAudioBackend::record(std::string line) {
    std::lock_guard lock(_mutex);
    _calls.push_back(std::move(line));
}

bool NullAudioBackend::playMusic(const std::string& path, bool loop, std::string*) {
    record("playMusic " + path + (loop ? " loop" : " once"));
    _musicOn = true;
    _musicPaused = false;
    return true;
}

void NullAudioBackend::stopMusic() {
    record("stopMusic");
    _musicOn = false;
    _musicPaused = false;
}

void NullAudioBackend::pauseMusic() {
    record("pauseMusic");
    // Pausing with no music on leaves the flag false; with music on it becomes true.
    _musicPaused = _musicOn.load();
}

void NullAudioBackend::resumeMusic() {
    record("resumeMusic");
    _musicPaused = false;
}

void NullAudioBackend::setMusicVolume(double volume) {
    record("setMusicVolume " + volumeText(volume));
}

bool NullAudioBackend::preloadEffect(const std::string& path, std::string*) {
    record("preloadEffect " + path);
    return true;
}

int NullAudioBackend::playEffect(const std::string& path, bool loop, std::string*) {
    record("playEffect " + path + (loop ? " loop" : " once"));
    // Channels count up from 0 and are not reused, so two effects in a run do not share a number.
    return _nextChannel++;
}

void NullAudioBackend::stopAllEffects() { record("stopAllEffects"); }

void NullAudioBackend::setEffectsVolume(double volume) {
    record("setEffectsVolume " + volumeText(volume));
}

void NullAudioBackend::finish(int channel) {
    FinishedHook hook;
    {
        // The hook is copied under the lock and called after it is released, since a hook that
        // leads back into record() or setFinishedHook() would otherwise block on the same mutex.
        std::lock_guard lock(_mutex);
        hook = _hook;
    }
    if (channel == MUSIC) _musicOn = false;
    if (hook) hook(channel);
}

std::vector<std::string> NullAudioBackend::calls() const {
    std::lock_guard lock(_mutex);
    return _calls;
}

void NullAudioBackend::clearCalls() {
    std::lock_guard lock(_mutex);
    _calls.clear();
}

}  // namespace engine
