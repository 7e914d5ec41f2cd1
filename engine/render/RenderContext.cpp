/*
 * Turns node rectangles and triangles into vertices in window pixels and appends them to the
 * batcher the context was built with, under the clip on top of a stack. Nothing reaches the
 * backend from the drawing helpers themselves; the batcher is flushed later. Capturing a subtree
 * and drawing into a target texture both run Renderer::walk with a second context over a batcher
 * of their own, so the frame's list and clip stack are not touched. Each pushClip needs its
 * popClip, or the clip stays on whatever is drawn next.
 */
#include "engine/render/RenderContext.h"

#include <algorithm>

#include "engine/render/Renderer.h"
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

RenderVertex vertexAt(const AffineTransform& t, double x, double y, const Color4B& c, float u,
                      float v) {
    return {static_cast<float>(t.a * x + t.c * y + t.tx),
            static_cast<float>(t.b * x + t.d * y + t.ty),
            c.r,
            c.g,
            c.b,
            c.a,
            u,
            v};
}

// Right and bottom edges are exclusive, so rectangles that only touch share nothing: {0,0,10,10}
// and {10,0,5,5} give x0 = x1 = 10 and no result.
std::optional<PixelRect> intersect(const PixelRect& a, const PixelRect& b) {
    int x0 = std::max(a.x, b.x), y0 = std::max(a.y, b.y);
    int x1 = std::min(a.x + a.w, b.x + b.w), y1 = std::min(a.y + a.h, b.y + b.h);
    if (x1 <= x0 || y1 <= y0) return std::nullopt;
    return PixelRect{x0, y0, x1 - x0, y1 - y0};
}

}  // namespace

QuadUv QuadUv::of(const Texture& texture, const Rect& pixels, bool rotated) {
    // quad() takes its part relative to the image, not the texture, so the whole image starts at
    // (0, 0) wherever `pixels` lies.
    TextureRegion region{&texture, pixels, rotated};
    return region.quad(Rect(0, 0, pixels.size.width, pixels.size.height));
}

QuadUv QuadUv::flipped(bool x, bool y) const {
    // Swaps whole corners instead of mirroring u or v, so it also holds for a region stored
    // turned, where the image's x runs along v. With both flips each corner ends up with its
    // diagonal opposite's coordinates, a half turn.
    QuadUv out = *this;
    // Corners: 0 bottom-left, 1 bottom-right, 2 top-right, 3 top-left.
    auto swap = [&](int a, int b) {
        std::swap(out.u[a], out.u[b]);
        std::swap(out.v[a], out.v[b]);
    };
    if (x) {
        swap(0, 1);
        swap(2, 3);
    }
    if (y) {
        swap(0, 3);
        swap(1, 2);
    }
    return out;
}

// Example for a turned 30x10 image with its rect at (100, 50): it covers 10 pixels across and 30
// down, so image point (0, 0) lands on texture pixel (110, 50), (30, 0) on (110, 80) and (0, 10)
// on (100, 50), before the division by the texture's size.
Vec2 TextureRegion::uvAt(double px, double py) const {
    // At least 1, so that a texture of no size does not divide by zero.
    double w = std::max(1, texture->width());
    double h = std::max(1, texture->height());
    if (!rotated) return {(rect.origin.x + px) / w, (rect.origin.y + py) / h};
    // Turned clockwise: the image's top edge runs down the stored region's right side.
    return {(rect.origin.x + rect.size.height - py) / w, (rect.origin.y + px) / h};
}

QuadUv TextureRegion::quad(const Rect& part) const {
    double x0 = part.origin.x, y0 = part.origin.y;
    double x1 = x0 + part.size.width, y1 = y0 + part.size.height;
    // Local bottom-left is the image's (x0, y1): image pixels run down.
    Vec2 c[4] = {uvAt(x0, y1), uvAt(x1, y1), uvAt(x1, y0), uvAt(x0, y0)};
    QuadUv out;
    for (int i = 0; i < 4; ++i) {
        out.u[i] = static_cast<float>(c[i].x);
        out.v[i] = static_cast<float>(c[i].y);
    }
    return out;
}

Color4B RenderContext::vertexColor(const Color3B& tint, std::uint8_t alpha) const {
    // The product is computed as int and rounded down: 255 leaves the other factor as it is, and
    // 128 with 128 gives 64.
    auto m = [](std::uint8_t a, std::uint8_t b) { return static_cast<std::uint8_t>(a * b / 255); };
    return {m(_color.r, tint.r), m(_color.g, tint.g), m(_color.b, tint.b), m(_opacity, alpha)};
}

void RenderContext::tint(const Color3B& by) {
    // Only the colour is taken over; the alpha worked out beside it is dropped, so the opacity
    // stays. Repeated calls multiply up.
    const Color4B tinted = vertexColor(by);
    _color = {tinted.r, tinted.g, tinted.b};
}

void RenderContext::quad(Texture* texture, BlendMode blend, const AffineTransform& t, const Rect& r,
                         const QuadUv& uv, const Color4B& c) {
    // y1 is the upper edge because local y runs up, which is why the corners below read the
    // texture coordinates from index 3 down to 0.
    double x0 = r.origin.x, y0 = r.origin.y, x1 = x0 + r.size.width, y1 = y0 + r.size.height;
    // Window order: top-left, top-right, bottom-right, bottom-left (local y up).
    const RenderVertex corners[4] = {
        vertexAt(t, x0, y1, c, uv.u[3], uv.v[3]),
        vertexAt(t, x1, y1, c, uv.u[2], uv.v[2]),
        vertexAt(t, x1, y0, c, uv.u[1], uv.v[1]),
        vertexAt(t, x0, y0, c, uv.u[0], uv.v[0]),
    };
    _batcher.addQuad(texture, blend, corners);
}

