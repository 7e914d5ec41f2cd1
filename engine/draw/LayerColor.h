#pragma once
// A rectangle of one colour, the design size unless given; its colour and
// opacity are the node's own.
#include "engine/render/RenderBackend.h"
#include "engine/scene/Node.h"

namespace engine {

class LayerColor : public Node {
public:
    static RefPtr<LayerColor> create(const Color4B& color);
    static RefPtr<LayerColor> create(const Color4B& color, double width, double height);

    void setBlendMode(BlendMode mode) { _blend = mode; }
    void draw(RenderContext& context, const AffineTransform& toWindow) override;

private:
    LayerColor(const Color4B& color, double width, double height);

    BlendMode _blend = BlendMode::Normal;
};

}  // namespace engine
