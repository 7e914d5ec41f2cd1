/*
 * Breaks each shape into plain triangles, gathered in point, colour and index arrays that grow
 * until clear(). Every shape ends in addTriangle(), which keeps the arrays in step. draw() then
 * tints a copy of the colours and submits everything in one call.
 */
#include "engine/draw/DrawNode.h"

#include <cmath>
#include <numbers>

#include "engine/render/RenderContext.h"

namespace engine {
namespace {

constexpr int DOT_SEGMENTS = 24;

// Clamped before scaling, so an out-of-range channel cannot wrap in the byte; 0.5 becomes 128.
Color4B bytes(const Color4F& c) {
    auto b = [](float v) {
        return static_cast<std::uint8_t>(std::lround(std::clamp(v, 0.0f, 1.0f) * 255));
    };
    return {b(c.r), b(c.g), b(c.b), b(c.a)};
}

}  // namespace

RefPtr<DrawNode> DrawNode::create() { return RefPtr<DrawNode>(new DrawNode()); }

void DrawNode::addTriangle(const Vec2& a, const Vec2& b, const Vec2& c, const Color4B& color) {
    // Taken before the insert: the second triangle gets indices 3, 4 and 5. Corners are never
    // shared between triangles.
    int base = static_cast<int>(_points.size());
    _points.insert(_points.end(), {a, b, c});
    _colors.insert(_colors.end(), {color, color, color});
    _indices.insert(_indices.end(), {base, base + 1, base + 2});
}

void DrawNode::drawDot(const Vec2& centre, double radius, const Color4F& color) {
    Color4B c = bytes(color);
    for (int i = 0; i < DOT_SEGMENTS; ++i) {
        double a0 = 2 * std::numbers::pi * i / DOT_SEGMENTS,
               a1 = 2 * std::numbers::pi * (i + 1) / DOT_SEGMENTS;
        addTriangle(centre, centre + Vec2(std::cos(a0), std::sin(a0)) * radius,
                    centre + Vec2(std::cos(a1), std::sin(a1)) * radius, c);
    }
}

void DrawNode::drawSegment(const Vec2& from, const Vec2& to, double radius, const Color4F& color) {
    Vec2 d = to - from;
    double length = d.length();
    Color4B c = bytes(color);
    // A segment of no length skips the division and leaves just its dots.
    if (length > 0) {
        // The normal, scaled to the radius: from (0,0) to (10,0) with radius 2 it is (0,2), so the
        // body spans y from -2 to 2.
        Vec2 n = Vec2(-d.y, d.x) * (radius / length);
        addTriangle(from + n, to + n, to - n, c);
        addTriangle(from + n, to - n, from - n, c);
    }
    drawDot(from, radius, color);
    drawDot(to, radius, color);
}

void DrawNode::drawPolygon(const std::vector<Vec2>& points, const Color4F& fill, double borderWidth,
                           const Color4F& border) {
    if (points.size() < 3) return;
    Color4B c = bytes(fill);
    // A fan from the first point, which suits convex outlines: five points give three triangles.
    if (c.a > 0)
        for (std::size_t i = 1; i + 1 < points.size(); ++i)
            addTriangle(points[0], points[i], points[i + 1], c);
    // Each edge is centred on the outline, half the width to either side; the modulo joins the
    // last point to the first.
    if (borderWidth > 0)
        for (std::size_t i = 0; i < points.size(); ++i)
            drawSegment(points[i], points[(i + 1) % points.size()], borderWidth / 2, border);
}

void DrawNode::drawSolidRect(const Vec2& origin, const Vec2& destination, const Color4F& color) {
    drawPolygon({origin, {destination.x, origin.y}, destination, {origin.x, destination.y}}, color,
                0, color);
}

void DrawNode::clear() {
    _points.clear();
    _colors.clear();
    _indices.clear();
}

void DrawNode::draw(RenderContext& context, const AffineTransform& toWindow) {
    if (_indices.empty()) return;
    _shaded.resize(_colors.size());
    Color4B tint = context.vertexColor();
    // The stored colours stay untinted, so a new tint applies afresh each frame: 200 under a tint
    // of 128 gives 100.
    for (std::size_t i = 0; i < _colors.size(); ++i) {
        const Color4B& c = _colors[i];
        _shaded[i] = {static_cast<std::uint8_t>(c.r * tint.r / 255),
                      static_cast<std::uint8_t>(c.g * tint.g / 255),
                      static_cast<std::uint8_t>(c.b * tint.b / 255),
                      static_cast<std::uint8_t>(c.a * tint.a / 255)};
    }
    context.triangles(nullptr, _blend, toWindow, _points, {}, _shaded, _indices);
}

}  // namespace engine
