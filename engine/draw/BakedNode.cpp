/*
 * bake() and unbake() set the state, and beginDraw() does the baking when the next frame reaches
 * the node. While _texture is held, drawsOwnChildren() is true and draw() emits the quad.
 */
#include "engine/draw/BakedNode.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/render/RenderContext.h"

namespace engine {

RefPtr<BakedNode> BakedNode::create(const Size& size) {
    RefPtr<BakedNode> node(new BakedNode());
    node->setContentSize(size);
    return node;
}

BakedNode::BakedNode() : Node("BakedNode") {}

void BakedNode::bake() {
    _bakeWanted = true;
    _stale = true;
}

void BakedNode::unbake() {
    _bakeWanted = false;
    _texture = nullptr;
}

void BakedNode::beginDraw(RenderContext& context, const AffineTransform&) {
    if (!_bakeWanted || !_stale) return;
    // Cleared before the attempt, so a refused bake is not tried again every frame; the next
    // bake() sets it again.
    _stale = false;
    const Size& size = getContentSize();
    // Rounded up so a fractional edge still gets a pixel: a width of 100.2 gives 101.
    int width = static_cast<int>(std::ceil(size.width));
    int height = static_cast<int>(std::ceil(size.height));
    if (!_texture || _texture->width() != width || _texture->height() != height)
        _texture = Texture::createRenderTarget(width, height);
    if (context.renderInto(*_texture, *this)) return;
    // Without a texture drawsOwnChildren() turns false, so draw() emits nothing.
    _texture = nullptr;
    if (width > 0 && height > 0 && !_refusalLogged) {
        logWarn("BakedNode: the backend draws into no texture: drawn live");
        _refusalLogged = true;
    }
}

void BakedNode::draw(RenderContext& context, const AffineTransform& toWindow) {
    if (!drawsOwnChildren()) return;
    Rect whole(0, 0, _texture->width(), _texture->height());
    TextureRegion region{_texture.get(), whole, false};
    context.quad(_texture.get(), BlendMode::Normal, toWindow, whole, region.quad(whole),
                 context.vertexColor());
}

}  // namespace engine
