#pragma once
// A region of a texture drawn as one image: its rect on the page (the size
// as displayed, before any rotation on the page), whether the packer turned
// it 90 degrees clockwise, and how it was trimmed (the offset of its centre
// from the untrimmed image's centre, y up, and the untrimmed size). All of
// it is fixed at creation, so the texture coordinates are worked out once.
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/render/RenderContext.h"
#include "engine/render/Texture.h"

namespace engine {

class SpriteFrame : public Ref {
public:
    static RefPtr<SpriteFrame> create(RefPtr<Texture> texture, const Rect& rect,
                                      bool rotated = false, const Vec2& offset = {},
                                      const Size& originalSize = {});
    // The whole texture.
    static RefPtr<SpriteFrame> create(RefPtr<Texture> texture);

    Texture* getTexture() const { return _texture.get(); }
    const Rect& getRect() const { return _rect; }
    bool isRotated() const { return _rotated; }
    // The texture coordinates of the rect's corners, unflipped.
    const QuadUv& getUv() const { return _uv; }
    const Vec2& getOffset() const { return _offset; }
    const Size& getOriginalSize() const { return _originalSize; }
    // True when the page was missing and the frame draws the placeholder.
    bool isPlaceholder() const { return _placeholder; }
    void markPlaceholder() { _placeholder = true; }

private:
    SpriteFrame(RefPtr<Texture> texture, const Rect& rect, bool rotated, const Vec2& offset,
                const Size& originalSize);

    RefPtr<Texture> _texture;
    Rect _rect;
    bool _rotated;
    Vec2 _offset;
    Size _originalSize;
    bool _placeholder = false;
    QuadUv _uv{};
};

}  // namespace engine
