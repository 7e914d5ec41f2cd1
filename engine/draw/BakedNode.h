#pragma once
// A subtree drawn once: after bake() the next frame draws the node's children
// into a texture of the node's size, and from then on that texture as one
// quad instead of them, until bake() draws them again or unbake() goes back
// to drawing them live. Changes to the children show only at the next bake.
// The texture has one pixel per unit of the node, so it is sharpest where
// the node is drawn at scale 1. A backend without target textures draws the
// children live (one line logged).
#include "engine/render/Texture.h"
#include "engine/scene/Node.h"

namespace engine {

class BakedNode : public Node {
public:
    static RefPtr<BakedNode> create(const Size& size);

    void bake();
    void unbake();
    bool isBaked() const { return _bakeWanted; }

    void beginDraw(RenderContext& context, const AffineTransform& toWindow) override;
    void draw(RenderContext& context, const AffineTransform& toWindow) override;
    bool drawsOwnChildren() const override { return _bakeWanted && _texture; }

private:
    BakedNode();

    bool _bakeWanted = false;
    bool _stale = false;
    bool _refusalLogged = false;
    RefPtr<Texture> _texture;
};

}  // namespace engine
