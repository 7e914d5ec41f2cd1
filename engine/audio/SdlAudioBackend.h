#pragma once
// The SDL2_mixer backend. Music streams from its file; effects are decoded
// once and kept. SDL_mixer reports finished sounds on its audio thread.
#include <map>
#include <memory>
#include <string>

#include "engine/audio/AudioBackend.h"

namespace engine {

class SdlAudioBackend : public AudioBackend {
public:
    SdlAudioBackend();
    ~SdlAudioBackend() override;
    SdlAudioBackend(const SdlAudioBackend&) = delete;
    SdlAudioBackend& operator=(const SdlAudioBackend&) = delete;

    bool open(std::string* why) override;
    void setFinishedHook(FinishedHook hook) override;
    bool playMusic(const std::string& path, bool loop, std::string* why) override;
    void stopMusic() override;
    void pauseMusic() override;
    void resumeMusic() override;
    bool isMusicPlaying() const override;
    void setMusicVolume(double volume) override;
    bool preloadEffect(const std::string& path, std::string* why) override;
    int playEffect(const std::string& path, bool loop, std::string* why) override;
    void stopAllEffects() override;
    void setEffectsVolume(double volume) override;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
