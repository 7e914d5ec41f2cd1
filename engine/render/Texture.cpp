#include "engine/render/Texture.h"

namespace engine {

RefPtr<Texture> Texture::create(Image image, const TextureOptions& options, PixelFormat format,
                                std::string key) {
    return RefPtr<Texture>(new Texture(std::move(image), options, format, std::move(key)));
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

BackendTextureId Texture::bind(RenderBackend& backend) {
    if (_id && _backend == &backend && !_backendLife.expired()) return _id;
    dropUpload();
    _backend = &backend;
    _backendLife = backend.lifeToken();
    _id = backend.createTexture(_image, _sampling, _format);
    return _id;
}

void Texture::dropUpload() {
    if (_id && !_backendLife.expired()) _backend->destroyTexture(_id);
    _id = 0;
    _backend = nullptr;
}

}  // namespace engine