void RenderContext::solidQuad(const AffineTransform& t, const Rect& r, const Color4B& c,
                              BlendMode blend) {
    // All four corners sample the middle of the white texture, so the given colour comes out
    // unchanged.
    quad(_white, blend, t, r, {{0.5f, 0.5f, 0.5f, 0.5f}, {0.5f, 0.5f, 0.5f, 0.5f}}, c);
}

void RenderContext::triangles(Texture* texture, BlendMode blend, const AffineTransform& t,
                              const std::vector<Vec2>& points, const std::vector<Vec2>& uvs,
                              const std::vector<Color4B>& colors, const std::vector<int>& indices) {
    std::vector<RenderVertex> vertices;
    vertices.reserve(points.size());
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Short lists are allowed: a point without a coordinate samples the texture's middle, and
        // the last colour serves all remaining points, so a single entry colours the whole shape.
        Vec2 uv = i < uvs.size() ? uvs[i] : Vec2(0.5, 0.5);
        const Color4B& c = colors.empty() ? Color4B() : colors[std::min(i, colors.size() - 1)];
        vertices.push_back(vertexAt(t, points[i].x, points[i].y, c, static_cast<float>(uv.x),
                                    static_cast<float>(uv.y)));
    }
    _batcher.addTriangles(texture ? texture : _white, blend, vertices.data(),
                          static_cast<int>(vertices.size()), indices.data(),
                          static_cast<int>(indices.size()));
}

void RenderContext::pushClip(const ClipRegion& region, std::shared_ptr<const ClipOutline> outline) {
    auto combined = std::make_shared<ClipRegion>();
    const ClipRegion* outer = currentClip();
    // Within one outer rectangle the combined region's bounds lie inside it,
    // so the outline still gives its pixels there.
    if (outer && (outer->size() != 1 || _outlines.back())) outline = nullptr;
    // Every pair of rectangles is intersected: {0,0,100,100} with {50,50,100,100} leaves
    // {50,50,50,50}. When nothing overlaps, the result is an empty region and not a null one,
    // since null means unlimited drawing.
    if (outer) {
        for (const PixelRect& a : *outer)
            for (const PixelRect& b : region)
                if (auto both = intersect(a, b)) combined->push_back(*both);
    } else {
        for (const PixelRect& r : region)
            if (r.w > 0 && r.h > 0) combined->push_back(r);
    }
    // Both stacks grow together, with a null entry where there is no outline, because popClip
    // shortens them together and pushClip reads the outer outline from the same level.
    _clips.push_back(combined);
    _outlines.push_back(outline);
    _batcher.setClip(combined, std::move(outline));
}

void RenderContext::popClip() {
    if (!_clips.empty()) {
        _clips.pop_back();
        _outlines.pop_back();
    }
    // Hands the batcher the enclosing clip again, or none once the stack is empty.
    _batcher.setClip(_clips.empty() ? nullptr : _clips.back(),
                     _outlines.empty() ? nullptr : _outlines.back());
}

CapturedTriangles RenderContext::capture(Node& node, const AffineTransform& parentToWindow) {
    // The inner context starts with no clip, so the triangles come out uncut by the clips current
    // here. Snapping follows the backend, so that a stencil's edges match the same node drawn
    // normally.
    VertexBatcher local;
    local.setSnapUpright(_renderer.backend().truncatesUprightRectangles());
    RenderContext inner(_renderer, local, _white);
    _renderer.walk(inner, node, parentToWindow, 255, Color3B::white(), false, false);
    return local.capture();
}

bool RenderContext::renderInto(Texture& target, Node& node) {
    RenderBackend& backend = _renderer.backend();
    BackendTextureId id = target.bind(backend);
    if (!id) return false;
    VertexBatcher local;
    local.setOutput(target.width(), target.height());
    local.setSnapUpright(backend.truncatesUprightRectangles());
    RenderContext inner(_renderer, local, _white);
    // Turns y over for the target's rows: with a height of 64, local y 0 maps to 64, the bottom
    // edge, and y 64 maps to 0.
    const AffineTransform toTarget{1, 0, 0, -1, 0, static_cast<double>(target.height())};
    // Only the children are walked, so the node's own transform, opacity, colour and draw() play
    // no part.
    for (const auto& child : node.getChildren())
        _renderer.walk(inner, *child, toTarget, 255, Color3B::white(), false, false);
    // The target is switched only after the walk. A renderInto() made by a child during the walk
    // ends by selecting the window, which would send this flush to the wrong place if the target
    // were already set.
    backend.setRenderTarget(id);
    local.flush(backend);
    backend.setRenderTarget(0);
    return true;
}

bool RenderContext::cutsAlongOutlines() const { return _renderer.backend().fillsByPixelCentres(); }

int RenderContext::outputWidth() const { return _renderer.backend().outputWidth(); }
int RenderContext::outputHeight() const { return _renderer.backend().outputHeight(); }

}  // namespace engine
