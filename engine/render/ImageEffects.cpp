/*
 * Bakes effects into new images and leaves the source untouched. bakeOutline takes the strongest
 * alpha within a disc around each output pixel as the outline's coverage, then lays the source
 * over the colour. bakeBrightness sends each channel through a table worked out beforehand.
 */
#include "engine/render/ImageEffects.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace engine {

int outlineRadiusFor(int width, int height) {
    // A 300 x 120 image gives 6; a 20 x 10 one rounds to 0 and is raised to 1.
    return std::max(1, static_cast<int>(std::lround(0.02 * std::max(width, height))));
}

Image bakeOutline(const Image& source, const PixelRect& region, std::uint8_t r, std::uint8_t g,
                  std::uint8_t b, int radius) {
    radius = std::max(0, radius);
    Image out(region.w + 2 * radius, region.h + 2 * radius);
    auto alphaAt = [&](int x, int y) -> unsigned {  // in region coordinates
        // Pixels outside the region count as transparent even where the source goes on, so its
        // neighbours cast no outline.
        if (x < 0 || y < 0 || x >= region.w || y >= region.h) return 0;
        int sx = region.x + x, sy = region.y + y;
        if (sx < 0 || sy < 0 || sx >= source.width || sy >= source.height) return 0;
        return source.pixel(sx, sy)[3];
    };
    // Offsets within the disc, once.
    std::vector<std::pair<int, int>> disc;
    // Radius 1 gives five offsets, the centre and its four direct neighbours; radius 0 gives the
    // centre alone.
    for (int dy = -radius; dy <= radius; ++dy)
        for (int dx = -radius; dx <= radius; ++dx)
            if (dx * dx + dy * dy <= radius * radius) disc.emplace_back(dx, dy);
    for (int y = 0; y < out.height; ++y)
        for (int x = 0; x < out.width; ++x) {
            int rx = x - radius, ry = y - radius;
            unsigned ring = 0;
            for (auto [dx, dy] : disc) {
                ring = std::max(ring, alphaAt(rx + dx, ry + dy));
                if (ring == 255) break;
            }
            std::uint8_t* p = out.pixel(x, y);
            unsigned sa = alphaAt(rx, ry);
            // In the margin rx and ry can lie outside the source, so its pixel is addressed only
            // when alphaAt found some alpha.
            const std::uint8_t* s = sa ? source.pixel(region.x + rx, region.y + ry) : nullptr;
            // The source over the outline colour.
            unsigned oa = sa + ring * (255 - sa) / 255;
            if (!oa) continue;
            const std::uint8_t ring3[3] = {r, g, b};
            // Dividing by the combined alpha keeps the result in straight alpha. With sa = 128,
            // ring = 255, a source channel of 200 and an outline channel of 0, oa is 255 and the
            // result 200 * 128 / 255 = 100.
            for (int c = 0; c < 3; ++c) {
                unsigned sc = s ? s[c] : 0;
                p[c] =
                    static_cast<std::uint8_t>((sc * sa + ring3[c] * ring * (255 - sa) / 255) / oa);
            }
            p[3] = static_cast<std::uint8_t>(oa);
        }
    return out;
}

Image bakeBrightness(const Image& source, float r, float g, float b, float a) {
    Image out = source;
    const float factors[4] = {r, g, b, a};
    std::uint8_t table[4][256];
    for (int c = 0; c < 4; ++c)
        for (int v = 0; v < 256; ++v) {
            float n = v / 255.0f;
            // With factor 1, 128 becomes 64 and 255 stays 255.
            float result = std::clamp(factors[c] * n * n, 0.0f, 1.0f);
            table[c][v] = static_cast<std::uint8_t>(std::lround(result * 255.0f));
        }
    for (std::size_t i = 0; i < out.rgba.size(); i += 4)
        for (int c = 0; c < 4; ++c) out.rgba[i + c] = table[c][out.rgba[i + c]];
    return out;
}

}  // namespace engine
