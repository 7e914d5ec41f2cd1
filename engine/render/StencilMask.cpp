#include "engine/render/StencilMask.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"

namespace engine {
namespace {

float alphaAt(const Texture* texture, float u, float v) {
    if (!texture) return 1;
    const Image& image = texture->image();
    if (image.empty()) return 1;
    int x = std::clamp(static_cast<int>(u * image.width), 0, image.width - 1);
    int y = std::clamp(static_cast<int>(v * image.height), 0, image.height - 1);
    return image.pixel(x, y)[3] / 255.0f;
}

void fillTriangle(std::vector<std::uint8_t>& mask, int width, int height, const RenderVertex& a,
                  const RenderVertex& b, const RenderVertex& c, const Texture* texture,
                  float threshold) {
    float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    if (area == 0) return;
    int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
    int x1 = std::min(width - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
    int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
    int y1 = std::min(height - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
    bool testAlpha = threshold < 1;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            float px = x + 0.5f, py = y + 0.5f;
            float w0 = ((b.x - px) * (c.y - py) - (b.y - py) * (c.x - px)) / area;
            float w1 = ((c.x - px) * (a.y - py) - (c.y - py) * (a.x - px)) / area;
            float w2 = 1 - w0 - w1;
            if (w0 < 0 || w1 < 0 || w2 < 0) continue;
            if (testAlpha) {
                float u = w0 * a.u + w1 * b.u + w2 * c.u;
                float v = w0 * a.v + w1 * b.v + w2 * c.v;
                float vertexAlpha = (w0 * a.a + w1 * b.a + w2 * c.a) / 255.0f;
                if (alphaAt(texture, u, v) * vertexAlpha <= threshold) continue;
            }
            mask[static_cast<std::size_t>(y) * width + x] = 1;
        }
}

}  // namespace

ClipRegion rasterizeStencil(const CapturedTriangles& stencil, int width, int height,
                            float alphaThreshold, bool inverted) {
    ClipRegion out;
    if (width <= 0 || height <= 0) return out;
    std::vector<std::uint8_t> mask(static_cast<std::size_t>(width) * height, 0);
    for (const auto& part : stencil.parts)
        for (std::size_t i = part.firstIndex; i + 3 <= part.firstIndex + part.indexCount; i += 3)
            fillTriangle(mask, width, height, stencil.vertices[stencil.indices[i]],
                         stencil.vertices[stencil.indices[i + 1]],
                         stencil.vertices[stencil.indices[i + 2]], part.texture, alphaThreshold);
    std::uint8_t keep = inverted ? 0 : 1;

    // Runs of each row; a row with the same runs as the one above extends its rectangles.
    std::vector<std::pair<int, int>> previous, runs;
    std::vector<std::size_t> open;  // indices in `out` of the rectangles the previous row extends
    for (int y = 0; y <= height; ++y) {
        runs.clear();
        if (y < height) {
            const std::uint8_t* row = &mask[static_cast<std::size_t>(y) * width];
            for (int x = 0; x < width;) {
                if (row[x] != keep) {
                    ++x;
                    continue;
                }
                int start = x;
                while (x < width && row[x] == keep) ++x;
                runs.emplace_back(start, x - start);
            }
        }
        if (y < height && runs == previous && !open.empty()) {
            for (std::size_t k : open) ++out[k].h;
            continue;
        }
        open.clear();
        for (auto [x, w] : runs) {
            open.push_back(out.size());
            out.push_back({x, y, w, 1});
        }
        previous = runs;
    }
    return out;
}

}  // namespace engine
