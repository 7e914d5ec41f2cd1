#pragma once
// A texture: an image uploaded lazily to whichever backend draws it first.
// A texture read from a file lets its pixels go once they are uploaded and
// reads the file again when something reads them back (masks, baked effects)
// or another upload needs them; from a read back on it keeps them. A texture
// made in memory (baked images) keeps its pixels, as nothing could give them
// again. A composed texture (a glyph page) has its pixels made by its
// source, parts written into it included: it too lets them go once
// uploaded, and a part written after that goes up alone. One nothing draws
// any more can give its upload back as well (unload) and is uploaded again
// when next drawn. A render target is made on the backend that first draws
// it and keeps no pixels on the CPU: its image is empty, and what is drawn
// into it lives on that backend only.
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/render/Image.h"
#include "engine/render/RenderBackend.h"

namespace engine {

struct TextureOptions {
    Sampling sampling = Sampling::Linear;
    // The file stores premultiplied colour; it is turned back into straight
    // alpha at load, since the renderer blends straight alpha only.
    bool premultipliedAlpha = false;
    // Loaded ahead for a screen that may open much later: the file is read
    // and checked, then the pixels go at once and are read from the file
    // again when the texture is first drawn.
    bool pixelsWhenDrawn = false;
};

class Texture : public Ref {
public:
    // Reads the image again from where it came from; null when it cannot.
    using ImageSource = std::function<std::optional<Image>()>;
    // Has the image read again on a texture thread, for the source to take
    // up; false when it cannot.
    using DecodeElsewhere = std::function<bool()>;

    static RefPtr<Texture> create(Image image, const TextureOptions& options = {},
                                  PixelFormat format = PixelFormat::RGBA8888, std::string key = {},
                                  ImageSource source = {});
    static RefPtr<Texture> createRenderTarget(int width, int height);
    // `compose` gives the pixels as they are now, every part written with
    // replaceRegion included; nothing is composed until first needed.
    static RefPtr<Texture> createComposed(int width, int height, ImageSource compose);
    ~Texture() override;

    int width() const { return _target ? _targetWidth : _image.width; }
    int height() const { return _target ? _targetHeight : _image.height; }
    bool isRenderTarget() const { return _target; }
    // The pixels, read again first when they were let go (not on a worker).
    const Image& image() const;
    // Whether the pixels are in memory now.
    bool holdsPixels() const { return !_released; }
    // Lets the pixels go now when they can be read again and nothing has
    // read them back: for a run in which nothing may upload it for a while.
    void letPixelsGo();
    // Pixels decoded again elsewhere (a texture thread) for a texture that
    // let its own go and is not uploaded; ignored otherwise, or when their
    // size is not the texture's.
    void takePixels(Image image);
    // Whether its next upload reads its pixels again first: it let them go
    // before being uploaded.
    bool readsPixelsToUpload() const {
        return _released && !_composed && !_target && !isUploaded();
    }
    // Reads them now, ahead of that upload (which lets them go again).
    void readPixelsToUpload() const {
        if (_released) restorePixels(false);
    }
    // Has them read again on the texture thread of the cache it came from,
    // for its upload to take; false when it has no such way.
    bool decodeElsewhere() const { return _decodeElsewhere && _decodeElsewhere(); }
    void setDecodeElsewhere(DecodeElsewhere decode) { _decodeElsewhere = std::move(decode); }
    // Whether a backend holds this texture's upload.
    bool isUploaded() const { return _id && !_backendLife.expired(); }
    // Gives back the backend's copy and lets the pixels go as above, for a
    // texture nothing draws any more; drawing it again uploads it anew.
    // Render targets keep theirs, as their content lives there only.
    void unload();
    // The cache key (the path it was loaded from), empty for made textures.
    const std::string& key() const { return _key; }

    Sampling sampling() const { return _sampling; }
    void setSampling(Sampling sampling);
    bool hasPremultipliedAlpha() const { return _premultiplied; }
    PixelFormat pixelFormat() const { return _format; }

    // Writes `part` into the kept image at (x, y), clipped to it; the next
    // bind uploads the image again. A composed texture holding no pixels
    // keeps only the part, for the backend to update that region.
    void replaceRegion(const Image& part, int x, int y);

    // The backend's id for this texture, uploading it on first use (and again after a change).
    BackendTextureId bind(RenderBackend& backend);

private:
    Texture(Image image, const TextureOptions& options, PixelFormat format, std::string key,
            ImageSource source);
    void dropUpload();
    // Writes the parts waiting into the upload; false when the backend cannot.
    bool uploadPendingParts();
    // The pixels back from the source (transparent when it fails, logged);
    // `keep` when something reads them, so they are not let go again.
    void restorePixels(bool keep) const;

    // Mutable: reading the pixels back fills them in again.
    mutable Image _image;
    ImageSource _source;
    DecodeElsewhere _decodeElsewhere;
    mutable bool _released = false;
    mutable bool _readBack = false;
    std::string _key;
    Sampling _sampling;
    bool _premultiplied;
    PixelFormat _format;
    RenderBackend* _backend = nullptr;
    std::weak_ptr<void> _backendLife;
    BackendTextureId _id = 0;
    bool _changed = false;
    bool _composed = false;
    struct PendingPart {
        int x, y;
        Image part;
    };
    std::vector<PendingPart> _pendingParts;  // written since the upload, which lacks them
    bool _target = false;
    int _targetWidth = 0, _targetHeight = 0;
};

}  // namespace engine
