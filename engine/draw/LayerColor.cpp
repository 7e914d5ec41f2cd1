/*
 * Fills a rectangle from the node's origin to its content size with one colour. The class keeps no
 * colour of its own: the constructor hands it to the node, and draw fills with what
 * context.vertexColor() returns.
 */
#include "engine/draw/LayerColor.h"

#include "engine/render/RenderContext.h"
#include "engine/scene/Director.h"

namespace engine {

RefPtr<LayerColor> LayerColor::create(const Color4B& color) {
    return create(color, Director::DESIGN_WIDTH, Director::DESIGN_HEIGHT);
}

RefPtr<LayerColor> LayerColor::create(const Color4B& color, double width, double height) {
    return RefPtr<LayerColor>(new LayerColor(color, width, height));
}

LayerColor::LayerColor(const Color4B& color, double width, double height) : Node("LayerColor") {
    // Red, green and blue become the node's colour and alpha its opacity, so a half-transparent
    // colour gives a half-opaque node.
    setColor(Color3B(color.r, color.g, color.b));
    setOpacity(color.a);
    setContentSize(Size(width, height));
}

void LayerColor::draw(RenderContext& context, const AffineTransform& toWindow) {
    const Size& size = getContentSize();
    context.solidQuad(toWindow, Rect(0, 0, size.width, size.height), context.vertexColor(), _blend);
}

}  // namespace engine
