/*
 * Plays music and effects through SDL_mixer, with the device opened by open() and taken down by
 * the destructor. Impl owns one music object and a cache of decoded chunks by path, which
 * playEffect and preloadEffect share. Two plain callbacks pass finished sounds on to g_hook, which
 * g_hookMutex guards because the audio thread reads it.
 */
#include "engine/audio/SdlAudioBackend.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <mutex>

namespace engine {

namespace {

// SDL_mixer's finished callbacks carry no user data, so the open backend's
// hook has to be reachable from a plain function; only one device is open.
std::mutex g_hookMutex;
AudioBackend::FinishedHook g_hook;

// The lock is held while the hook runs, so the hook must not call setFinishedHook, which takes the
// same mutex.
void musicFinished() {
    std::lock_guard lock(g_hookMutex);
    if (g_hook) g_hook(AudioBackend::MUSIC);
}

void channelFinished(int channel) {
    std::lock_guard lock(g_hookMutex);
    if (g_hook) g_hook(channel);
}

// Rounds to the nearest step of MIX_MAX_VOLUME, which is 128: 0.7 gives 89.6 + 0.5, cut to 90.
int mixVolume(double v) {
    return static_cast<int>((v < 0 ? 0 : v > 1 ? 1 : v) * MIX_MAX_VOLUME + 0.5);
}

constexpr int CHANNELS = 16;

}  // namespace

struct SdlAudioBackend::Impl {
    bool open = false;
    Mix_Music* music = nullptr;
    std::map<std::string, Mix_Chunk*> chunks;
    int effectsVolume = MIX_MAX_VOLUME;

    Mix_Chunk* chunk(const std::string& path, std::string* why) {
        auto it = chunks.find(path);
        if (it != chunks.end()) return it->second;
        Mix_Chunk* c = Mix_LoadWAV(path.c_str());
        if (!c) {
            *why = Mix_GetError();
            return nullptr;
        }
        // A chunk loaded late takes the current volume here, because setEffectsVolume reaches only
        // the chunks already cached.
        Mix_VolumeChunk(c, effectsVolume);
        chunks.emplace(path, c);
        return c;
    }
};

SdlAudioBackend::SdlAudioBackend() : _impl(std::make_unique<Impl>()) {}

SdlAudioBackend::~SdlAudioBackend() {
    if (!_impl->open) return;
    {
        // Released before the Mix_ calls below: they can wait for the mixer's own lock, which the
        // audio thread may hold while it waits for this one.
        std::lock_guard lock(g_hookMutex);
        g_hook = nullptr;
    }
    Mix_HookMusicFinished(nullptr);
    Mix_ChannelFinished(nullptr);
    Mix_HaltChannel(-1);
    Mix_HaltMusic();
    if (_impl->music) Mix_FreeMusic(_impl->music);
    for (auto& [path, c] : _impl->chunks) Mix_FreeChunk(c);
    Mix_CloseAudio();
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

bool SdlAudioBackend::open(std::string* why) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
        *why = SDL_GetError();
        return false;
    }
    Mix_Init(MIX_INIT_MP3);
    if (Mix_OpenAudio(44100, MIX_DEFAULT_FORMAT, 2, 1024) != 0) {
        *why = Mix_GetError();
        Mix_Quit();
        SDL_QuitSubSystem(SDL_INIT_AUDIO);
        return false;
    }
    Mix_AllocateChannels(CHANNELS);
    Mix_HookMusicFinished(&musicFinished);
    Mix_ChannelFinished(&channelFinished);
    _impl->open = true;
    return true;
}

void SdlAudioBackend::setFinishedHook(FinishedHook hook) {
    std::lock_guard lock(g_hookMutex);
    g_hook = std::move(hook);
}

bool SdlAudioBackend::playMusic(const std::string& path, bool loop, std::string* why) {
    // Loading comes first, so a file that fails to load leaves the current tune playing.
    Mix_Music* next = Mix_LoadMUS(path.c_str());
    if (!next) {
        *why = Mix_GetError();
        return false;
    }
    Mix_HaltMusic();
    if (_impl->music) Mix_FreeMusic(_impl->music);
    _impl->music = next;
    // Mix_PlayMusic counts plays, so once is 1; Mix_PlayChannel in playEffect counts repeats, so
    // once is 0 there.
    if (Mix_PlayMusic(next, loop ? -1 : 1) != 0) {
        *why = Mix_GetError();
        return false;
    }
    return true;
}

void SdlAudioBackend::stopMusic() { Mix_HaltMusic(); }
void SdlAudioBackend::pauseMusic() { Mix_PauseMusic(); }
void SdlAudioBackend::resumeMusic() { Mix_ResumeMusic(); }
bool SdlAudioBackend::isMusicPlaying() const { return Mix_PlayingMusic() && !Mix_PausedMusic(); }
void SdlAudioBackend::setMusicVolume(double volume) { Mix_VolumeMusic(mixVolume(volume)); }

bool SdlAudioBackend::preloadEffect(const std::string& path, std::string* why) {
    return _impl->chunk(path, why) != nullptr;
}

int SdlAudioBackend::playEffect(const std::string& path, bool loop, std::string* why) {
    Mix_Chunk* c = _impl->chunk(path, why);
    if (!c) return -1;
    // The first -1 asks for a free channel; with all 16 busy the call fails and the reason goes
    // into why.
    int channel = Mix_PlayChannel(-1, c, loop ? -1 : 0);
    if (channel < 0) *why = Mix_GetError();
    return channel;
}

void SdlAudioBackend::stopAllEffects() { Mix_HaltChannel(-1); }

void SdlAudioBackend::setEffectsVolume(double volume) {
    _impl->effectsVolume = mixVolume(volume);
    for (auto& [path, c] : _impl->chunks) Mix_VolumeChunk(c, _impl->effectsVolume);
}

}  // namespace engine
