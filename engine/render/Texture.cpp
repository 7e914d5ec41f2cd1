#include "engine/render/Texture.h"

#include <algorithm>

namespace engine {

RefPtr<Texture> Texture::create(Image image, const TextureOptions& options, PixelFormat format,
                                std::string key) {
    return RefPtr<Texture>(new Texture(std::move(image), options, format, std::move(key)));
}

RefPtr<Texture> Texture::createRenderTarget(int width, int height) {
    RefPtr<Texture> texture(
        new Texture(Image(), {Sampling::Linear, false}, PixelFormat::RGBA8888, {}));
    texture->_target = true;
    texture->_targetWidth = std::max(0, width);
    texture->_targetHeight = std::max(0, height);
    return texture;
}

Texture::Texture(Image image, const TextureOptions& options, PixelFormat format, std::string key)
    : Ref("Texture"),
      _image(std::move(image)),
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

void Texture::replaceRegion(const Image& part, int x, int y) {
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
    if (_id && _backend == &backend && !_backendLife.expired() && !_changed) return _id;
    dropUpload();
    _changed = false;
    _backend = &backend;
    _backendLife = backend.lifeToken();
    _id = _target ? backend.createTargetTexture(_targetWidth, _targetHeight)
                  : backend.createTexture(_image, _sampling, _format);
    if (_target && _id) backend.setSampling(_id, _sampling);
    return _id;
}

void Texture::dropUpload() {
    if (_id && !_backendLife.expired()) _backend->destroyTexture(_id);
    _id = 0;
    _backend = nullptr;
}

}  // namespace engine
