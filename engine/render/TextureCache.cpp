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

// A decode the texture thread was asked for, which a draw needing the same
// file's pixels takes over instead of decoding the file a second time.
struct FileDecode {
    enum class Stage { Queued, Running, Done, Taken };
    Stage stage = Stage::Queued;
    std::optional<Image> image;
    std::string why;
};

// The decodes under way by file; shared by the cache, its thread and the
// textures' sources, which may outlive the cache.
class FileDecodes {
public:
    // Null when the file has a decode under way already.
    std::shared_ptr<FileDecode> open(const std::string& file) {
        std::lock_guard lock(_mutex);
        auto [it, fresh] = _byFile.try_emplace(file);
        if (!fresh) return nullptr;
        it->second = std::make_shared<FileDecode>();
        return it->second;
    }
    // On the texture thread: false when a draw took the decode over first.
    bool start(FileDecode& decode) {
        std::lock_guard lock(_mutex);
        if (decode.stage == FileDecode::Stage::Taken) return false;
        decode.stage = FileDecode::Stage::Running;
        return true;
    }
    void end(FileDecode& decode, std::optional<Image> image, std::string why) {
        {
            std::lock_guard lock(_mutex);
            if (decode.stage == FileDecode::Stage::Taken) return;
            decode.image = std::move(image);
            decode.why = std::move(why);
            decode.stage = FileDecode::Stage::Done;
        }
        _ended.notify_all();
    }
    // For a draw: the decode's pixels (once it has ended, when it has begun),
    // or null when it has not begun and is the caller's to do now.
    std::optional<Image> take(const std::string& file, std::string* why) {
        std::unique_lock lock(_mutex);
        auto it = _byFile.find(file);
        if (it == _byFile.end()) return std::nullopt;
        FileDecode& decode = *it->second;
        _ended.wait(lock, [&] { return decode.stage != FileDecode::Stage::Running; });
        const bool ended = decode.stage == FileDecode::Stage::Done;
        decode.stage = FileDecode::Stage::Taken;
        if (!ended) return std::nullopt;
        *why = std::move(decode.why);
        return std::move(decode.image);
    }
    // On the main thread once the texture thread is through with it: its
    // pixels, unless a draw took them.
    std::optional<Image> close(const std::string& file, const std::shared_ptr<FileDecode>& decode,
                               bool* taken) {
        std::lock_guard lock(_mutex);
        if (auto it = _byFile.find(file); it != _byFile.end() && it->second == decode)
            _byFile.erase(it);
        *taken = decode->stage == FileDecode::Stage::Taken;
        return *taken ? std::nullopt : std::move(decode->image);
    }

private:
    std::mutex _mutex;
    std::condition_variable _ended;
    std::map<std::string, std::shared_ptr<FileDecode>> _byFile;
};

}  // namespace

struct TextureCache::State : std::enable_shared_from_this<TextureCache::State> {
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
    std::shared_ptr<FileDecodes> decodes = std::make_shared<FileDecodes>();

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
            source = [file, count = mainThreadDecodes, decodes = decodes]() {
                std::string why;
                // A decode ahead under way has this draw wait for its pixels
                // rather than read the file again beside it.
                if (auto ahead = decodes->take(file, &why)) return ahead;
                ++*count;
                return loadImageFile(file, &why);
            };
        auto texture =
            Texture::create(std::move(image), options, defaultFormat, key, std::move(source));
        if (!file.empty())
            texture->setDecodeElsewhere([weakSelf = weak_from_this(), key] {
                auto self = weakSelf.lock();
                if (self) self->decodeAhead(key, {});
                return self != nullptr;
            });
        if (letsPixelsGoAtLoad || options.pixelsWhenDrawn) texture->letPixelsGo();
        textures[key] = texture;
        return texture;
    }

    // A decode of `key` has ended: a texture cached meanwhile (loaded now by
    // a caller that could not wait) is kept, and given its pixels back when
    // it had let them go before its first upload. `taken`: a draw took the
    // pixels over.
    void finish(const std::string& key, const std::string& file, std::optional<Image> image,
                const std::string& why, bool taken) {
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
        } else if (!taken) {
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

    // Decodes the file of `key` on the worker and finishes it on the main
    // thread; a draw that needs the pixels meanwhile takes the decode over.
    void enqueueDecode(const std::string& key, const std::shared_ptr<State>& self,
                       Derive derive = {}) {
        const std::string file = resolver(key);
        std::weak_ptr<State> weakSelf = self;
        // A second decode of a file under way (for more pictures made from
        // it) keeps its pixels to itself.
        std::shared_ptr<FileDecode> shared = decodes->open(file);
        enqueue(
            [weakSelf, key, file, derive = std::move(derive), decodes = decodes,
             shared]() -> std::function<void()> {
                auto why = std::make_shared<std::string>();
                auto image = std::make_shared<std::optional<Image>>();
                if (!shared || decodes->start(*shared) || derive)
                    *image = loadImageFile(file, why.get());
                auto derived = std::make_shared<std::vector<std::pair<std::string, Image>>>();
                if (*image && derive) *derived = derive(**image);
                if (shared) decodes->end(*shared, std::move(*image), *why);
                return [weakSelf, key, file, image, why, derived, decodes, shared] {
                    auto self = weakSelf.lock();
                    if (!self) return;
                    bool taken = false;
                    if (shared) *image = decodes->close(file, shared, &taken);
                    self->finish(key, file, std::move(*image), *why, taken);
                    self->adoptDerived(key, std::move(*derived));
                };
            },
            self);
    }

    void decodeAhead(const std::string& path, Derive derive) {
        auto found = textures.find(path);
        const bool pixelsNeeded =
            found == textures.end() ||
            (!found->second->holdsPixels() && !found->second->isUploaded() && !letsPixelsGoAtLoad);
        if (!pixelsNeeded && !derive) return;
        if (!derive && waiting.count(path)) return;
        if (pixelsNeeded) waiting.try_emplace(path);
        enqueueDecode(path, shared_from_this(), std::move(derive));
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
    _state->decodeAhead(path, std::move(derive));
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
