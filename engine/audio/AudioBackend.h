#pragma once
// What the audio engine asks of a sound library. Paths are resolved files.
// The finished hook may be called on any thread (SDL_mixer calls it on its
// audio thread); the engine posts what it does to the main-thread queue.
#include <functional>
#include <string>

namespace engine {

class AudioBackend {
public:
    static constexpr int MUSIC = -1;  // the channel the finished hook reports for music
    using FinishedHook = std::function<void(int channel)>;

    virtual ~AudioBackend() = default;
    // False, with the reason, when no sound can be played (no device).
    virtual bool open(std::string* why) = 0;
    virtual void setFinishedHook(FinishedHook hook) = 0;

    virtual bool playMusic(const std::string& path, bool loop, std::string* why) = 0;
    virtual void stopMusic() = 0;
    virtual void pauseMusic() = 0;
    virtual void resumeMusic() = 0;
    virtual bool isMusicPlaying() const = 0;
    virtual void setMusicVolume(double volume) = 0;  // 0..1

    virtual bool preloadEffect(const std::string& path, std::string* why) = 0;
    // The channel it plays on, or -1 with the reason.
    virtual int playEffect(const std::string& path, bool loop, std::string* why) = 0;
    virtual void stopAllEffects() = 0;
    virtual void setEffectsVolume(double volume) = 0;  // 0..1
};

}  // namespace engine
