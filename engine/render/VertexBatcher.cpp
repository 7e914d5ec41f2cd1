#include "engine/render/VertexBatcher.h"

#include <algorithm>
#include <cmath>

#include "engine/render/Texture.h"

namespace engine {
namespace {

// Enough for a quad cut by the four sides of a rectangle.
constexpr int MAX_PIECE = 12;

// Rows per band of the clip's index: about a sprite's height.
constexpr int BAND_ROWS = 32;

// How many groups back a batch looks for one to join, and how many batches'
// bounds it may test on the way: a frame of many textures costs at most
// this much per batch to group.
constexpr std::size_t LOOK_BACK = 32;
constexpr int MAX_OVERLAP_TESTS = 512;

// A triangle joins the footprint before it while their common bounds are at
// most this many times what the two cover (a line of glyphs, a nine-slice, a
// row of tiles stay one), plus a little for slivers; a batch has at most
// MAX_FOOTPRINTS, the last taking in whatever is left.
constexpr float FOOTPRINT_SLACK = 2.0f;
constexpr float SLIVER_AREA = 64.0f;
constexpr std::size_t MAX_FOOTPRINTS = 64;

constexpr std::size_t NONE = static_cast<std::size_t>(-1);

// The fills a frame keeps as covers of what was drawn before them: the
// largest, so a screen's background is among them however many small fills
// lie over it.
constexpr std::size_t MAX_COVERS = 8;

// SDL's software renderer draws a two-triangle rectangle whose source is one
// texel column or row of a larger texture untextured, in the vertex colour
// (a nine-slice's one-texel centre came out white).
bool singleTexelSource(const Texture* texture, const RenderVertex* c) {
    if (!texture) return false;
    auto thin = [](float from, float to, int size) {
        return size > 1 && std::abs(to - from) * static_cast<float>(size) < 1.5f;
    };
    return thin(c[0].u, c[2].u, texture->width()) || thin(c[0].v, c[2].v, texture->height());
}

// One step of Sutherland-Hodgman: keeps the part of a convex polygon on one
// side of a vertical (`onY` false) or horizontal line.
int clipSide(const RenderVertex* in, int n, RenderVertex* out, bool onY, float limit,
             bool keepBelow) {
    auto distance = [&](const RenderVertex& v) {
        float d = (onY ? v.y : v.x) - limit;
        return keepBelow ? -d : d;
    };
    int m = 0;
    for (int i = 0; i < n; ++i) {
        const RenderVertex& cur = in[i];
        const RenderVertex& prev = in[(i + n - 1) % n];
        float dc = distance(cur), dp = distance(prev);
        if ((dc >= 0) != (dp >= 0)) out[m++] = vertexBetween(prev, cur, dp / (dp - dc));
        if (dc >= 0) out[m++] = cur;
    }
    return m;
}

// An upright rectangle's corners moved to whole window pixels. SDL's software
// renderer draws such a rectangle from its truncated corner and truncated
// size, so two pieces meeting at a fractional edge (a nine-slice under a
// scale that is not whole) left a one-pixel seam between them; on whole
// pixels the pieces meet exactly.
void snapUpright(RenderVertex* c) {
    bool upright = c[0].y == c[1].y && c[1].x == c[2].x && c[2].y == c[3].y && c[3].x == c[0].x;
    if (!upright) return;
    for (int i = 0; i < 4; ++i) {
        c[i].x = std::floor(c[i].x);
        c[i].y = std::floor(c[i].y);
    }
}

}  // namespace

// Bounds that only touch share no pixel on any backend: a pixel-centre
// rasteriser leaves the centres on a right or bottom edge to the draw beyond
// it, and the software renderer draws from coordinates moved down to whole
// pixels (or truncated), which keeps two draws apart whose bounds were.
bool VertexBatcher::overlaps(const Bounds& a, const Bounds& b) {
    return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}

VertexBatcher::Bounds VertexBatcher::unite(const Bounds& a, const Bounds& b) {
    return {std::min(a.x0, b.x0), std::min(a.y0, b.y0), std::max(a.x1, b.x1), std::max(a.y1, b.y1)};
}

float VertexBatcher::areaOf(const Bounds& b) { return (b.x1 - b.x0) * (b.y1 - b.y0); }

void VertexBatcher::clear() {
    _vertices.clear();
    _indices.clear();
    _batches.clear();
    _clip.reset();
    _outline.reset();
    _quads = 0;
    _culled = 0;
}

void VertexBatcher::setOutput(int width, int height) {
    _width = width;
    _height = height;
}

void VertexBatcher::setClip(std::shared_ptr<const ClipRegion> clip,
                            std::shared_ptr<const ClipOutline> outline) {
    _clip = std::move(clip);
    _outline = _clip ? std::move(outline) : nullptr;
    if (!_clip || _clip->empty()) return;
    _clipBounds = {1e30f, 1e30f, -1e30f, -1e30f};
    for (const PixelRect& r : *_clip) {
        _clipBounds.x0 = std::min(_clipBounds.x0, static_cast<float>(r.x));
        _clipBounds.y0 = std::min(_clipBounds.y0, static_cast<float>(r.y));
        _clipBounds.x1 = std::max(_clipBounds.x1, static_cast<float>(r.x + r.w));
        _clipBounds.y1 = std::max(_clipBounds.y1, static_cast<float>(r.y + r.h));
    }
    if (_clip->size() < 2 || _outline) return;
    // Each band lists, in the clip's order, the rectangles that reach into it.
    const int top = static_cast<int>(_clipBounds.y0);
    const int bands = (static_cast<int>(_clipBounds.y1) - top + BAND_ROWS - 1) / BAND_ROWS;
    _bandStart.assign(static_cast<std::size_t>(bands) + 1, 0);
    for (const PixelRect& r : *_clip)
        for (int k = (r.y - top) / BAND_ROWS; k <= (r.y + r.h - 1 - top) / BAND_ROWS; ++k)
            ++_bandStart[static_cast<std::size_t>(k) + 1];
    for (int k = 0; k < bands; ++k) _bandStart[k + 1] += _bandStart[k];
    _bandRects.resize(_bandStart.back());
    std::vector<std::size_t> next(_bandStart.begin(), _bandStart.end() - 1);
    for (std::size_t i = 0; i < _clip->size(); ++i) {
        const PixelRect& r = (*_clip)[i];
        for (int k = (r.y - top) / BAND_ROWS; k <= (r.y + r.h - 1 - top) / BAND_ROWS; ++k)
            _bandRects[next[static_cast<std::size_t>(k)]++] = static_cast<int>(i);
    }
}

const std::vector<int>& VertexBatcher::clipRectsNear(const Bounds& b) {
    _near.clear();
    const float top = _clipBounds.y0;
    const int last = static_cast<int>(_bandStart.size()) - 2;
    auto band = [&](float y) {
        return static_cast<int>(
            std::clamp(std::floor((y - top) / BAND_ROWS), 0.0f, static_cast<float>(last)));
    };
    const int first = band(b.y0), end = band(b.y1);
    // A rectangle in several of the bands is taken from the first the bounds reach.
    for (int k = first; k <= end; ++k)
        for (std::size_t j = _bandStart[k]; j < _bandStart[k + 1]; ++j) {
            const int i = _bandRects[j];
            const int own =
                ((*_clip)[static_cast<std::size_t>(i)].y - static_cast<int>(top)) / BAND_ROWS;
            if (std::max(own, first) == k) _near.push_back(i);
        }
    std::sort(_near.begin(), _near.end());
    return _near;
}

VertexBatcher::Bounds VertexBatcher::boundsOf(const RenderVertex* v, int count) {
    Bounds b{v[0].x, v[0].y, v[0].x, v[0].y};
    for (int i = 1; i < count; ++i) {
        b.x0 = std::min(b.x0, v[i].x);
        b.y0 = std::min(b.y0, v[i].y);
        b.x1 = std::max(b.x1, v[i].x);
        b.y1 = std::max(b.y1, v[i].y);
    }
    return b;
}

bool VertexBatcher::visible(const Bounds& b) {
    bool off = _width > 0 && (b.x1 <= 0 || b.y1 <= 0 || b.x0 >= _width || b.y0 >= _height);
    if (!off && _clip)
        off = _clip->empty() || b.x1 <= _clipBounds.x0 || b.y1 <= _clipBounds.y0 ||
              b.x0 >= _clipBounds.x1 || b.y0 >= _clipBounds.y1;
    // NaN bounds (a degenerate transform) fail every comparison above: drop them too.
    if (!(b.x0 <= b.x1 && b.y0 <= b.y1)) off = true;
    if (off) ++_culled;
    return !off;
}

VertexBatcher::Batch& VertexBatcher::batchFor(Texture* texture, BlendMode blend,
                                              const std::shared_ptr<const ClipRegion>& clip) {
    if (_batches.empty() || _batches.back().texture != texture || _batches.back().blend != blend ||
        _batches.back().clip != clip)
        _batches.push_back({texture, blend, clip, _vertices.size(), _indices.size(), 0});
    return _batches.back();
}

bool VertexBatcher::addClipped(Texture* texture, BlendMode blend, const RenderVertex* polygon,
                               int count, bool turned) {
    Bounds b = boundsOf(polygon, count);
    bool any = false;
    for (int i : clipRectsNear(b)) {
        const PixelRect& r = (*_clip)[static_cast<std::size_t>(i)];
        float x0 = static_cast<float>(r.x), y0 = static_cast<float>(r.y);
        float x1 = static_cast<float>(r.x + r.w), y1 = static_cast<float>(r.y + r.h);
        if (b.x1 <= x0 || b.y1 <= y0 || b.x0 >= x1 || b.y0 >= y1) continue;  // misses this one
        RenderVertex a[MAX_PIECE], c[MAX_PIECE];
        int n = count;
        std::copy(polygon, polygon + count, a);
        if (b.x0 < x0) n = clipSide(a, n, c, false, x0, false), std::copy(c, c + n, a);
        if (b.x1 > x1) n = clipSide(a, n, c, false, x1, true), std::copy(c, c + n, a);
        if (b.y0 < y0) n = clipSide(a, n, c, true, y0, false), std::copy(c, c + n, a);
        if (b.y1 > y1) n = clipSide(a, n, c, true, y1, true), std::copy(c, c + n, a);
        if (n < 3) continue;
        any = true;
        if (!turned) {
            appendPolygon(texture, blend, a, n);
            continue;
        }
        Batch& batch = batchFor(texture, blend, nullptr);
        int base = static_cast<int>(_vertices.size() - batch.firstVertex);
        _vertices.insert(_vertices.end(), a, a + n);
        // Around the centre, as addQuad draws a turned image.
        RenderVertex centre = a[0];
        centre.x = centre.y = centre.u = centre.v = 0;
        for (int i = 0; i < n; ++i) {
            centre.x += a[i].x / n;
            centre.y += a[i].y / n;
            centre.u += a[i].u / n;
            centre.v += a[i].v / n;
        }
        _vertices.push_back(centre);
        for (int i = 0; i < n; ++i) {
            const int tri[3] = {base + i, base + (i + 1) % n, base + n};
            _indices.insert(_indices.end(), tri, tri + 3);
        }
        batch.indexCount += static_cast<std::size_t>(3 * n);
    }
    return any;
}

void VertexBatcher::appendPolygon(Texture* texture, BlendMode blend, const RenderVertex* polygon,
                                  int count) {
    Batch& batch = batchFor(texture, blend, nullptr);
    int base = static_cast<int>(_vertices.size() - batch.firstVertex);
    _vertices.insert(_vertices.end(), polygon, polygon + count);
    for (int i = 1; i + 1 < count; ++i) {
        const int tri[3] = {base, base + i, base + i + 1};
        _indices.insert(_indices.end(), tri, tri + 3);
    }
    batch.indexCount += static_cast<std::size_t>(3 * (count - 2));
}

bool VertexBatcher::addOutlined(Texture* texture, BlendMode blend, const RenderVertex* polygon,
                                int count, bool quad, bool turned) {
    // The clip's rectangles lie within their bounds and the outline gives
    // their pixels there: first the bounds (where the polygon reaches past
    // them), then the outline.
    Bounds b = boundsOf(polygon, count);
    RenderVertex a[MAX_PIECE], c[MAX_PIECE];
    int n = count;
    std::copy(polygon, polygon + count, a);
    const Bounds& k = _clipBounds;
    if (b.x0 < k.x0) n = clipSide(a, n, c, false, k.x0, false), std::copy(c, c + n, a);
    if (b.x1 > k.x1) n = clipSide(a, n, c, false, k.x1, true), std::copy(c, c + n, a);
    if (b.y0 < k.y0) n = clipSide(a, n, c, true, k.y0, false), std::copy(c, c + n, a);
    if (b.y1 > k.y1) n = clipSide(a, n, c, true, k.y1, true), std::copy(c, c + n, a);
    if (n < 3) return false;
    const bool bounded = b.x0 < k.x0 || b.x1 > k.x1 || b.y0 < k.y0 || b.y1 > k.y1;
    _outlineParts.clear();
    _outlinePartCounts.clear();
    switch (_outline->cut(a, n, _outlineParts, _outlinePartCounts, _outlineWork)) {
        case ClipOutline::Kept::Nothing: return false;
        case ClipOutline::Kept::Whole:
            if (quad && !bounded) {
                const RenderVertex whole[4] = {a[0], a[1], a[2], a[3]};
                appendQuad(texture, blend, nullptr, whole, turned);
            } else {
                appendPolygon(texture, blend, a, n);
            }
            return true;
        case ClipOutline::Kept::Parts: break;
    }
    std::size_t first = 0;
    for (int partCount : _outlinePartCounts) {
        appendPolygon(texture, blend, _outlineParts.data() + first, partCount);
        first += static_cast<std::size_t>(partCount);
    }
    return true;
}

bool VertexBatcher::addClippedRectangle(Texture* texture, BlendMode blend,
                                        const RenderVertex (&corners)[4]) {
    const RenderVertex &o = corners[0], &across = corners[1], &down = corners[3];
    float dx = across.x - o.x, dy = down.y - o.y;
    if (dx == 0 || dy == 0) return false;
    // Any point of the rectangle, by its share of the way along each side.
    auto at = [&](float x, float y) {
        float s = (x - o.x) / dx, t = (y - o.y) / dy;
        auto mix = [&](std::uint8_t a, std::uint8_t b, std::uint8_t c) {
            return static_cast<std::uint8_t>(
                std::clamp(std::lround(a + (b - a) * s + (c - a) * t), 0L, 255L));
        };
        return RenderVertex{x,
                            y,
                            mix(o.r, across.r, down.r),
                            mix(o.g, across.g, down.g),
                            mix(o.b, across.b, down.b),
                            mix(o.a, across.a, down.a),
                            o.u + (across.u - o.u) * s + (down.u - o.u) * t,
                            o.v + (across.v - o.v) * s + (down.v - o.v) * t};
    };
    Bounds b = boundsOf(corners, 4);
    // The parts on each rectangle; a part right under one of the same width
    // extends it, so a quad across many one-row rectangles of a mask's edge
    // comes out as few pieces.
    std::vector<Bounds>& pieces = _pieces;
    pieces.clear();
    for (int i : clipRectsNear(b)) {
        const PixelRect& r = (*_clip)[static_cast<std::size_t>(i)];
        Bounds p{std::max(b.x0, static_cast<float>(r.x)), std::max(b.y0, static_cast<float>(r.y)),
                 std::min(b.x1, static_cast<float>(r.x + r.w)),
                 std::min(b.y1, static_cast<float>(r.y + r.h))};
        if (p.x1 <= p.x0 || p.y1 <= p.y0) continue;
        auto above = std::find_if(pieces.begin(), pieces.end(), [&](const Bounds& q) {
            return q.x0 == p.x0 && q.x1 == p.x1 && q.y1 == p.y0;
        });
        if (above != pieces.end())
            above->y1 = p.y1;
        else
            pieces.push_back(p);
    }
    bool turned = corners[0].v != corners[1].v;
    for (const Bounds& p : pieces) {
        const RenderVertex piece[4] = {at(p.x0, p.y0), at(p.x1, p.y0), at(p.x1, p.y1),
                                       at(p.x0, p.y1)};
        appendQuad(texture, blend, nullptr, piece, turned);
    }
    return !pieces.empty();
}

void VertexBatcher::addQuad(Texture* texture, BlendMode blend, const RenderVertex (&corners)[4]) {
    // The bounds as boundsOf finds them, written out: every quad of the pass asks.
    auto low = [](float a, float b, float c, float d) {
        return std::min(std::min(std::min(a, b), c), d);
    };
    auto high = [](float a, float b, float c, float d) {
        return std::max(std::max(std::max(a, b), c), d);
    };
    const RenderVertex &c0 = corners[0], &c1 = corners[1], &c2 = corners[2], &c3 = corners[3];
    if (!visible({low(c0.x, c1.x, c2.x, c3.x), low(c0.y, c1.y, c2.y, c3.y),
                  high(c0.x, c1.x, c2.x, c3.x), high(c0.y, c1.y, c2.y, c3.y)}))
        return;
    bool turned = corners[0].v != corners[1].v;
    if (_outline) {
        // Cut where the quad lands unclipped.
        RenderVertex snapped[4] = {corners[0], corners[1], corners[2], corners[3]};
        if (_snapUpright) snapUpright(snapped);
        if (addOutlined(texture, blend, snapped, 4, true, turned))
            ++_quads;
        else
            ++_culled;
        return;
    }
    if (_clip && _clip->size() > 1) {
        bool upright = corners[0].y == corners[1].y && corners[1].x == corners[2].x &&
                       corners[2].y == corners[3].y && corners[3].x == corners[0].x;
        bool drawn = upright ? addClippedRectangle(texture, blend, corners)
                             : addClipped(texture, blend, corners, 4, turned);
        // Inside the clip's bounds but on none of its rectangles: culled too.
        if (drawn)
            ++_quads;
        else
            ++_culled;
        return;
    }
    ++_quads;
    appendQuad(texture, blend, _clip, corners, turned);
}

void VertexBatcher::appendQuad(Texture* texture, BlendMode blend,
                               const std::shared_ptr<const ClipRegion>& clip,
                               const RenderVertex (&given)[4], bool turned) {
    Batch& batch = batchFor(texture, blend, clip);
    int base = static_cast<int>(_vertices.size() - batch.firstVertex);
    _vertices.insert(_vertices.end(), given, given + 4);
    // Snapped where they landed: copying every quad first costs the pass its share.
    RenderVertex* corners = &_vertices[_vertices.size() - 4];
    if (_snapUpright) snapUpright(corners);
    if (!turned && !singleTexelSource(texture, corners)) {
        const int quad[6] = {base, base + 1, base + 2, base, base + 2, base + 3};
        _indices.insert(_indices.end(), quad, quad + 6);
        batch.indexCount += 6;
        return;
    }
    // A quarter-turned image (a frame the packer rotated): SDL's software
    // renderer draws any two-triangle rectangle as a plain copy and would
    // lose the turn, so it goes as four triangles around its centre, as does
    // a one-texel source, which that copy would leave untextured.
    RenderVertex centre = corners[0];
    centre.x = (corners[0].x + corners[2].x) / 2;
    centre.y = (corners[0].y + corners[2].y) / 2;
    centre.u = (corners[0].u + corners[2].u) / 2;
    centre.v = (corners[0].v + corners[2].v) / 2;
    _vertices.push_back(centre);
    const int fan[12] = {base,     base + 1, base + 4, base + 1, base + 2, base + 4,
                         base + 2, base + 3, base + 4, base + 3, base,     base + 4};
    _indices.insert(_indices.end(), fan, fan + 12);
    batch.indexCount += 12;
}

void VertexBatcher::addTriangles(Texture* texture, BlendMode blend, const RenderVertex* vertices,
                                 int vertexCount, const int* indices, int indexCount) {
    if (vertexCount <= 0 || indexCount <= 0) return;
    if (!visible(boundsOf(vertices, vertexCount))) return;
    if (_outline || (_clip && _clip->size() > 1)) {
        bool any = false;
        for (int i = 0; i + 3 <= indexCount; i += 3) {
            const RenderVertex triangle[3] = {vertices[indices[i]], vertices[indices[i + 1]],
                                              vertices[indices[i + 2]]};
            any = (_outline ? addOutlined(texture, blend, triangle, 3, false, false)
                            : addClipped(texture, blend, triangle, 3, false)) ||
                  any;
        }
        if (!any) ++_culled;
        return;
    }
    Batch& batch = batchFor(texture, blend, _clip);
    int base = static_cast<int>(_vertices.size() - batch.firstVertex);
    _vertices.insert(_vertices.end(), vertices, vertices + vertexCount);
    for (int i = 0; i < indexCount; ++i) _indices.push_back(base + indices[i]);
    batch.indexCount += static_cast<std::size_t>(indexCount);
}

std::size_t VertexBatcher::vertexEnd(std::size_t batch) const {
    return batch + 1 < _batches.size() ? _batches[batch + 1].firstVertex : _vertices.size();
}

void VertexBatcher::regroup() const {
    _groups.clear();
    _nextInGroup.assign(_batches.size(), NONE);
    _batchBounds.resize(_batches.size());
    _footprints.clear();
    _footprintsOf.assign(_batches.size(), {NONE, NONE});
    for (std::size_t i = 0; i < _batches.size(); ++i) {
        const std::size_t first = _batches[i].firstVertex;
        _batchBounds[i] =
            boundsOf(_vertices.data() + first, static_cast<int>(vertexEnd(i) - first));
    }
    findHidden();
    for (std::size_t i = 0; i < _batches.size(); ++i) {
        if (_hidden[i]) continue;
        const Bounds& area = _batchBounds[i];
        const std::size_t g = groupToJoin(i);
        if (g == NONE) {
            _groups.push_back({i, i, area});
            continue;
        }
        Group& group = _groups[g];
        _nextInGroup[group.last] = i;
        group.last = i;
        group.area = unite(group.area, area);
    }
}

void VertexBatcher::findHidden() const {
    _hidden.assign(_batches.size(), 0);
    _covers.clear();
    if (!_fill) return;
    // From the last batch back, so that the covers are those drawn after the batch tested.
    for (std::size_t i = _batches.size(); i-- > 0;) {
        const Batch& b = _batches[i];
        const Bounds& area = _batchBounds[i];
        // Every pixel any backend may give the batch, on the output and in its clip.
        PixelBox reach{static_cast<int>(std::floor(area.x0)), static_cast<int>(std::floor(area.y0)),
                       static_cast<int>(std::ceil(area.x1)), static_cast<int>(std::ceil(area.y1))};
        if (_width > 0 && _height > 0) {
            reach = {std::max(reach.x0, 0), std::max(reach.y0, 0), std::min(reach.x1, _width),
                     std::min(reach.y1, _height)};
        }
        if (b.clip && b.clip->size() == 1) {
            const PixelRect& c = b.clip->front();
            reach = {std::max(reach.x0, c.x), std::max(reach.y0, c.y),
                     std::min(reach.x1, c.x + c.w), std::min(reach.y1, c.y + c.h)};
        }
        // None of its pixels shows: off the output or its clip, or beneath a cover.
        const bool covered = reach.x1 <= reach.x0 || reach.y1 <= reach.y0 ||
                             std::any_of(_covers.begin(), _covers.end(), [&](const PixelBox& c) {
            return c.x0 <= reach.x0 && c.y0 <= reach.y0 && reach.x1 <= c.x1 && reach.y1 <= c.y1;
        });
        if (covered) {
            _hidden[i] = 1;
            continue;
        }
        if (b.texture == _fill && b.blend == BlendMode::Normal &&
            (!b.clip || b.clip->size() == 1))
            addCovers(i);
    }
}

void VertexBatcher::addCovers(std::size_t batch) const {
    const Batch& b = _batches[batch];
    const RenderVertex* v = _vertices.data() + b.firstVertex;
    const int* index = _indices.data() + b.firstIndex;
    auto area = [](const PixelBox& c) {
        return static_cast<std::int64_t>(c.x1 - c.x0) * (c.y1 - c.y0);
    };
    for (std::size_t k = 0; k + 6 <= b.indexCount; k += 3) {
        // A quad as appendQuad lays it out: two triangles over its four corners.
        const int q = index[k];
        const int expected[6] = {q, q + 1, q + 2, q, q + 2, q + 3};
        if (!std::equal(expected, expected + 6, index + k)) continue;
        const RenderVertex* c = v + q;
        const bool upright =
            c[0].y == c[1].y && c[1].x == c[2].x && c[2].y == c[3].y && c[3].x == c[0].x;
        if (!upright || c[0].a != 255 || c[1].a != 255 || c[2].a != 255 || c[3].a != 255)
            continue;
        k += 3;
        // The pixels every backend fills: those lying wholly inside the quad.
        PixelBox cover{static_cast<int>(std::ceil(std::min(c[0].x, c[2].x))),
                       static_cast<int>(std::ceil(std::min(c[0].y, c[2].y))),
                       static_cast<int>(std::floor(std::max(c[0].x, c[2].x))),
                       static_cast<int>(std::floor(std::max(c[0].y, c[2].y)))};
        if (b.clip) {
            const PixelRect& r = b.clip->front();
            cover = {std::max(cover.x0, r.x), std::max(cover.y0, r.y),
                     std::min(cover.x1, r.x + r.w), std::min(cover.y1, r.y + r.h)};
        }
        if (cover.x1 <= cover.x0 || cover.y1 <= cover.y0) continue;
        if (_covers.size() < MAX_COVERS) {
            _covers.push_back(cover);
            continue;
        }
        auto smallest = std::min_element(
            _covers.begin(), _covers.end(),
            [&](const PixelBox& x, const PixelBox& y) { return area(x) < area(y); });
        if (area(*smallest) < area(cover)) *smallest = cover;
    }
}

std::size_t VertexBatcher::groupToJoin(std::size_t batch) const {
    const Batch& b = _batches[batch];
    const Bounds& area = _batchBounds[batch];
    int tests = MAX_OVERLAP_TESTS;
    const std::size_t stop = _groups.size() > LOOK_BACK ? _groups.size() - LOOK_BACK : 0;
    for (std::size_t g = _groups.size(); g-- > stop;) {
        const Group& group = _groups[g];
        const Batch& head = _batches[group.first];
        if (head.texture == b.texture && head.blend == b.blend && head.clip == b.clip) return g;
        // Moving ahead past this group is only allowed when none of it lies under the batch.
        if (!overlaps(group.area, area)) continue;
        for (std::size_t m = group.first; m != NONE; m = _nextInGroup[m])
            if (overlaps(_batchBounds[m], area) && footprintsMeet(batch, m, tests)) return NONE;
    }
    return NONE;
}

bool VertexBatcher::footprintsMeet(std::size_t a, std::size_t b, int& tests) const {
    const auto [aFirst, aLast] = footprints(a);
    const auto [bFirst, bLast] = footprints(b);
    for (std::size_t i = aFirst; i < aLast; ++i)
        for (std::size_t j = bFirst; j < bLast; ++j)
            if (--tests < 0 || overlaps(_footprints[i], _footprints[j])) return true;
    return false;
}

std::pair<std::size_t, std::size_t> VertexBatcher::footprints(std::size_t batch) const {
    if (_footprintsOf[batch].first != NONE) return _footprintsOf[batch];
    const Batch& b = _batches[batch];
    const RenderVertex* v = _vertices.data() + b.firstVertex;
    const int* index = _indices.data() + b.firstIndex;
    const std::size_t first = _footprints.size();
    Bounds run{};
    float covered = 0;  // by the run's triangles, each counted as its bounds
    for (std::size_t k = 0; k + 2 < b.indexCount; k += 3) {
        const RenderVertex triangle[3] = {v[index[k]], v[index[k + 1]], v[index[k + 2]]};
        const Bounds t = boundsOf(triangle, 3);
        const float own = areaOf(t);
        const Bounds both = unite(run, t);
        if (k > 0 && (areaOf(both) <= FOOTPRINT_SLACK * (covered + own) + SLIVER_AREA ||
                      _footprints.size() - first + 1 >= MAX_FOOTPRINTS)) {
            run = both;
            covered += own;
            continue;
        }
        if (k > 0) _footprints.push_back(run);
        run = t;
        covered = own;
    }
    _footprints.push_back(run);
    return _footprintsOf[batch] = {first, _footprints.size()};
}

void VertexBatcher::readFirstDrawnPixels() const {
    std::vector<const Texture*> unread;
    for (const Group& group : _groups) {
        const Texture* t = _batches[group.first].texture;
        if (t && t->readsPixelsToUpload() &&
            std::find(unread.begin(), unread.end(), t) == unread.end())
            unread.push_back(t);
    }
    if (unread.empty()) return;
    auto pixels = [](const Texture* t) {
        return static_cast<std::int64_t>(t->width()) * t->height();
    };
    std::sort(unread.begin(), unread.end(),
              [&](const Texture* a, const Texture* b) { return pixels(a) > pixels(b); });
    // Its upload waits for the thread's pixels, or reads them itself when
    // the thread has not begun yet.
    if (unread.front()->decodeElsewhere()) unread.erase(unread.begin());
    for (auto t = unread.rbegin(); t != unread.rend(); ++t) (*t)->readPixelsToUpload();
}

FrameStats VertexBatcher::flush(RenderBackend& backend) {
    regroup();
    readFirstDrawnPixels();
    // Every upload and every part written into a texture goes before the
    // first draw: a texture written after a draw of the frame that uses it
    // has the driver draw what came before and wait for it first.
    std::vector<BackendTextureId> ids;
    ids.reserve(_groups.size());
    for (const Group& group : _groups) {
        Texture* texture = _batches[group.first].texture;
        ids.push_back(texture ? texture->bind(backend) : 0);
    }
    bool clipped = false;
    for (std::size_t g = 0; g < _groups.size(); ++g) {
        const Group& group = _groups[g];
        const Batch& b = _batches[group.first];
        const RenderVertex* vertices = _vertices.data() + b.firstVertex;
        std::size_t vertexCount = vertexEnd(group.first) - b.firstVertex;
        const int* indices = _indices.data() + b.firstIndex;
        std::size_t indexCount = b.indexCount;
        if (group.first != group.last) {
            // The group's batches lie apart in the vertex list: copied together for one call.
            _joinedVertices.clear();
            _joinedIndices.clear();
            for (std::size_t m = group.first; m != NONE; m = _nextInGroup[m]) {
                const Batch& part = _batches[m];
                const int base = static_cast<int>(_joinedVertices.size());
                _joinedVertices.insert(_joinedVertices.end(), _vertices.begin() + part.firstVertex,
                                       _vertices.begin() + vertexEnd(m));
                for (std::size_t k = 0; k < part.indexCount; ++k)
                    _joinedIndices.push_back(base + _indices[part.firstIndex + k]);
            }
            vertices = _joinedVertices.data();
            vertexCount = _joinedVertices.size();
            indices = _joinedIndices.data();
            indexCount = _joinedIndices.size();
        }
        const BackendTextureId id = ids[g];
        auto draw = [&] {
            backend.drawTriangles(id, b.blend, vertices, static_cast<int>(vertexCount), indices,
                                  static_cast<int>(indexCount));
        };
        if (!b.clip) {
            if (clipped) backend.setClip(nullptr);
            clipped = false;
            draw();
        } else {
            for (const PixelRect& rect : *b.clip) {
                backend.setClip(&rect);
                clipped = true;
                draw();
            }
        }
    }
    if (clipped) backend.setClip(nullptr);
    return counts();
}

FrameStats VertexBatcher::stats() const {
    regroup();
    return counts();
}

FrameStats VertexBatcher::counts() const {
    FrameStats stats;
    for (const Group& g : _groups) {
        const Batch& b = _batches[g.first];
        stats.drawCalls += b.clip ? static_cast<int>(b.clip->size()) : 1;
    }
    for (const Batch& b : _batches) stats.triangles += static_cast<int>(b.indexCount / 3);
    stats.quads = _quads;
    stats.culled = _culled;
    stats.vertices = static_cast<int>(_vertices.size());
    return stats;
}

CapturedTriangles VertexBatcher::capture() const {
    CapturedTriangles out;
    out.vertices = _vertices;
    for (const Batch& b : _batches) {
        out.parts.push_back({b.texture, out.indices.size(), b.indexCount});
        for (std::size_t i = 0; i < b.indexCount; ++i)
            out.indices.push_back(static_cast<int>(b.firstVertex) + _indices[b.firstIndex + i]);
    }
    return out;
}

}  // namespace engine
