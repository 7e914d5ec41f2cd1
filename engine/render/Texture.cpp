/*
 * Moves a texture's pixels between its source, CPU memory and one backend's upload. bind() drives
 * the cycle: it reuses a current upload, or else restores released pixels, uploads them and
 * releases them again if a source can supply them. _released says the pixel bytes are absent while
 * width and height remain, so code reading _image must restore first. The raw _backend pointer may
 * be used only while _backendLife has not expired.
 */
#include "engine/render/Texture.h"

#include <algorithm>
#include <vector>

#include "engine/core/Log.h"

namespace engine {

RefPtr<Texture> Texture::create(Image image, const TextureOptions& options, PixelFormat format,
                                std::string key, ImageSource source) {
    return RefPtr<Texture>(
        new Texture(std::move(image), options, format, std::move(key), std::move(source)));
}

RefPtr<Texture> Texture::createRenderTarget(int width, int height) {
    RefPtr<Texture> texture(
        new Texture(Image(), {Sampling::Linear, false}, PixelFormat::RGBA8888, {}, {}));
    texture->_target = true;
    texture->_targetWidth = std::max(0, width);
    texture->_targetHeight = std::max(0, height);
    return texture;
}

RefPtr<Texture> Texture::createComposed(int width, int height, ImageSource compose) {
    Image none;
    none.width = std::max(0, width);
    none.height = std::max(0, height);
    RefPtr<Texture> texture(new Texture(std::move(none), {}, PixelFormat::RGBA8888, {},
                                        std::move(compose)));
    texture->_composed = true;
    // Starting released with a size but no bytes makes the first image() or bind() call run the
    // source.
    texture->_released = true;
    return texture;
}

Texture::Texture(Image image, const TextureOptions& options, PixelFormat format, std::string key,
                 ImageSource source)
    : Ref("Texture"),
      _image(std::move(image)),
      _source(std::move(source)),
      _key(std::move(key)),
      _sampling(options.sampling),
      _premultiplied(options.premultipliedAlpha),
      _format(format) {
    if (_premultiplied) unpremultiply(_image);
}

Texture::~Texture() { dropUpload(); }

void Texture::setSampling(Sampling sampling) {
    _sampling = sampling;
    if (_id && !_backendLife.expired()) _backend->setSampling(_id, sampling);
}

const Image& Texture::image() const {
    if (_released) restorePixels(true);
    return _image;
}

void Texture::restorePixels(bool keep) const {
    _released = false;
    // Sticky: once a reader has asked for the pixels, a later restore for an upload cannot clear
    // this, and letPixelsGo() then does nothing.
    _readBack = _readBack || keep;
    std::optional<Image> again = _source();
    // A source whose size has changed counts as a failure, so width() and height() stay true for
    // code that has already used them.
    if (again && again->width == _image.width && again->height == _image.height) {
        _image = std::move(*again);
        if (_premultiplied) unpremultiply(_image);
        return;
    }
    logError("texture \"" + _key + "\" could not be read again; its pixels are transparent");
    _image.rgba.assign(static_cast<std::size_t>(_image.width) * _image.height * 4, 0);
}

void Texture::takePixels(Image image) {
    if (!_released || _composed || isUploaded() || image.width != _image.width ||
        image.height != _image.height)
        return;
    _image = std::move(image);
    if (_premultiplied) unpremultiply(_image);
    _released = false;
}

void Texture::replaceRegion(const Image& part, int x, int y) {
    if (_composed && _released) {
        // The source gives the part from now on: only an upload lacks it.
        if (!_id) return;
        // A part reaching outside the image is not queued; the whole texture is composed and
        // uploaded again instead.
        const bool inside = x >= 0 && y >= 0 && x + part.width <= _image.width &&
                            y + part.height <= _image.height;
        if (inside)
            _pendingParts.push_back({x, y, part});
        else
            _changed = true;
        return;
    }
    if (_released) restorePixels(true);
    // Clipped pixel by pixel: a part 4 wide at x = -1 loses column 0, and columns 1 to 3 land on 0
    // to 2.
    for (int row = 0; row < part.height; ++row) {
        int ty = y + row;
        if (ty < 0 || ty >= _image.height) continue;
        for (int col = 0; col < part.width; ++col) {
            int tx = x + col;
            if (tx < 0 || tx >= _image.width) continue;
            std::copy_n(part.pixel(col, row), 4, _image.pixel(tx, ty));
        }
    }
    _changed = true;
}

BackendTextureId Texture::bind(RenderBackend& backend) {
    // uploadPendingParts() must come last, as it writes through _backend and _id, which the
    // earlier tests prove usable. If it fails, the full upload below replaces the parts, which the
    // source already includes.
    if (_id && _backend == &backend && !_backendLife.expired() && !_changed &&
        uploadPendingParts())
        return _id;
    // Must run before _backend is reassigned, since the old id has to be destroyed on the backend
    // that made it.
    dropUpload();
    _changed = false;
    _backend = &backend;
    _backendLife = backend.lifeToken();
    if (_released) restorePixels(false);
    _id = _target ? backend.createTargetTexture(_targetWidth, _targetHeight)
                  : backend.createTexture(_image, _sampling, _format);
    if (_target && _id) backend.setSampling(_id, _sampling);
    // Uploaded, the pixels are the backend's to keep unless something reads them.
    if (_id) letPixelsGo();
    // With an id of 0 the pixels were kept, and the next bind tries the upload again.
    return _id;
}

bool Texture::uploadPendingParts() {
    // Sent in the order written, so where parts overlap the latest wins.
    for (const PendingPart& p : _pendingParts)
        if (!_backend->updateTexture(_id, p.x, p.y, p.part)) return false;
    _pendingParts.clear();
    return true;
}

void Texture::letPixelsGo() {
    if (!_source || _readBack || _released) return;
    // Swapping with an empty vector frees the memory, which clear() would not; width and height
    // stay for later size checks.
    std::vector<std::uint8_t>().swap(_image.rgba);
    _released = true;
}

void Texture::unload() {
    if (_target) return;
    dropUpload();
    letPixelsGo();
}

void Texture::dropUpload() {
    if (_id && !_backendLife.expired()) _backend->destroyTexture(_id);
    _id = 0;
    _backend = nullptr;
    _pendingParts.clear();
}

}  // namespace engine
