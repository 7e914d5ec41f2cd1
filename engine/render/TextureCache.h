#pragma once
// Textures by path. Loads synchronously or decodes on a worker thread and
// completes through the main-thread queue; a missing or undecodable file
// completes too, as a failure. Every failing path is logged once; callers
// draw the placeholder (a framed box) in its place.
#include <cstddef>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/MainQueue.h"
#include "engine/render/Texture.h"

namespace engine {

class TextureCache {
public:
    // Maps a name to the file to read (search paths); identity by default.
    using PathResolver = std::function<std::string(const std::string& name)>;

    explicit TextureCache(MainQueue& mainQueue);
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    void setPathResolver(PathResolver resolver);
    std::string resolvePath(const std::string& name) const;

    // The cached texture, else loads it now; null when it cannot be loaded.
    RefPtr<Texture> addImage(const std::string& path, const TextureOptions& options = {});
    // Decodes off the main thread. `done` runs on the main thread with the
    // texture as its argument (an object Value), or null on failure. A path
    // already cached completes at the next drain too, never inside this call,
    // after its pixels are decoded again where it let them go before its
    // first upload (unless these options too say pixelsWhenDrawn).
    void addImageAsync(const std::string& path, Callback done, const TextureOptions& options = {});
    // Pictures made from a file: each a key and its image.
    using Derive = std::function<std::vector<std::pair<std::string, Image>>(const Image& file)>;
    // Decodes on the texture thread, ahead of a first draw, so that the draw
    // only uploads: a path not cached is loaded, a cached texture that let
    // its pixels go before its first upload gets them back, and nothing is
    // done for one that holds them or is uploaded. `derive` (run on that
    // thread too) makes pictures from the file's pixels, which are cached
    // under their keys where those are free, even when the file's own
    // texture needed nothing. A draw that comes first loads the file itself,
    // as without this call.
    void decodeAhead(const std::string& path, Derive derive = {});
    // How many images were decoded on the main thread since the cache was
    // made: synchronous loads, and pixels read again from their file.
    std::size_t mainThreadDecodeCount() const;

    // Caches an image made in memory under a key of the caller's choosing.
    RefPtr<Texture> addImage(const std::string& key, Image image,
                             const TextureOptions& options = {});

    // The cached texture, else decodes encoded image bytes (PNG, JPEG, WebP)
    // held in memory, under a key of the caller's choosing; null, logged once
    // per key, when they cannot be decoded.
    RefPtr<Texture> addImageData(const std::string& key, std::string_view bytes,
                                 const TextureOptions& options = {});

    RefPtr<Texture> getTextureForKey(const std::string& path) const;
    void removeTexture(const Texture* texture);
    void removeTextureForKey(const std::string& path);
    void removeAllTextures();
    std::size_t count() const;

    // Textures nothing but this cache holds (nothing can draw them before it
    // is asked for them again) give back their backend copy, and those read
    // from files their pixels too; they stay cached and are uploaded again
    // when next drawn. For when a whole screen has gone.
    void unloadUnused();

    // Headless with nobody watching, nothing uploads a texture until a
    // screenshot draws it: on, a texture read from a file lets its pixels go
    // as soon as it is loaded and reads its file again when it is drawn or
    // read back. Off by default.
    void setLetsPixelsGoAtLoad(bool on);

    // The format new textures are stored in (a hint the backend may not honour).
    void setDefaultPixelFormat(PixelFormat format);
    PixelFormat defaultPixelFormat() const;

    // The framed box drawn where an image is missing.
    RefPtr<Texture> placeholder();

    // Blocks until every asynchronous decode has finished and posted its
    // completion (loading screens and tests; the completions still run at
    // the next drain of the main-thread queue).
    void waitForPending();

    struct State;

private:
    std::shared_ptr<State> _state;
};

}  // namespace engine
