#include "engine/draw/ClippingNode.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <memory>

#include "engine/render/RenderContext.h"
#include "engine/render/StencilMask.h"

namespace engine {
namespace {

// FNV-1a over what decides the mask.
struct MaskKey {
    std::uint64_t h = 1469598103934665603ull;
    void add(const void* data, std::size_t n) {
        const auto* p = static_cast<const unsigned char*>(data);
        for (std::size_t i = 0; i < n; ++i) h = (h ^ p[i]) * 1099511628211ull;
    }
    template <class T>
    void add(const T& v) {
        add(&v, sizeof v);
    }
};

// The window outside `box`: what an inverted stencil keeps beyond its own box.
void addAround(ClipRegion& region, const PixelRect& box, int width, int height) {
    if (box.w <= 0 || box.h <= 0) {
        region.push_back({0, 0, width, height});
        return;
    }
    region.push_back({0, 0, width, box.y});
    region.push_back({0, box.y, box.x, box.h});
    region.push_back({box.x + box.w, box.y, width - box.x - box.w, box.h});
    region.push_back({0, box.y + box.h, width, height - box.y - box.h});
}

}  // namespace

RefPtr<ClippingNode> ClippingNode::create() { return RefPtr<ClippingNode>(new ClippingNode()); }

RefPtr<ClippingNode> ClippingNode::create(RefPtr<Node> stencil) {
    auto node = create();
    node->setStencil(std::move(stencil));
    return node;
}

void ClippingNode::setStencil(RefPtr<Node> stencil) {
    if (_stencil && isRunning()) _stencil->onExit();
    _stencil = std::move(stencil);
    _maskKey = 0;
    if (_stencil && isRunning()) _stencil->onEnter();
}

void ClippingNode::onEnter() {
    Node::onEnter();
    if (_stencil) _stencil->onEnter();
}

void ClippingNode::onExit() {
    if (_stencil) _stencil->onExit();
    Node::onExit();
}

void ClippingNode::cleanup() {
    if (_stencil) _stencil->cleanup();
    Node::cleanup();
}

void ClippingNode::beginDraw(RenderContext& context, const AffineTransform& toWindow) {
    _pushed = false;
    if (_rect) {
        Rect r = toWindow.apply(*_rect);
        int x0 = static_cast<int>(std::floor(r.getMinX() + 0.5)),
            y0 = static_cast<int>(std::floor(r.getMinY() + 0.5));
        int x1 = static_cast<int>(std::floor(r.getMaxX() + 0.5)),
            y1 = static_cast<int>(std::floor(r.getMaxY() + 0.5));
        context.pushClip({PixelRect{x0, y0, std::max(0, x1 - x0), std::max(0, y1 - y0)}});
        _pushed = true;
        return;
    }
    if (!_stencil) return;
    CapturedTriangles shape = context.capture(*_stencil, toWindow);
    int w = context.outputWidth(), h = context.outputHeight();
    // An upright rectangle is its own mask, and the backend's scissor when not inverted.
    if (auto rect = uprightRectangleOf(shape, w, h, _threshold, context.white())) {
        ClipRegion region;
        if (_inverted)
            addAround(region, *rect, w, h);
        else
            region.push_back(*rect);
        context.pushClip(region);
        _pushed = true;
        return;
    }
    // The mask is made in the shape's own box, so a stencil that only moves
    // (by whole pixels, within the window) keeps its mask: it is keyed by the
    // shape relative to its box and moved with it.
    float minX = 0, minY = 0, maxX = 0, maxY = 0;
    if (!shape.vertices.empty()) {
        minX = maxX = shape.vertices[0].x;
        minY = maxY = shape.vertices[0].y;
        for (const RenderVertex& v : shape.vertices) {
            minX = std::min(minX, v.x);
            minY = std::min(minY, v.y);
            maxX = std::max(maxX, v.x);
            maxY = std::max(maxY, v.y);
        }
    }
    // Only the part of the box the window shows matters (NaN counts as nothing).
    auto pixel = [](float v, int limit) {
        return v >= 0 ? (v <= static_cast<float>(limit) ? static_cast<int>(v) : limit) : 0;
    };
    int visX0 = pixel(std::floor(minX), w), visY0 = pixel(std::floor(minY), h);
    int visX1 = std::max(visX0, pixel(std::ceil(maxX), w));
    int visY1 = std::max(visY0, pixel(std::ceil(maxY), h));
    // To 1/256 of a pixel: the same shape moved lands on the same numbers,
    // whatever rounding its transform picked up on the way.
    auto relative = [](float v, int origin) {
        return std::round((v - static_cast<float>(origin)) * 256.0f) / 256.0f;
    };
    for (RenderVertex& v : shape.vertices) {
        v.x = relative(v.x, visX0);
        v.y = relative(v.y, visY0);
    }
    int maskW = visX1 - visX0, maskH = visY1 - visY0;
    MaskKey key;
    key.add(shape.vertices.data(), shape.vertices.size() * sizeof(RenderVertex));
    key.add(shape.indices.data(), shape.indices.size() * sizeof(int));
    for (const auto& part : shape.parts) key.add(part.texture);
    key.add(_threshold);
    key.add(_inverted);
    key.add(maskW);
    key.add(maskH);
    const bool outlined = context.cutsAlongOutlines();
    key.add(outlined);
    if (key.h != _maskKey) {
        _mask = rasterizeStencil(shape, maskW, maskH, _threshold, _inverted,
                                 outlined ? &_outline : nullptr);
        if (!outlined) _outline.reset();
        _maskKey = key.h;
        ++_maskBuilds;
    }
    ClipRegion region;
    region.reserve(_mask.size() + 4);
    for (PixelRect r : _mask) {
        r.x += visX0;
        r.y += visY0;
        region.push_back(r);
    }
    // Everything of the window outside the box is kept too.
    if (_inverted) addAround(region, {visX0, visY0, maskW, maskH}, w, h);
    std::shared_ptr<const ClipOutline> outline;
    if (_outline) {
        outline = std::make_shared<const ClipOutline>(
            _outline->movedBy(static_cast<float>(visX0), static_cast<float>(visY0)));
    }
    context.pushClip(region, std::move(outline));
    _pushed = true;
}

void ClippingNode::endDraw(RenderContext& context) {
    if (_pushed) context.popClip();
    _pushed = false;
}

}  // namespace engine
