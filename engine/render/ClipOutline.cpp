/*
 * Builds convex outlines and cuts convex polygons along them, keeping the part within or the parts
 * beyond. hullOf orders the corners so that cross is positive inside, and cut relies on that sign
 * and on the bounds findBounds takes from the corners. A cut tries the bounds first, then takes
 * the polygon through the edges one at a time, each edge working on what the edge before left
 * within. The vectors in Work carry only capacity from one cut to the next.
 */
#include "engine/render/ClipOutline.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {

using Point = ClipOutline::Point;

// Zero on the edge's line, and growing in proportion to the distance from it, which lets cut
// interpolate with it. For a (0,0), b (4,0) and the point (1,2) it gives 4 * 2 - 0 * 1 = 8.
float cross(const Point& a, const Point& b, float x, float y) {
    return (b.x - a.x) * (y - a.y) - (b.y - a.y) * (x - a.x);
}

void findBounds(ClipOutline& outline) {
    if (outline.corners.empty()) return;
    outline.low = outline.high = outline.corners[0];
    for (const Point& p : outline.corners) {
        outline.low = {std::min(outline.low.x, p.x), std::min(outline.low.y, p.y)};
        outline.high = {std::max(outline.high.x, p.x), std::max(outline.high.y, p.y)};
    }
}

}  // namespace

RenderVertex vertexBetween(const RenderVertex& a, const RenderVertex& b, float t) {
    auto mix = [t](std::uint8_t x, std::uint8_t y) {
        // The channels are subtracted as ints, so a falling channel works: 200 to 100 at t = 0.25
        // gives 175.
        return static_cast<std::uint8_t>(std::lround(x + (y - x) * t));
    };
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, mix(a.r, b.r),
            mix(a.g, b.g),         mix(a.b, b.b),         mix(a.a, b.a),
            a.u + (b.u - a.u) * t, a.v + (b.v - a.v) * t};
}

ClipOutline ClipOutline::hullOf(std::vector<Point> points, bool inverted) {
    ClipOutline outline;
    outline.inverted = inverted;
    std::sort(points.begin(), points.end(), [](const Point& a, const Point& b) {
        return a.x < b.x || (a.x == b.x && a.y < b.y);
    });
    // unique drops only adjacent duplicates, so it depends on the sort above.
    points.erase(
        std::unique(points.begin(), points.end(),
                    [](const Point& a, const Point& b) { return a.x == b.x && a.y == b.y; }),
        points.end());
    if (points.size() < 3) return outline;
    // Lower then upper chain; a corner that does not turn the right way goes.
    std::vector<Point>& hull = outline.corners;
    hull.resize(2 * points.size());
    std::size_t k = 0;
    // `<= 0` also drops corners on a straight run: of (0,0), (1,0), (2,0) the middle one goes.
    for (std::size_t i = 0; i < points.size(); ++i) {
        while (k >= 2 && cross(hull[k - 2], hull[k - 1], points[i].x, points[i].y) <= 0) --k;
        hull[k++] = points[i];
    }
    // `lower` keeps the finished lower chain, up to its rightmost point, from being popped by the
    // upper one.
    for (std::size_t i = points.size() - 1, lower = k + 1; i-- > 0;) {
        while (k >= lower && cross(hull[k - 2], hull[k - 1], points[i].x, points[i].y) <= 0) --k;
        hull[k++] = points[i];
    }
    // The upper chain ends on the first point again, so the repeat is dropped. Points all on one
    // line come down to two corners here and are cleared.
    hull.resize(k - 1);
    if (hull.size() < 3) hull.clear();
    findBounds(outline);
    return outline;
}

ClipOutline ClipOutline::movedBy(float dx, float dy) const {
    ClipOutline moved = *this;
    for (Point& p : moved.corners) p = {p.x + dx, p.y + dy};
    // Taken from the moved corners, so the bounds match their rounded coordinates exactly.
    findBounds(moved);
    return moved;
}

ClipOutline::Kept ClipOutline::cut(const RenderVertex* polygon, int count,
                                   std::vector<RenderVertex>& parts, std::vector<int>& counts,
                                   Work& work) const {
    // The answer for a polygon that has no area in common with the outline.
    const Kept beyond = inverted ? Kept::Whole : Kept::Nothing;
    if (corners.size() < 3 || count < 3) return beyond;
    float x0 = polygon[0].x, y0 = polygon[0].y, x1 = x0, y1 = y0;
    for (int i = 1; i < count; ++i) {
        x0 = std::min(x0, polygon[i].x), y0 = std::min(y0, polygon[i].y);
        x1 = std::max(x1, polygon[i].x), y1 = std::max(y1, polygon[i].y);
    }
    if (x1 <= low.x || y1 <= low.y || x0 >= high.x || y0 >= high.y) return beyond;
    auto keep = [&](const std::vector<RenderVertex>& part) {
        parts.insert(parts.end(), part.begin(), part.end());
        counts.push_back(static_cast<int>(part.size()));
    };
    std::vector<RenderVertex>& current = work.current;
    current.assign(polygon, polygon + count);
    bool split = false;
    // Edge by edge: a hole keeps each part beyond an edge and goes on with the
    // part within it; a window goes on with the part within only.
    for (std::size_t e = 0; e < corners.size(); ++e) {
        const Point& a = corners[e];
        const Point& b = corners[(e + 1) % corners.size()];
        work.side.resize(current.size());
        bool anyIn = false, anyOut = false;
        for (std::size_t i = 0; i < current.size(); ++i) {
            work.side[i] = cross(a, b, current[i].x, current[i].y);
            anyIn = anyIn || work.side[i] > 0;
            anyOut = anyOut || work.side[i] < 0;
        }
        // Corners exactly on the edge count for neither side, so a polygon that only touches it is
        // not split.
        if (!anyOut) continue;
        if (!anyIn) {
            // A window appends only at the very end, so `parts` is still untouched here.
            if (!inverted) return Kept::Nothing;
            if (!split) return Kept::Whole;
            // Earlier edges have already appended their pieces, so the remainder has to join them.
            keep(current);
            return Kept::Parts;
        }
        // Both sides get the same corners where the edge crosses.
        std::vector<RenderVertex>& inside = work.inside;
        inside.clear();
        const std::size_t outsideStart = parts.size();
        for (std::size_t i = 0; i < current.size(); ++i) {
            const std::size_t before = (i + current.size() - 1) % current.size();
            const float dp = work.side[before], dc = work.side[i];
            if ((dp > 0 && dc < 0) || (dp < 0 && dc > 0)) {
                // The signs differ, so the divisor is never zero; dp = 3 and dc = -1 put the
                // crossing 0.75 of the way from the corner before.
                RenderVertex crossing = vertexBetween(current[before], current[i], dp / (dp - dc));
                inside.push_back(crossing);
                if (inverted) parts.push_back(crossing);
            }
            // A corner on the edge goes to both sides and needs no crossing.
            if (dc >= 0) inside.push_back(current[i]);
            if (dc <= 0 && inverted) parts.push_back(current[i]);
        }
        if (inverted) counts.push_back(static_cast<int>(parts.size() - outsideStart));
        std::swap(current, inside);
        split = true;
    }
    // What is left after the last edge lies within the outline, so a hole drops it.
    if (inverted) return split ? Kept::Parts : Kept::Nothing;
    if (!split) return Kept::Whole;
    keep(current);
    return Kept::Parts;
}

}  // namespace engine
