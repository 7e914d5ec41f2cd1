/*
 * Draws part of a sprite or nine-slice according to a percentage. draw picks the path: a
 * nine-slice is cut to the rectangle from barPart, a sprite is drawn either as that same rectangle
 * or as a fan of triangles around the midpoint. Shapes are worked out in fractions of the whole
 * with y up, then scaled twice, once to the node's size for positions and once to the frame's
 * pixels, counted from the top, for the image.
 */
#include "engine/draw/ProgressTimer.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <vector>

#include "engine/render/RenderContext.h"

namespace engine {

RefPtr<ProgressTimer> ProgressTimer::create(RefPtr<Sprite> sprite) {
    return RefPtr<ProgressTimer>(new ProgressTimer(std::move(sprite), nullptr));
}

RefPtr<ProgressTimer> ProgressTimer::create(RefPtr<Scale9Sprite> nineSlice) {
    return RefPtr<ProgressTimer>(new ProgressTimer(nullptr, std::move(nineSlice)));
}

ProgressTimer::ProgressTimer(RefPtr<Sprite> sprite, RefPtr<Scale9Sprite> nineSlice)
    : Node("ProgressTimer"), _sprite(std::move(sprite)), _nineSlice(std::move(nineSlice)) {
    setAnchorPoint({0.5, 0.5});
    if (_sprite) setContentSize(_sprite->getContentSize());
    if (_nineSlice) {
        // The size is copied once here; resizing the nine-slice later does not resize this node.
        setContentSize(_nineSlice->getContentSize());
        _type = Type::Bar;
    }
}

void ProgressTimer::setPercentage(double percentage) {
    // The drawing code counts on this range: above 100 the radial sweep would pass a full turn and
    // the bar would outgrow the sprite.
    _percentage = std::clamp(percentage, 0.0, 100.0);
}

void ProgressTimer::setMidpoint(const Vec2& m) {
    // Keeps the midpoint inside the sprite, so that the distances to the edges in drawRadial are
    // never negative.
    _midpoint = {std::clamp(m.x, 0.0, 1.0), std::clamp(m.y, 0.0, 1.0)};
}

void ProgressTimer::draw(RenderContext& context, const AffineTransform& toWindow) {
    if (_percentage <= 0) return;
    if (_nineSlice) {
        Rect part = barPart();
        const Size& size = _nineSlice->getContentSize();
        // drawPart takes the nine-slice's own coordinates, so the fractions are scaled by its
        // size.
        _nineSlice->drawPart(context, toWindow,
                             Rect(part.origin.x * size.width, part.origin.y * size.height,
                                  part.size.width * size.width, part.size.height * size.height));
        return;
    }
    // drawBar and drawRadial dereference the sprite and its frame without a check, so both must be
    // ruled out here.
    if (!_sprite || !_sprite->getSpriteFrame()) return;
    if (_type == Type::Bar)
        drawBar(context, toWindow);
    else
        drawRadial(context, toWindow);
}

Rect ProgressTimer::barPart() const {
    double alpha = _percentage / 100;
    // An axis with rate 0 is shown in full, one with rate 1 in proportion to the percentage. At 40
    // percent with rate (1, 0) the halves are 0.2 and 0.5; with the midpoint at (0, 0.5), x runs
    // from -0.2 to 0.2 and is then slid to 0 to 0.4, which makes a bar growing from the left edge.
    Vec2 half((1 - _barChangeRate.x + alpha * _barChangeRate.x) / 2,
              (1 - _barChangeRate.y + alpha * _barChangeRate.y) / 2);
    Vec2 lo = _midpoint - half, hi = _midpoint + half;
    // Slide the shown part back inside the sprite.
    if (lo.x < 0) {
        hi.x -= lo.x;
        lo.x = 0;
    }
    if (hi.x > 1) {
        lo.x -= hi.x - 1;
        hi.x = 1;
    }
    if (lo.y < 0) {
        hi.y -= lo.y;
        lo.y = 0;
    }
    if (hi.y > 1) {
        lo.y -= hi.y - 1;
        hi.y = 1;
    }
    return Rect(lo.x, lo.y, hi.x - lo.x, hi.y - lo.y);
}

void ProgressTimer::drawBar(RenderContext& context, const AffineTransform& toWindow) {
    Rect shown = barPart();
    Vec2 lo = shown.origin, hi(shown.getMaxX(), shown.getMaxY());
    const SpriteFrame& f = *_sprite->getSpriteFrame();
    TextureRegion region{f.getTexture(), f.getRect(), f.isRotated()};
    const Size& size = getContentSize();
    double iw = f.getRect().size.width, ih = f.getRect().size.height;
    // Image rows count from the top while the fractions count from the bottom, hence 1 - hi.y. For
    // the lowest 40 percent of an image 50 pixels high, the part starts at row 30 and is 20 rows
    // high.
    Rect part(lo.x * iw, (1 - hi.y) * ih, (hi.x - lo.x) * iw, (hi.y - lo.y) * ih);
    context.quad(f.getTexture(), _sprite->getBlendMode(), toWindow,
                 Rect(lo.x * size.width, lo.y * size.height, (hi.x - lo.x) * size.width,
                      (hi.y - lo.y) * size.height),
                 region.quad(part),
                 context.vertexColor(_sprite->getColor(), _sprite->getOpacity()));
}

void ProgressTimer::drawRadial(RenderContext& context, const AffineTransform& toWindow) {
    constexpr double TAU = 2 * std::numbers::pi;
    double sweep = TAU * _percentage / 100;
    Vec2 m = _midpoint;
    // Clockwise angle from straight up, as seen from the midpoint.
    auto angleOf = [&](const Vec2& p) {
        // The arguments are x before y, which puts zero straight up and makes angles grow to the
        // right: a point level with the midpoint on its right gives a quarter turn. Negative
        // results are wrapped into 0 up to a full turn so that they compare with sweep.
        double a = std::atan2(p.x - m.x, p.y - m.y);
        if (_reverse) a = -a;
        return a < 0 ? a + TAU : a;
    };
    auto boundaryAt = [&](double a) {
        double dx = std::sin(_reverse ? -a : a), dy = std::cos(a);
        // Follows the ray from the midpoint to the nearest edge of the unit square. Only edges the
        // ray heads towards count, and the small thresholds avoid dividing by almost zero; since
        // sine and cosine are never both tiny, at least one edge replaces the starting value.
        double t = 1e9;
        if (dx > 1e-12) t = std::min(t, (1 - m.x) / dx);
        if (dx < -1e-12) t = std::min(t, -m.x / dx);
        if (dy > 1e-12) t = std::min(t, (1 - m.y) / dy);
        if (dy < -1e-12) t = std::min(t, -m.y / dy);
        return Vec2(m.x + dx * t, m.y + dy * t);
    };
    std::vector<Vec2> outline{boundaryAt(0)};
    std::vector<std::pair<double, Vec2>> corners;
    for (Vec2 c : {Vec2(1, 1), Vec2(1, 0), Vec2(0, 0), Vec2(0, 1)})
        corners.emplace_back(angleOf(c), c);
    // The order of the corners depends on the midpoint and the direction, and the outline must
    // follow the sweep or the triangles would overlap.
    std::sort(corners.begin(), corners.end(),
              [](const auto& a, const auto& b) { return a.first < b.first; });
    for (const auto& [a, c] : corners)
        if (a > 0 && a < sweep) outline.push_back(c);
    // At 50 percent from the centre the outline is (0.5, 1), (1, 1), (1, 0), (0.5, 0). At 100
    // percent it ends where it began, which closes the fan.
    outline.push_back(boundaryAt(std::min(sweep, TAU)));

    const SpriteFrame& f = *_sprite->getSpriteFrame();
    TextureRegion region{f.getTexture(), f.getRect(), f.isRotated()};
    const Size& size = getContentSize();
    double iw = f.getRect().size.width, ih = f.getRect().size.height;
    std::vector<Vec2> points{Vec2(m.x * size.width, m.y * size.height)};
    std::vector<Vec2> uvs{region.uvAt(m.x * iw, (1 - m.y) * ih)};
    for (const Vec2& p : outline) {
        points.emplace_back(p.x * size.width, p.y * size.height);
        uvs.push_back(region.uvAt(p.x * iw, (1 - p.y) * ih));
    }
    // Point 0 is the midpoint, and each neighbouring pair of outline points makes a triangle with
    // it.
    std::vector<int> indices;
    for (int i = 1; i + 1 < static_cast<int>(points.size()); ++i)
        indices.insert(indices.end(), {0, i, i + 1});
    Color4B color = context.vertexColor(_sprite->getColor(), _sprite->getOpacity());
    context.triangles(f.getTexture(), _sprite->getBlendMode(), toWindow, points, uvs, {color},
                      indices);
}

}  // namespace engine
