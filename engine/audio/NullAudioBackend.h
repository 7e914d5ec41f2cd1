#pragma once
// A backend that plays nothing and records what it was asked, one line per
// call ("playMusic <path> loop", "playEffect <path> once", "stopAllEffects"),
// for headless runs and tests. finish() reports a channel as finished, as
// the sound library would from its own thread.
#include <atomic>
#include <mutex>
#include <set>
#include <string>
#include <vector>

#include "engine/audio/AudioBackend.h"

namespace engine {

class NullAudioBackend : public AudioBackend {
public:
    // `openFails`: behave like a machine without a sound device.
    explicit NullAudioBackend(bool openFails = false) : _openFails(openFails) {}

    bool open(std::string* why) override;
    void setFinishedHook(FinishedHook hook) override;
    bool playMusic(const std::string& path, bool loop, std::string* why) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override { return _musicOn && !_musicPaused; }
    void setMusicVolume(double volume) override;
    bool preloadEffect(const std::string& path, std::string* why) override;
    int playEffect(const std::string& path, bool loop, std::string* why) override;
    void stopAllEffects() override;
    void setEffectsVolume(double volume) override;

    // Thread-safe: may be called from any thread, like the real library's hook.
    void finish(int channel);
    std::vector<std::string> calls() const;
    void clearCalls();

private:
    void record(std::string line);

    bool _openFails;
    mutable std::mutex _mutex;
    std::vector<std::string> _calls;
    FinishedHook _hook;
    std::atomic<bool> _musicOn = false;  // finish() may clear it from another thread
    std::atomic<bool> _musicPaused = false;
    int _nextChannel = 0;
};

}  // namespace engine
