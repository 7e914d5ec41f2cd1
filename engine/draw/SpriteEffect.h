#pragma once
// The game's two shader effects, baked into cached textures instead: a
// solid outline around the image, and the brightness multiply (each channel
// becomes factor x channel^2). `None` is the plain look.
#include <string>

#include "engine/core/Color.h"
#include "engine/render/SpriteFrame.h"

namespace engine {

class TextureCache;

struct SpriteEffect {
    enum class Kind { None, Outline, Brightness };
    Kind kind = Kind::None;
    Color3B outlineColor = Color3B::black();
    float factors[4] = {1, 1, 1, 1};

    static SpriteEffect none() { return {}; }
    static SpriteEffect outline(const Color3B& color) {
        SpriteEffect e;
        e.kind = Kind::Outline;
        e.outlineColor = color;
        return e;
    }
    static SpriteEffect brightness(float r, float g, float b, float a) {
        SpriteEffect e;
        e.kind = Kind::Brightness;
        e.factors[0] = r;
        e.factors[1] = g;
        e.factors[2] = b;
        e.factors[3] = a;
        return e;
    }
};

// The frame's image, upright, as its own picture; and the same of a
// rectangle of a page's pixels (turned clockwise on the page when rotated).
Image uprightCopy(const SpriteFrame& frame);
Image uprightCopy(const Image& page, const Rect& rect, bool rotated);

// What bakeEffect caches for a rectangle of a texture: its key, and its
// picture made from the rectangle's upright copy (any thread).
std::string bakedKey(const std::string& textureKey, const Rect& rect, bool rotated,
                     const SpriteEffect& effect);
Image bakedImage(const Image& upright, const SpriteEffect& effect);

// The frame drawn with the effect: a frame on a baked texture, cached in
// `cache` under a key made from the source's key when it has one. An
// outlined frame is larger than the source by the outline on every side;
// `grownBy` tells by how much.
RefPtr<SpriteFrame> bakeEffect(const SpriteFrame& source, const SpriteEffect& effect,
                               TextureCache* cache, int* grownBy);

}  // namespace engine
