/*
 * Checks rectangle tests and unions, then how affine transforms combine, invert and act on points
 * and rectangles.
 */
#include "engine/core/Geometry.h"

#include <gtest/gtest.h>

namespace {

using engine::AffineTransform;
using engine::Rect;
using engine::Vec2;

TEST(GeometryTest, RectContainsIntersectsAndUnites) {
    const Rect r(0, 0, 10, 20);
    struct Case {
        Vec2 p;
        bool inside;
    };
    // Edges count as inside, including the far corner (10, 20); a point just past an edge does
    // not.
    for (const Case& c : {Case{{5, 5}, true}, Case{{0, 0}, true}, Case{{10, 20}, true},
                          Case{{10.01, 5}, false}, Case{{5, -0.01}, false}}) {
        EXPECT_EQ(r.containsPoint(c.p), c.inside) << c.p.x << "," << c.p.y;
    }
    EXPECT_TRUE(r.intersectsRect(Rect(5, 5, 10, 10)));
    EXPECT_TRUE(r.intersectsRect(Rect(10, 20, 5, 5)));  // corners touch
    EXPECT_FALSE(r.intersectsRect(Rect(11, 0, 5, 5)));
    // The union spans x from -5 to 10 and y from 0 to 40, hence width 15 and height 40.
    EXPECT_EQ(r.unionWithRect(Rect(-5, 10, 10, 30)), Rect(-5, 0, 15, 40));
}

TEST(GeometryTest, TransformsConcatInOrderAndInvert) {
    AffineTransform scale = AffineTransform::scaling(2, 3);
    AffineTransform move = AffineTransform::translation(10, 20);
    // (1, 1) scales to (2, 3), then moves to (12, 23). In the other order it moves to (11, 21),
    // then scales to (22, 63).
    EXPECT_EQ(scale.concat(move).apply(Vec2(1, 1)), Vec2(12, 23));  // scale first
    EXPECT_EQ(move.concat(scale).apply(Vec2(1, 1)), Vec2(22, 63));  // move first
    // Clockwise: +x turns to -y.
    EXPECT_TRUE(AffineTransform::rotation(90).apply(Vec2(1, 0)).fuzzyEquals({0, -1}, 1e-12));
    AffineTransform t = AffineTransform::skewing(10, 20)
                            .concat(AffineTransform::rotation(33))
                            .concat(scale)
                            .concat(move);
    Vec2 p(3, -7);
    EXPECT_TRUE(t.invert().apply(t.apply(p)).fuzzyEquals(p, 1e-9));
    // A zero scale flattens one axis and has no inverse; the result is the identity, not an error.
    EXPECT_EQ(AffineTransform::scaling(0, 1).invert(), AffineTransform::identity());
    // A turned rectangle yields its bounding box, so a quarter turn swaps width and height. The
    // comparison is near, not exact, because of rounding.
    Rect box = AffineTransform::rotation(90).apply(Rect(0, 0, 4, 2));
    EXPECT_NEAR(box.size.width, 2, 1e-12);
    EXPECT_NEAR(box.size.height, 4, 1e-12);
}

}  // namespace
