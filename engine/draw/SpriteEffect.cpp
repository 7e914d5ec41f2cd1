/*
 * Turns a sprite frame and an effect into a new frame whose texture has the effect already
 * applied. bakeEffect builds a key from the texture, effect and rectangle and asks the cache
 * first; only on a miss does it copy the frame's pixels upright, run the effect and store the
 * result. The copying is also open to callers that bake in their own way.
 */
#include "engine/draw/SpriteEffect.h"

#include <cmath>
#include <cstdio>

#include "engine/render/ImageEffects.h"
#include "engine/render/TextureCache.h"

namespace engine {
// The rectangle's width and height are those of the upright image, even for a rotated frame, which
// covers h by w pixels on the page.
Image uprightCopy(const Image& page, const Rect& r, bool rotated) {
    int w = static_cast<int>(std::lround(r.size.width)),
        h = static_cast<int>(std::lround(r.size.height));
    int rx = static_cast<int>(std::lround(r.origin.x)),
        ry = static_cast<int>(std::lround(r.origin.y));
    Image out(w, h);
    for (int y = 0; y < h; ++y)
        for (int x = 0; x < w; ++x) {
            // Turned clockwise on the page: image (x, y) sits at (h - 1 - y, x) of the region.
            int sx = rotated ? rx + (h - 1 - y) : rx + x;
            // For a rotated image 4 wide and 2 high, pixel (0, 0) is read from (1, 0) of the
            // region and pixel (3, 1) from (0, 3).
            int sy = rotated ? ry + x : ry + y;
            // Pixels that would fall outside the page are not read; they stay as the new image was
            // made.
            if (sx < 0 || sy < 0 || sx >= page.width || sy >= page.height) continue;
            const std::uint8_t* s = page.pixel(sx, sy);
            std::copy(s, s + 4, out.pixel(x, y));
        }
    return out;
}

Image uprightCopy(const SpriteFrame& frame) {
    return uprightCopy(frame.getTexture()->image(), frame.getRect(), frame.isRotated());
}

std::string bakedKey(const std::string& textureKey, const Rect& r, bool rotated,
                     const SpriteEffect& e) {
    // The rectangle is part of the key because frames can share one texture, and the final r keeps
    // a rotated frame apart from an upright one with the same numbers. A red outline might give
    // #outline(255,0,0)@10,20,64,32r after the texture's key.
    char buf[160];
    if (e.kind == SpriteEffect::Kind::Outline)
        std::snprintf(buf, sizeof buf, "#outline(%d,%d,%d)@%g,%g,%g,%g%s", e.outlineColor.r,
                      e.outlineColor.g, e.outlineColor.b, r.origin.x, r.origin.y, r.size.width,
                      r.size.height, rotated ? "r" : "");
    else
        std::snprintf(buf, sizeof buf, "#brightness(%g,%g,%g,%g)@%g,%g,%g,%g%s", e.factors[0],
                      e.factors[1], e.factors[2], e.factors[3], r.origin.x, r.origin.y,
                      r.size.width, r.size.height, rotated ? "r" : "");
    return textureKey + buf;
}

Image bakedImage(const Image& upright, const SpriteEffect& effect) {
    // Any kind but Outline is treated as brightness, so None has to be ruled out by the caller, as
    // bakeEffect does.
    if (effect.kind == SpriteEffect::Kind::Outline)
        return bakeOutline(upright, {0, 0, upright.width, upright.height}, effect.outlineColor.r,
                           effect.outlineColor.g, effect.outlineColor.b,
                           outlineRadiusFor(upright.width, upright.height));
    return bakeBrightness(upright, effect.factors[0], effect.factors[1], effect.factors[2],
                          effect.factors[3]);
}


RefPtr<SpriteFrame> bakeEffect(const SpriteFrame& source, const SpriteEffect& effect,
                               TextureCache* cache, int* grownBy) {
    *grownBy = 0;
    if (effect.kind == SpriteEffect::Kind::None || !source.getTexture()) return nullptr;
    const Rect& rect = source.getRect();
    // The upright copy's size: a cached bake needs no copy of the pixels.
    int radius = outlineRadiusFor(static_cast<int>(std::lround(rect.size.width)),
                                  static_cast<int>(std::lround(rect.size.height)));
    if (effect.kind == SpriteEffect::Kind::Outline) *grownBy = radius;
    // A texture without a key cannot be told apart from others like it, so its bake is made afresh
    // and not shared.
    bool cacheable = cache && !source.getTexture()->key().empty();
    std::string key = cacheable
                          ? bakedKey(source.getTexture()->key(), rect, source.isRotated(), effect)
                          : std::string();
    RefPtr<Texture> baked = cacheable ? cache->getTextureForKey(key) : nullptr;
    if (!baked) {
        Image image = bakedImage(uprightCopy(source), effect);
        // The baked texture keeps the source's sampling, so the effect does not change how the
        // picture is scaled.
        TextureOptions options{source.getTexture()->sampling(), false};
        baked = cacheable ? cache->addImage(key, std::move(image), options)
                          : Texture::create(std::move(image), options);
    }
    Size original = source.getOriginalSize();
    // The baked image is upright, so the new frame is never rotated. The original size grows on
    // both sides: 100 by 80 with a radius of 3 becomes 106 by 86, and the offset from the centre
    // stays the same.
    return SpriteFrame::create(baked, Rect(0, 0, baked->width(), baked->height()), false,
                               source.getOffset(),
                               Size(original.width + 2 * *grownBy, original.height + 2 * *grownBy));
}

}  // namespace engine
