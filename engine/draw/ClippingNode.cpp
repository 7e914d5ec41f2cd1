#include "engine/draw/ClippingNode.h"

#include <algorithm>
#include <cmath>
#include <cstring>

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
    MaskKey key;
    key.add(shape.vertices.data(), shape.vertices.size() * sizeof(RenderVertex));
    key.add(shape.indices.data(), shape.indices.size() * sizeof(int));
    for (const auto& part : shape.parts) key.add(part.texture);
    key.add(_threshold);
    key.add(_inverted);
    key.add(w);
    key.add(h);
    if (key.h != _maskKey) {
        _mask = rasterizeStencil(shape, w, h, _threshold, _inverted);
        _maskKey = key.h;
        ++_maskBuilds;
    }
    context.pushClip(_mask);
    _pushed = true;
}

void ClippingNode::endDraw(RenderContext& context) {
    if (_pushed) context.popClip();
    _pushed = false;
}

}  // namespace engine
