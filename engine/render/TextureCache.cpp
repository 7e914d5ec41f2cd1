#include "engine/render/TextureCache.h"

#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <mutex>
#include <set>
#include <thread>
#include <vector>

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"

namespace engine {
namespace {

constexpr std::string_view COMPRESSED_SUFFIX = ".pvr.ccz";

bool endsWith(std::string_view s, std::string_view suffix) {
    return s.size() >= suffix.size() && s.substr(s.size() - suffix.size()) == suffix;
}

std::optional<Image> loadImageFile(const std::string& file, std::string* why) {
    if (endsWith(file, COMPRESSED_SUFFIX)) {
        *why = "compressed textures (.pvr.ccz) are not supported";
        return std::nullopt;
    }
    auto bytes = FileUtils::readPath(file, MAX_IMAGE_FILE_BYTES, why);
    if (!bytes) return std::nullopt;
    return decodeImage(*bytes, why);
}

Image framedBox() {
    constexpr int SIDE = 32;
    Image box(SIDE, SIDE);
    for (int y = 0; y < SIDE; ++y)
        for (int x = 0; x < SIDE; ++x) {
            bool edge = x < 2 || y < 2 || x >= SIDE - 2 || y >= SIDE - 2;
            bool diagonal = x == y || x == SIDE - 1 - y;
            std::uint8_t* p = box.pixel(x, y);
            p[0] = 255;
            p[1] = 0;
            p[2] = 255;
            p[3] = edge || diagonal ? 255 : 64;
        }
    return box;
}

}  // namespace

struct TextureCache::State {
    // Work for the texture thread; what it gives back runs on the main thread.
    using Job = std::function<std::function<void()>()>;
    struct Waiting {
        std::vector<Callback> callbacks;
        TextureOptions options;
    };

    explicit State(MainQueue& q) : mainQueue(q) {}

    MainQueue& mainQueue;
    PathResolver resolver = [](const std::string& name) { return name; };
    std::map<std::string, RefPtr<Texture>> textures;
    std::map<std::string, Waiting> waiting;  // path -> callers of a decode in flight
    std::set<std::string> reported;          // failing paths already logged
    PixelFormat defaultFormat = PixelFormat::RGBA8888;
    bool letsPixelsGoAtLoad = false;
    RefPtr<Texture> placeholder;
    // Shared with the textures' sources, which may outlive the cache.
    std::shared_ptr<std::size_t> mainThreadDecodes = std::make_shared<std::size_t>(0);

    // Worker side.
    std::mutex mutex;
    std::condition_variable wake;
    std::condition_variable idle;
    std::deque<Job> jobs;
    bool busy = false;
    bool stopping = false;
    std::thread worker;

    void report(const std::string& path, const std::string& why) {
        if (reported.insert(path).second) logError("texture \"" + path + "\" not loaded: " + why);
    }

    // `file` is where the image can be read again from, empty for one given in memory.
    RefPtr<Texture> store(const std::string& key, Image image, const TextureOptions& options,
                          const std::string& file = {}) {
        Texture::ImageSource source;
        if (!file.empty())
            source = [file, count = mainThreadDecodes]() {
                ++*count;
                std::string why;
                return loadImageFile(file, &why);
            };
        auto texture =
            Texture::create(std::move(image), options, defaultFormat, key, std::move(source));
        if (letsPixelsGoAtLoad || options.pixelsWhenDrawn) texture->letPixelsGo();
        textures[key] = texture;
        return texture;
    }

    // A decode of `key` has ended: a texture cached meanwhile (loaded now by
    // a caller that could not wait) is kept, and given its pixels back when
    // it had let them go before its first upload.
    void finish(const std::string& key, const std::string& file, std::optional<Image> image,
                const std::string& why) {
        auto it = waiting.find(key);
        if (it == waiting.end()) return;
        Waiting w = std::move(it->second);
        waiting.erase(it);
        RefPtr<Texture> texture;
        if (auto cached = textures.find(key); cached != textures.end()) {
            texture = cached->second;
            if (image && !w.options.pixelsWhenDrawn && !letsPixelsGoAtLoad)
                texture->takePixels(std::move(*image));
        } else if (image) {
            texture = store(key, std::move(*image), w.options, file);
        } else {
            report(key, why);
        }
        for (const Callback& cb : w.callbacks) cb(texture ? Value(texture.get()) : Value());
    }

    void enqueue(Job job, const std::shared_ptr<State>& self) {
        {
            std::lock_guard lock(mutex);
            jobs.push_back(std::move(job));
            if (!worker.joinable())
                worker = std::thread([this, weak = std::weak_ptr<State>(self)] { run(weak); });
        }
        wake.notify_one();
    }

    // Decodes the file of `key` on the worker and finishes it on the main thread.
    void enqueueDecode(const std::string& key, const std::shared_ptr<State>& self,
                       Derive derive = {}) {
        const std::string file = resolver(key);
        std::weak_ptr<State> weakSelf = self;
        enqueue(
            [weakSelf, key, file, derive = std::move(derive)]() -> std::function<void()> {
                auto why = std::make_shared<std::string>();
                auto image = std::make_shared<std::optional<Image>>(loadImageFile(file, why.get()));
                auto derived = std::make_shared<std::vector<std::pair<std::string, Image>>>();
                if (*image && derive) *derived = derive(**image);
                return [weakSelf, key, file, image, why, derived] {
                    auto self = weakSelf.lock();
                    if (!self) return;
                    self->finish(key, file, std::move(*image), *why);
                    self->adoptDerived(key, std::move(*derived));
                };
            },
            self);
    }

