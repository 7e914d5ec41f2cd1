#pragma once
// Background music and sound effects. Names are files found through the
// search path ("sounds/<name>.mp3"). A file that is missing or cannot be
// decoded logs one line and plays nothing; a backend that cannot open a
// device turns sound off (one line), and every call is then a no-op.
// Finish callbacks are delivered through the main-thread queue.
//
// The client (or a test) makes one next to its director; the one made last
// and not yet destroyed in the director's context is AudioEngine::current().
#include <map>
#include <memory>
#include <string>

#include "engine/core/EngineContext.h"
#include "engine/audio/AudioBackend.h"
#include "engine/core/Callback.h"

namespace engine {

class FileUtils;
class MainQueue;

class AudioEngine {
public:
    AudioEngine(const FileUtils& files, MainQueue& mainQueue,
                std::unique_ptr<AudioBackend> backend);
    ~AudioEngine();
    AudioEngine(const AudioEngine&) = delete;
    AudioEngine& operator=(const AudioEngine&) = delete;

    static AudioEngine* current();
    // "sounds/<name>.<extension>".
    static std::string soundPath(const std::string& name, const std::string& extension = "mp3");

    // False when sound is off because no device could be opened.
    bool isAvailable() const { return _available; }
    AudioBackend& backend() { return *_backend; }

    void playBackgroundMusic(const std::string& file, bool loop = true);
    void stopBackgroundMusic();
    void pauseBackgroundMusic();
    void resumeBackgroundMusic();
    bool isBackgroundMusicPlaying() const;
    void setBackgroundMusicVolume(double volume);  // 0..1
    double getBackgroundMusicVolume() const { return _musicVolume; }
    // Called on the main thread when a tune ends or is stopped.
    void setMusicFinishedCallback(Callback callback) { _musicFinished = std::move(callback); }

    // The channel of the effect, or -1 when nothing plays. `onFinished` runs
    // on the main thread when it ends or is stopped.
    int playEffect(const std::string& file, bool loop = false, Callback onFinished = {});
    void stopAllEffects();
    void preloadEffect(const std::string& file);
    void setEffectsVolume(double volume);  // 0..1
    double getEffectsVolume() const { return _effectsVolume; }

private:
    // The resolved path, or "" (logged) when the file is missing.
    std::string resolve(const std::string& file) const;
    void finished(int channel);

    const FileUtils& _files;
    MainQueue& _mainQueue;
    std::unique_ptr<AudioBackend> _backend;
    bool _available = false;
    double _musicVolume = 1;
    double _effectsVolume = 1;
    Callback _musicFinished;
    std::map<int, Callback> _effectFinished;  // by channel
    std::shared_ptr<AudioEngine*> _self;      // queued completions check it before touching this
    ContextMember<AudioEngine> _member{this};
};

}  // namespace engine
