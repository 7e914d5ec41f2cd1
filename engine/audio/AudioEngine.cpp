/*
 * Puts file lookup, logging and finish callbacks between its callers and an AudioBackend. A play
 * or preload call resolves its name through FileUtils first and reaches the backend only with a
 * path that was found. Finish reports go the other way: the backend's hook posts a task to the
 * MainQueue, and finished() then runs the callback stored for that channel. When the backend did
 * not open, _available stays false and playback requests stop here.
 */
#include "engine/audio/AudioEngine.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/MainQueue.h"
#include "engine/io/FileUtils.h"

namespace engine {

namespace {

double clampVolume(double v) { return std::clamp(v, 0.0, 1.0); }

}  // namespace

AudioEngine* AudioEngine::current() { return ContextMember<AudioEngine>::current(); }

std::string AudioEngine::soundPath(const std::string& name, const std::string& extension) {
    return "sounds/" + name + "." + extension;
}

AudioEngine::AudioEngine(const FileUtils& files, MainQueue& mainQueue,
                         std::unique_ptr<AudioBackend> backend)
    : _files(files),
      _mainQueue(mainQueue),
      _backend(std::move(backend)),
      _self(std::make_shared<AudioEngine*>(this)) {
    std::string why;
    _available = _backend->open(&why);
    if (!_available) {
        logWarn("audio off: " + why);
        return;
    }
    // The hook may run on another thread, so it captures only a weak handle and the queue pointer,
    // and leaves _effectFinished to the queued task. The queue has to outlive the hook.
    std::weak_ptr<AudioEngine*> self = _self;
    MainQueue* queue = &_mainQueue;
    _backend->setFinishedHook([self, queue](int channel) {
        queue->post(
            [self, channel] {
                if (auto alive = self.lock()) (*alive)->finished(channel);
            },
            "audio-finished");
    });
}

AudioEngine::~AudioEngine() {
    // Clearing the hook stops new posts; dropping _self then makes tasks already queued fail their
    // lock() and do nothing instead of using a destroyed engine.
    _backend->setFinishedHook(nullptr);
    _self.reset();
}

std::string AudioEngine::resolve(const std::string& file) const {
    std::string path = _files.fullPathForName(file);
    if (path.empty()) logError("audio: sound file not found: " + file);
    return path;
}

void AudioEngine::playBackgroundMusic(const std::string& file, bool loop) {
    if (!_available) return;
    std::string path = resolve(file);
    if (path.empty()) return;
    std::string why;
    if (!_backend->playMusic(path, loop, &why)) logError("audio: cannot play " + file + ": " + why);
}

void AudioEngine::stopBackgroundMusic() {
    if (_available) _backend->stopMusic();
}

void AudioEngine::pauseBackgroundMusic() {
    if (_available) _backend->pauseMusic();
}

void AudioEngine::resumeBackgroundMusic() {
    if (_available) _backend->resumeMusic();
}

bool AudioEngine::isBackgroundMusicPlaying() const {
    return _available && _backend->isMusicPlaying();
}

void AudioEngine::setBackgroundMusicVolume(double volume) {
    // The clamped value is kept even with sound off, so the getter still reports it: 1.4 is stored
    // as 1.
    _musicVolume = clampVolume(volume);
    if (_available) _backend->setMusicVolume(_musicVolume);
}

int AudioEngine::playEffect(const std::string& file, bool loop, Callback onFinished) {
    if (!_available) return -1;
    std::string path = resolve(file);
    if (path.empty()) return -1;
    std::string why;
    int channel = _backend->playEffect(path, loop, &why);
    if (channel < 0) {
        logError("audio: cannot play " + file + ": " + why);
        return -1;
    }
    if (onFinished) {
        _effectFinished[channel] = std::move(onFinished);
    } else {
        // Channel numbers can come back, so an effect without a callback removes whatever an
        // earlier effect left under the same number.
        _effectFinished.erase(channel);
    }
    return channel;
}

void AudioEngine::stopAllEffects() {
    if (_available) _backend->stopAllEffects();
}

void AudioEngine::preloadEffect(const std::string& file) {
    if (!_available) return;
    std::string path = resolve(file);
    if (path.empty()) return;
    std::string why;
    if (!_backend->preloadEffect(path, &why)) logError("audio: cannot load " + file + ": " + why);
}

void AudioEngine::setEffectsVolume(double volume) {
    _effectsVolume = clampVolume(volume);
    if (_available) _backend->setEffectsVolume(_effectsVolume);
}

void AudioEngine::finished(int channel) {
    if (channel == AudioBackend::MUSIC) {
        Callback call = _musicFinished;  // it may replace itself
        if (call) call();
        return;
    }
    auto it = _effectFinished.find(channel);
    if (it == _effectFinished.end()) return;
    // The entry goes before the call because cb may start an effect that is given the same
    // channel; erasing afterwards would remove the new callback.
    Callback cb = std::move(it->second);
    _effectFinished.erase(it);
    cb();
}

}  // namespace engine
