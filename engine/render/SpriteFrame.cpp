/*
 * Builds immutable sprite frames: both create overloads end in the one constructor, which fills in
 * a missing untrimmed size and derives the texture coordinates.
 */
#include "engine/render/SpriteFrame.h"

namespace engine {

RefPtr<SpriteFrame> SpriteFrame::create(RefPtr<Texture> texture, const Rect& rect, bool rotated,
                                        const Vec2& offset, const Size& originalSize) {
    return RefPtr<SpriteFrame>(
        new SpriteFrame(std::move(texture), rect, rotated, offset, originalSize));
}

RefPtr<SpriteFrame> SpriteFrame::create(RefPtr<Texture> texture) {
    // The size is read before the texture is moved away on the next line; a null texture gives an
    // empty rect.
    Rect rect(0, 0, texture ? texture->width() : 0, texture ? texture->height() : 0);
    return create(std::move(texture), rect);
}

SpriteFrame::SpriteFrame(RefPtr<Texture> texture, const Rect& rect, bool rotated,
                         const Vec2& offset, const Size& originalSize)
    : Ref("SpriteFrame"),
      _texture(std::move(texture)),
      _rect(rect),
      _rotated(rotated),
      _offset(offset),
      _originalSize(originalSize.width > 0 ? originalSize : rect.size) {
    // Reads the member, because the parameter has been moved from. Without a texture the
    // coordinates stay zero.
    if (_texture) _uv = QuadUv::of(*_texture, _rect, _rotated);
}

}  // namespace engine