    void adoptDerived(const std::string& key, std::vector<std::pair<std::string, Image>> derived) {
        if (derived.empty()) return;
        auto source = textures.find(key);
        TextureOptions options;
        if (source != textures.end()) options.sampling = source->second->sampling();
        for (auto& [name, image] : derived)
            if (!textures.count(name)) store(name, std::move(image), options);
    }

    void run(std::weak_ptr<State> weakSelf) {
        for (;;) {
            Job job;
            {
                std::unique_lock lock(mutex);
                wake.wait(lock, [&] { return stopping || !jobs.empty(); });
                if (stopping) return;
                job = std::move(jobs.front());
                jobs.pop_front();
                busy = true;
            }
            std::function<void()> done = job();
            if (done && weakSelf.lock()) mainQueue.post(std::move(done), "texture-async");
            {
                std::lock_guard lock(mutex);
                busy = false;
            }
            idle.notify_all();
        }
    }
};

TextureCache::TextureCache(MainQueue& mainQueue) : _state(std::make_shared<State>(mainQueue)) {}

TextureCache::~TextureCache() {
    {
        std::lock_guard lock(_state->mutex);
        _state->stopping = true;
    }
    _state->wake.notify_all();
    if (_state->worker.joinable()) _state->worker.join();
}

void TextureCache::setPathResolver(PathResolver resolver) {
    _state->resolver = std::move(resolver);
}

std::string TextureCache::resolvePath(const std::string& name) const {
    return _state->resolver(name);
}

RefPtr<Texture> TextureCache::addImage(const std::string& path, const TextureOptions& options) {
    if (auto found = getTextureForKey(path)) return found;
    std::string why;
    const std::string file = _state->resolver(path);
    ++*_state->mainThreadDecodes;
    auto image = loadImageFile(file, &why);
    if (!image) {
        _state->report(path, why);
        return nullptr;
    }
    return _state->store(path, std::move(*image), options, file);
}

void TextureCache::addImageAsync(const std::string& path, Callback done,
                                 const TextureOptions& options) {
    State& s = *_state;
    auto found = getTextureForKey(path);
    // A texture that let its pixels go before its first upload has them
    // decoded again here, unless the caller too only wants the file checked.
    if (found && (found->holdsPixels() || found->isUploaded() || options.pixelsWhenDrawn ||
                  s.letsPixelsGoAtLoad)) {
        s.mainQueue.post([done, found] { done(Value(found.get())); }, "texture-async");
        return;
    }
    auto [it, fresh] = s.waiting.try_emplace(path);
    it->second.callbacks.push_back(std::move(done));
    if (!fresh) return;
    it->second.options = options;
    s.enqueueDecode(path, _state);
}

void TextureCache::decodeAhead(const std::string& path, Derive derive) {
    State& s = *_state;
    auto found = getTextureForKey(path);
    const bool pixelsNeeded =
        !found || (!found->holdsPixels() && !found->isUploaded() && !s.letsPixelsGoAtLoad);
    if (!pixelsNeeded && !derive) return;
    if (!derive && s.waiting.count(path)) return;
    if (pixelsNeeded) s.waiting.try_emplace(path);
    s.enqueueDecode(path, _state, std::move(derive));
}

std::size_t TextureCache::mainThreadDecodeCount() const { return *_state->mainThreadDecodes; }

RefPtr<Texture> TextureCache::addImage(const std::string& key, Image image,
                                       const TextureOptions& options) {
    return _state->store(key, std::move(image), options);
}

RefPtr<Texture> TextureCache::addImageData(const std::string& key, std::string_view bytes,
                                           const TextureOptions& options) {
    if (auto found = getTextureForKey(key)) return found;
    std::string why;
    ++*_state->mainThreadDecodes;
    auto image = decodeImage(bytes, &why);
    if (!image) {
        _state->report(key, why);
        return nullptr;
    }
    return _state->store(key, std::move(*image), options);
}

RefPtr<Texture> TextureCache::getTextureForKey(const std::string& path) const {
    auto it = _state->textures.find(path);
    return it == _state->textures.end() ? nullptr : it->second;
}

void TextureCache::removeTexture(const Texture* texture) {
    for (auto it = _state->textures.begin(); it != _state->textures.end(); ++it)
        if (it->second.get() == texture) {
            _state->textures.erase(it);
            return;
        }
}

void TextureCache::removeTextureForKey(const std::string& path) { _state->textures.erase(path); }

void TextureCache::removeAllTextures() {
    _state->textures.clear();
    _state->reported.clear();
}

std::size_t TextureCache::count() const { return _state->textures.size(); }

void TextureCache::unloadUnused() {
    for (auto& [key, texture] : _state->textures)
        if (texture->referenceCount() == 1) texture->unload();
}

void TextureCache::setLetsPixelsGoAtLoad(bool on) { _state->letsPixelsGoAtLoad = on; }

void TextureCache::setDefaultPixelFormat(PixelFormat format) { _state->defaultFormat = format; }
PixelFormat TextureCache::defaultPixelFormat() const { return _state->defaultFormat; }

RefPtr<Texture> TextureCache::placeholder() {
    if (!_state->placeholder)
        _state->placeholder = Texture::create(framedBox(), {Sampling::Nearest, false});
    return _state->placeholder;
}

void TextureCache::waitForPending() {
    std::unique_lock lock(_state->mutex);
    _state->idle.wait(lock, [&] { return _state->jobs.empty() && !_state->busy; });
}

}  // namespace engine
