#pragma once
// The two shader effects of the game, baked into images on the CPU so that
// every renderer (the software one included) draws them: a solid outline
// around the opaque part of an image, and a brightness multiply.
#include <cstdint>

#include "engine/render/Image.h"
#include "engine/render/RenderBackend.h"

namespace engine {

// The outline thickness the game's outline effect uses: 2 % of the larger side.
int outlineRadiusFor(int width, int height);

// The region of `source` grown by `radius` on every side, with the colour
// (r, g, b) drawn under it wherever an opaque pixel lies within `radius`.
Image bakeOutline(const Image& source, const PixelRect& region, std::uint8_t r, std::uint8_t g,
                  std::uint8_t b, int radius);

// Every channel (alpha included) becomes factor x channel^2 on a 0..1 scale,
// clamped; factors of 1 leave an opaque white pixel unchanged.
Image bakeBrightness(const Image& source, float r, float g, float b, float a);

}  // namespace engine
