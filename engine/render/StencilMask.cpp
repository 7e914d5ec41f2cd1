/*
 * Turns the triangles drawn as a stencil into a clip region made of whole-pixel rectangles.
 * uprightRectangleOf recognises a plain upright box and gives its rectangle directly, while
 * rasterizeStencil handles any shape by filling a byte mask and merging its rows into rectangles.
 * rasterizeStencil can also offer the shape's hull as an outline, but just when it covers the same
 * pixels as the mask. All of them count a pixel as covered when its centre is inside or on the
 * edge, and that rule has to stay the same in each.
 */
#include "engine/render/StencilMask.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"

namespace engine {
namespace {

float alphaAt(const Texture* texture, float u, float v) {
    // No texture, or one without image data, counts as opaque, so the vertex alpha alone decides.
    if (!texture) return 1;
    const Image& image = texture->image();
    if (image.empty()) return 1;
    // Takes the nearest texel. The clamp matters at the far edge: with a width of 64, u = 1 gives
    // 64, which is brought back to 63.
    int x = std::clamp(static_cast<int>(u * image.width), 0, image.width - 1);
    int y = std::clamp(static_cast<int>(v * image.height), 0, image.height - 1);
    return image.pixel(x, y)[3] / 255.0f;
}

void fillTriangle(std::vector<std::uint8_t>& mask, int width, int height, const RenderVertex& a,
                  const RenderVertex& b, const RenderVertex& c, const Texture* texture,
                  float threshold) {
    // Twice the signed area. Zero means the corners lie on one line and would divide by zero
    // below. Dividing by the signed value makes the weights positive inside for either winding.
    float area = (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
    if (area == 0) return;
    // The bounding box is cut to the mask, so the write at the end of the loop stays in range.
    int x0 = std::max(0, static_cast<int>(std::floor(std::min({a.x, b.x, c.x}))));
    int x1 = std::min(width - 1, static_cast<int>(std::ceil(std::max({a.x, b.x, c.x}))));
    int y0 = std::max(0, static_cast<int>(std::floor(std::min({a.y, b.y, c.y}))));
    int y1 = std::min(height - 1, static_cast<int>(std::ceil(std::max({a.y, b.y, c.y}))));
    // A threshold of 1 or more switches the alpha test off, and the bare shape is used.
    bool testAlpha = threshold < 1;
    for (int y = y0; y <= y1; ++y)
        for (int x = x0; x <= x1; ++x) {
            float px = x + 0.5f, py = y + 0.5f;
            float w0 = ((b.x - px) * (c.y - py) - (b.y - py) * (c.x - px)) / area;
            float w1 = ((c.x - px) * (a.y - py) - (c.y - py) * (a.x - px)) / area;
            float w2 = 1 - w0 - w1;
            // A weight of 0 is on an edge and counts as inside, so two triangles sharing an edge
            // leave no gap along it.
            if (w0 < 0 || w1 < 0 || w2 < 0) continue;
            if (testAlpha) {
                float u = w0 * a.u + w1 * b.u + w2 * c.u;
                float v = w0 * a.v + w1 * b.v + w2 * c.v;
                float vertexAlpha = (w0 * a.a + w1 * b.a + w2 * c.a) / 255.0f;
                // Alpha equal to the threshold is cut too. At 0.5 with an opaque texel, a vertex
                // alpha of 127 (0.498) is dropped and 128 (0.502) is kept; at 0 just fully
                // transparent pixels are dropped.
                if (alphaAt(texture, u, v) * vertexAlpha <= threshold) continue;
            }
            mask[static_cast<std::size_t>(y) * width + x] = 1;
        }
}

// True when each row's covered pixels are exactly those whose centres lie
// within the hull's span on that row.
bool hullCoversAsMask(const ClipOutline& hull, const std::vector<std::uint8_t>& mask, int width,
                      int height) {
    const std::size_t n = hull.corners.size();
    for (int y = 0; y < height; ++y) {
        const float cy = static_cast<float>(y) + 0.5f;
        // Starts as an inverted span, so a row that no edge reaches keeps left > right and counts
        // as having no pixels.
        float left = 1e30f, right = -1e30f;
        auto reach = [&](float x) {
            left = std::min(left, x);
            right = std::max(right, x);
        };
        for (std::size_t i = 0; i < n; ++i) {
            const ClipOutline::Point& a = hull.corners[i];
            const ClipOutline::Point& b = hull.corners[(i + 1) % n];
            if (cy < std::min(a.y, b.y) || cy > std::max(a.y, b.y)) continue;
            // A level edge lying right on the row's centre line spans the row by its two ends; the
            // formula below would divide by zero.
            if (a.y == b.y) {
                reach(a.x);
                reach(b.x);
            } else {
                reach(a.x + (b.x - a.x) * (cy - a.y) / (b.y - a.y));
            }
        }
        // The pixels whose centres are within [left, right].
        int first = width, end = width;
        const float limit = static_cast<float>(width);
        if (left <= right) {
            // A span from 1.5 to 4.5 gives first = 1 and end = 5, so pixels 1 to 4, whose centres
            // include both ends. Clamping comes before the cast so that a far-off edge cannot
            // overflow int.
            first = static_cast<int>(std::clamp(std::ceil(left - 0.5f), 0.0f, limit));
            end = static_cast<int>(std::clamp(std::floor(right - 0.5f) + 1, 0.0f, limit));
        }
        const std::uint8_t* row = &mask[static_cast<std::size_t>(y) * width];
        // One differing pixel is enough to refuse the hull, which rules out visible notches, holes
        // and pixels cut by alpha.
        for (int x = 0; x < width; ++x)
            if (row[x] != (x >= first && x < end ? 1 : 0)) return false;
    }
    return true;
}

}  // namespace

// Gives nullopt for whatever is not provably a plain box, so the caller needs rasterizeStencil for
// those. The result is for the covered area and knows nothing of inversion.
std::optional<PixelRect> uprightRectangleOf(const CapturedTriangles& stencil, int width, int height,
                                            float alphaThreshold, const Texture* opaque) {
    std::size_t indexCount = 0;
    for (const auto& part : stencil.parts) {
        indexCount += part.indexCount;
        // With the alpha test on, a texture could cut pixels inside the box, so just the one the
        // caller names as opaque is accepted.
        if (alphaThreshold < 1 && part.texture && part.texture != opaque) return std::nullopt;
    }
    // The parts and the index list must both come to 6, since the loop below reads indices 0 to 5
    // directly without going through the parts.
    if (indexCount != 6 || stencil.indices.size() != 6 || stencil.vertices.empty())
        return std::nullopt;
    float x0 = stencil.vertices[0].x, x1 = x0, y0 = stencil.vertices[0].y, y1 = y0;
    for (const RenderVertex& v : stencil.vertices) {
        // The same test as in fillTriangle. Alpha between corners lies between their values, so if
        // each corner passes, the inside does too.
        if (alphaThreshold < 1 && v.a / 255.0f <= alphaThreshold) return std::nullopt;
        x0 = std::min(x0, v.x);
        x1 = std::max(x1, v.x);
        y0 = std::min(y0, v.y);
        y1 = std::max(y1, v.y);
    }
    if (!(x0 < x1 && y0 < y1)) return std::nullopt;  // empty, or NaN
    // Each triangle is three corners of the box (corner k: bit 0 right, bit
    // 1 bottom); the two tile it when the corners they leave out are opposite.
    int leftOut[2] = {0, 0};
    for (int t = 0; t < 2; ++t) {
        int seen = 0, sum = 0;
        for (int k = 0; k < 3; ++k) {
            const int i = stencil.indices[static_cast<std::size_t>(3 * t + k)];
            if (i < 0 || static_cast<std::size_t>(i) >= stencil.vertices.size())
                return std::nullopt;
            const RenderVertex& v = stencil.vertices[static_cast<std::size_t>(i)];
            // Exact comparison works because the bounds are copies of vertex coordinates. A corner
            // off the box means a slanted or otherwise different shape.
            if ((v.x != x0 && v.x != x1) || (v.y != y0 && v.y != y1)) return std::nullopt;
            const int corner = (v.x == x1 ? 1 : 0) | (v.y == y1 ? 2 : 0);
            // A corner used twice makes a triangle without area.
            if (seen & (1 << corner)) return std::nullopt;
            seen |= 1 << corner;
            sum += corner;
        }
        // The four corner numbers add up to 6, so the rest is the missing one: a triangle on 0, 1
        // and 2 leaves out 3.
        leftOut[t] = 6 - sum;
    }
    // Opposite corners are 0 and 3, or 1 and 2, and both pairs give 3 under xor. Any other pair
    // means the triangles overlap and leave part of the box bare.
    if ((leftOut[0] ^ leftOut[1]) != 3) return std::nullopt;
    // The pixels whose centres lie inside or on the edge, as the mask counts them.
    auto pixel = [](float v, int limit) {
        // Clamped as a float, because casting a value outside int's range is undefined.
        return static_cast<int>(std::clamp(v, 0.0f, static_cast<float>(limit)));
    };
    auto first = [&](float edge, int limit) { return pixel(std::ceil(edge - 0.5f), limit); };
    auto end = [&](float edge, int limit) { return pixel(std::floor(edge - 0.5f) + 1, limit); };
    const int px0 = first(x0, width), py0 = first(y0, height);
    // Edges at 10 and 20 give pixels 10 to 19. A box that holds no centre, such as 10.6 to 11.4,
    // gives 11 for both ends: a rectangle of zero width, which is still an answer and not nullopt.
    const int px1 = std::max(px0, end(x1, width)), py1 = std::max(py0, end(y1, height));
    return PixelRect{px0, py0, px1 - px0, py1 - py0};
}

ClipRegion rasterizeStencil(const CapturedTriangles& stencil, int width, int height,
                            float alphaThreshold, bool inverted,
                            std::optional<ClipOutline>* outline) {
    ClipRegion out;
    // Cleared before the early return, so the caller never sees an outline from an earlier call.
    if (outline) outline->reset();
    if (width <= 0 || height <= 0) return out;
    std::vector<std::uint8_t> mask(static_cast<std::size_t>(width) * height, 0);
    // The bound i + 3 drops an incomplete triangle at the end of a part. Overlapping triangles
    // simply set the same mask bytes again.
    for (const auto& part : stencil.parts)
        for (std::size_t i = part.firstIndex; i + 3 <= part.firstIndex + part.indexCount; i += 3)
            fillTriangle(mask, width, height, stencil.vertices[stencil.indices[i]],
                         stencil.vertices[stencil.indices[i + 1]],
                         stencil.vertices[stencil.indices[i + 2]], part.texture, alphaThreshold);
    if (outline) {
        std::vector<ClipOutline::Point> points;
        points.reserve(stencil.vertices.size());
        for (const RenderVertex& v : stencil.vertices) points.push_back({v.x, v.y});
        ClipOutline hull = ClipOutline::hullOf(std::move(points), inverted);
        // The hull is compared with the mask as drawn, before inversion; the inverted flag travels
        // inside the outline.
        if (!hull.corners.empty() && hullCoversAsMask(hull, mask, width, height))
            *outline = std::move(hull);
    }
    // Inversion does not touch the mask, it just changes which value the runs below collect.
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
        // Rows are merged just when all their runs match: three rows with the single run (4, 10)
        // from y = 0 become one rectangle {4, 0, 10, 3}. If any run differs, the whole row starts
        // new rectangles.
        if (y < height && runs == previous && !open.empty()) {
            for (std::size_t k : open) ++out[k].h;
            continue;
        }
        open.clear();
        for (auto [x, w] : runs) {
            // The index is taken before the push, so it names the rectangle added next. Indices
            // stay valid when out grows, where pointers might not.
            open.push_back(out.size());
            out.push_back({x, y, w, 1});
        }
        previous = runs;
    }
    return out;
}

}  // namespace engine
