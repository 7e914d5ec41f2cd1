#pragma once
// Limits drawing of its children: to a rectangle of its own coordinates
// (a scissor), or to a stencil, a node (not a child) whose drawn pixels,
// with alpha above the threshold, let the children show; inverted, they cut
// a hole instead (the tutorial's full-screen mask). The stencil's mask is
// built on the CPU in the stencil's own box and kept until the stencil's
// shape changes: a stencil that moves by whole pixels keeps its mask. An
// upright rectangle (a solid one, or any under a threshold of 1) needs no
// mask: it clips as the backend's scissor, or around it when inverted. Where
// the backend fills by pixel centres, a mask that is one convex shape (a
// disc, a polygon) clips along its outline rather than its rows.
#include <cstdint>
#include <optional>

#include "engine/render/ClipOutline.h"
#include "engine/render/VertexBatcher.h"
#include "engine/scene/Node.h"

namespace engine {

class ClippingNode : public Node {
public:
    static RefPtr<ClippingNode> create();
    static RefPtr<ClippingNode> create(RefPtr<Node> stencil);

    // Rectangle mode; the rectangle is in this node's coordinates.
    void setClippingRegion(const Rect& rect) { _rect = rect; }
    void clearClippingRegion() { _rect.reset(); }

    // Stencil mode (the stencil is placed in this node's coordinates).
    void setStencil(RefPtr<Node> stencil);
    Node* getStencil() const { return _stencil.get(); }
    void setAlphaThreshold(float threshold) { _threshold = threshold; }
    float getAlphaThreshold() const { return _threshold; }
    void setInverted(bool inverted) { _inverted = inverted; }
    bool isInverted() const { return _inverted; }

    // How many times the mask has been rasterised (it is cached between frames).
    int maskBuilds() const { return _maskBuilds; }

    // The stencil enters and leaves the running scene with this node, so its actions run.
    void onEnter() override;
    void onExit() override;
    void cleanup() override;

    void beginDraw(RenderContext& context, const AffineTransform& toWindow) override;
    void endDraw(RenderContext& context) override;

private:
    ClippingNode() : Node("ClippingNode") {}

    std::optional<Rect> _rect;
    RefPtr<Node> _stencil;
    float _threshold = 1;
    bool _inverted = false;
    bool _pushed = false;
    std::uint64_t _maskKey = 0;
    ClipRegion _mask;
    std::optional<ClipOutline> _outline;  // the mask's, in its box
    int _maskBuilds = 0;
};

}  // namespace engine
