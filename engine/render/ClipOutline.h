#pragma once
// A clip's shape as geometry: a convex polygon in window pixels that drawing
// is kept inside of, or outside of (a hole). Where the backend fills a
// triangle with exactly the pixels whose centres it covers, as a stencil's
// mask counts them, geometry cut along the outline shows the mask's pixels
// in a few slanted pieces, where the mask's rows of rectangles cut a piece
// per row. The parts of a cut share their cut edges' corners, so they meet
// without a gap or a pixel drawn twice.
#include <vector>

#include "engine/render/RenderBackend.h"

namespace engine {

// The vertex a fraction `t` of the way from `a` to `b`: position, colour and
// texture coordinates.
RenderVertex vertexBetween(const RenderVertex& a, const RenderVertex& b, float t);

struct ClipOutline {
    struct Point {
        float x, y;
    };
    // Convex; along each edge a to b (the last back to the first) the inside
    // is where the cross product (b - a) x (p - a) is positive.
    std::vector<Point> corners;
    bool inverted = false;        // keeps what lies outside
    Point low{0, 0}, high{0, 0};  // the corners' bounds

    // The convex hull of the points; fewer than three corners when they enclose nothing.
    static ClipOutline hullOf(std::vector<Point> points, bool inverted);
    ClipOutline movedBy(float dx, float dy) const;

    // Room a cut works in, kept by its caller between cuts.
    struct Work {
        std::vector<RenderVertex> current, inside;
        std::vector<float> side;
    };
    enum class Kept { Nothing, Whole, Parts };
    // Cuts a convex polygon (in either turning order) to what the outline
    // keeps. Parts: each kept convex part is appended to `parts`, its corner
    // count to `counts`; Whole and Nothing append nothing.
    Kept cut(const RenderVertex* polygon, int count, std::vector<RenderVertex>& parts,
             std::vector<int>& counts, Work& work) const;
};

}  // namespace engine
