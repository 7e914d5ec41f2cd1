#pragma once
// Shapes in solid colours: dots, thick segments with round ends, filled
// polygons with an optional border, and solid rectangles. Polygons are
// filled as a fan from their first point, so they should be convex.
#include <vector>

#include "engine/render/RenderBackend.h"
#include "engine/scene/Node.h"

namespace engine {

class DrawNode : public Node {
public:
    static RefPtr<DrawNode> create();

    void drawDot(const Vec2& centre, double radius, const Color4F& color);
    void drawSegment(const Vec2& from, const Vec2& to, double radius, const Color4F& color);
    void drawPolygon(const std::vector<Vec2>& points, const Color4F& fill, double borderWidth,
                     const Color4F& border);
    void drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color);
    void clear();
    void setBlendMode(BlendMode mode) { _blend = mode; }

    void draw(RenderContext& context, const AffineTransform& toWindow) override;

private:
    DrawNode() : Node("DrawNode") {}
    void addTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color4B& color);

    std::vector<Vec2> _points;
    std::vector<Color4B> _colors;
    std::vector<int> _indices;
    std::vector<Color4B> _shaded;  // per-draw copy tinted by opacity and colour
    BlendMode _blend = BlendMode::Normal;
};

}  // namespace engine
