// Where the overlay's highlight puts its circle, arrow and tip for a target,
// and how long it flies there.
#include <gtest/gtest.h>

#include "modules/guide/panel/GuidePanel.h"

namespace {


// Below 300 the speed is 540 points a second, from 300 on it is 2160. The time therefore drops at
// the border: 299 takes about 0.55 s and 300 about 0.14 s.
TEST(GuideOverlayTest, TheFlightTakesTheDistanceAtTheSpeedOfItsBand) {
    const std::pair<double, double> cases[] = {
        {250, 250 / 540.0}, {299, 299 / 540.0}, {300, 300 / 2160.0}, {400, 400 / 2160.0}, {900, 900 / 2160.0}};
    for (const auto& [distance, seconds] : cases) {
        EXPECT_DOUBLE_EQ(game::guideFlightSeconds(distance), seconds) << distance;
    }
}

// Each case changes one input against the small target at (320, 300), so a failure points to one
// rule of the layout.
TEST(GuideOverlayTest, TheCircleArrowAndTipFollowTheTargetsSizeHeightAndEdge) {
    struct Case {
        const char* what;
        engine::Vec2 target;
        engine::Size size;
        engine::Vec2 anchor;
        double tipTextWidth;
        // Left empty, the height on the screen decides: a target at 300 gets its arrow above, one
        // at 700 below. A value of 1 or -1 overrides that.
        std::optional<double> arrowDir;
        // The target's height over 197, plus 0.2: a height of 197 gives 1.2, one of 40 about
        // 0.403.
        double circleScale;
        int direction;
        // Half the scaled height plus 30, at most 110, signed by the direction. A height of 40
        // gives 40 * 0.203 / 2 + 30, about 34.06; a height of 197 would give 128.5 and is cut to
        // 110.
        double arrowY;
        // At least 288; the text of 300 gives 360.
        double tipWidth;
        // A shift from the target that keeps the tip on the screen. Half of 288 is 144, so a
        // target at 50 needs 94 for the tip to start at 0, and one at 600 needs -104 for it to end
        // at 640.
        double tipX;
    };
    // The arrow is 60 high and the tip's text 30; the screen is the design width.
    const Case cases[] = {
        {"a target of the circle's height, low on the screen", {320, 300}, {100, 197}, {0.5, 0.5}, 100, {},
         1.2, 1, 110, 288, 0},
        {"a small one: the arrow's distance below its cap", {320, 300}, {40, 40}, {0.5, 0.5}, 100, {},
         40 / 197.0 + 0.2, 1, 40 * (40 / 197.0) / 2 + 30, 288, 0},
        {"high on the screen: arrow and tip below", {320, 700}, {40, 40}, {0.5, 0.5}, 100, {},
         40 / 197.0 + 0.2, -1, -(40 * (40 / 197.0) / 2 + 30), 288, 0},
        {"arrowDir -1 puts them below a low target too", {320, 300}, {40, 40}, {0.5, 0.5}, 100, -1.0,
         40 / 197.0 + 0.2, -1, -(40 * (40 / 197.0) / 2 + 30), 288, 0},
        {"arrowDir 1 keeps them above a high one", {320, 700}, {40, 40}, {0.5, 0.5}, 100, 1.0,
         40 / 197.0 + 0.2, 1, 40 * (40 / 197.0) / 2 + 30, 288, 0},
        {"a long tip grows past its least width", {320, 300}, {40, 40}, {0.5, 0.5}, 300, {},
         40 / 197.0 + 0.2, 1, 40 * (40 / 197.0) / 2 + 30, 360, 0},
        {"near the left edge the tip moves right", {50, 300}, {40, 40}, {0.5, 0.5}, 100, {},
         40 / 197.0 + 0.2, 1, 40 * (40 / 197.0) / 2 + 30, 288, 94},
        {"near the right edge the tip moves left", {600, 300}, {40, 40}, {0.5, 0.5}, 100, {},
         40 / 197.0 + 0.2, 1, 40 * (40 / 197.0) / 2 + 30, 288, -104},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game::GuideAreaInput in;
        in.target = c.target;
        in.size = c.size;
        in.anchor = c.anchor;
        in.arrowHeight = 60;
        in.tipTextWidth = c.tipTextWidth;
        in.tipTextHeight = 30;
        in.arrowDir = c.arrowDir;
        const game::GuideAreaLayout out = game::layoutGuideArea(in);
        // The expected values are written as quotients such as 40 / 197.0, because this comparison
        // allows only a few units in the last place and a rounded decimal would fail.
        EXPECT_DOUBLE_EQ(out.circleScale, c.circleScale);
        EXPECT_EQ(out.direction, c.direction);
        EXPECT_DOUBLE_EQ(out.arrowY, c.arrowY);
        EXPECT_DOUBLE_EQ(out.tipWidth, c.tipWidth);
        EXPECT_DOUBLE_EQ(out.tipX, c.tipX);
        // The tip stands beyond the arrow, on the arrow's side.
        EXPECT_GT(out.tipY * c.direction, out.arrowY * c.direction);
    }
}

// The offset is the way from the anchor to the middle: with the anchor at (0, 0) a 120 by 80
// target gives 60 and 40. A centred anchor needs no offset.
TEST(GuideOverlayTest, ACornerAnchoredTargetMovesTheCircleToItsMiddle) {
    game::GuideAreaInput in;
    in.size = {120, 80};
    in.anchor = {0, 0};
    in.arrowHeight = 60;
    const game::GuideAreaLayout out = game::layoutGuideArea(in);
    EXPECT_DOUBLE_EQ(out.dx, 60);
    EXPECT_DOUBLE_EQ(out.dy, 40);
}

}  // namespace
