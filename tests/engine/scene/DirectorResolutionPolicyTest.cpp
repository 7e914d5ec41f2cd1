/*
 * Checks that each resolution policy gives the same answer in three places: the numbers the
 * director reports, the pixels it draws and the taps it delivers. Each case opens a headless
 * window of one size with a 640 x 960 design area and compares scale, visible size and origin. It
 * then puts small squares in the corners of the visible area, renders a frame and taps the window
 * pixels where they should appear. Design y grows upwards and window rows grow downwards, so both
 * mappings have to flip it.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <vector>

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/ui/Layout.h"
#include "support/HeadlessRender.h"

namespace engine {
namespace {

using testsupport::pixelNear;
using testsupport::RED;

// A red 20 x 20 square that counts the taps that end on it.
RefPtr<Layout> corner(const Vec2& bottomLeft, int& taps) {
    auto square = Layout::create();
    square->setContentSize(Size(20, 20));
    square->setBackGroundColorType(BackGroundColorType::Solid);
    square->setBackGroundColor(Color3B(255, 0, 0));
    square->setPosition(bottomLeft);
    // The listener keeps taps by reference, so the counter must live as long as touches can still
    // reach the square. Counting only Ended makes one Began and Ended pair count once.
    square->addTouchEventListener([&taps](Widget*, TouchEventType type) {
        if (type == TouchEventType::Ended) ++taps;
    });
    return square;
}

// NoBorder takes the larger of width / 640 and height / 960, so the window is filled and one axis
// is cut; FixedWidth takes width / 640 and lets the height follow the window. At 720 x 1280 that
// is max(1.125, 1.333) = 1.333 against 1.125.
TEST(DirectorResolutionPolicyTest, DrawingAndTouchShareThePolicysScaleAndVisibleArea) {
    struct Case {
        ResolutionPolicy policy;
        int width, height;
        double scale;
        Size visible;
        // Half of what is cut off, in design units: (640 - 540) / 2 = 50 for the 720 wide window
        // without borders.
        Vec2 origin;
        // Differs from 960 only under FixedWidth, as 1280 / 1.125 = 1137.8; NoBorder keeps the
        // design's height even when part of it is cut.
        double winHeight;
    };
    const Case cases[] = {
        {ResolutionPolicy::NoBorder, 640, 960, 1, {640, 960}, {0, 0}, 960},
        {ResolutionPolicy::NoBorder, 720, 1280, 4.0 / 3, {540, 960}, {50, 0}, 960},
        {ResolutionPolicy::NoBorder,
         768,
         1024,
         1.2,
         {640, 1024 / 1.2},
         {0, (960 - 1024 / 1.2) / 2},
         960},
        {ResolutionPolicy::FixedWidth, 640, 960, 1, {640, 960}, {0, 0}, 960},
        {ResolutionPolicy::FixedWidth, 720, 1280, 1.125, {640, 1280 / 1.125}, {0, 0}, 1280 / 1.125},
        {ResolutionPolicy::FixedWidth, 768, 1024, 1.2, {640, 1024 / 1.2}, {0, 0}, 1024 / 1.2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message()
                     << (c.policy == ResolutionPolicy::NoBorder ? "no border " : "fixed width ")
                     << c.width << " x " << c.height);
        testsupport::HeadlessRender r(c.width, c.height);
        r.director.setDesignResolutionSize(Size(640, 960), c.policy);
        EXPECT_NEAR(r.director.getDesignScale(), c.scale, 1e-9);
        EXPECT_NEAR(r.director.getVisibleSize().width, c.visible.width, 1e-9);
        EXPECT_NEAR(r.director.getVisibleSize().height, c.visible.height, 1e-9);
        EXPECT_TRUE(r.director.getVisibleOrigin().fuzzyEquals(c.origin, 1e-9));
        EXPECT_NEAR(r.director.getWinSize().height, c.winHeight, 1e-9);

        // Squares in the visible area's bottom-left and top-right corners fill the window's.
        int bottomLeftTaps = 0, topRightTaps = 0;
        r.scene->addChild(corner(c.origin, bottomLeftTaps));
        r.scene->addChild(
            corner(c.origin + Vec2(c.visible.width - 20, c.visible.height - 20), topRightTaps));
        Image frame =
            r.render("DirectorResolutionPolicy-" + std::to_string(static_cast<int>(c.policy)) +
                     "-" + std::to_string(c.width));
        // Row 0 is the top of the image, so the design's bottom-left is near the last row. Two
        // pixels in from the edges is well inside a square that is at least 20 pixels wide.
        EXPECT_TRUE(pixelNear(frame, 2, c.height - 3, RED));
        EXPECT_TRUE(pixelNear(frame, c.width - 3, 2, RED));

        // Window pixels to design coordinates as the window's pointer events are.
        auto tap = [&](double x, double y) {
            TouchDispatcher& touches = r.director.getTouchDispatcher();
            for (TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended})
                touches.queueTouches(phase, {TouchPoint{0, r.director.frameToDesign({x, y})}});
            r.director.stepFrame(1.0 / 60);
        };
        // At 720 x 1280 without borders this is design point (51.5, 2.25), inside the square that
        // starts at x = 50.
        tap(2, static_cast<float>(c.height - 3));
        tap(static_cast<float>(c.width - 3), 2);
        tap(static_cast<float>(c.width) / 2,
            static_cast<float>(c.height) / 2);  // between them: neither
        EXPECT_EQ(bottomLeftTaps, 1);
        EXPECT_EQ(topRightTaps, 1);
    }
}

// A window of another shape shows the whole design area in its own shape,
// centred, with bars beside it that nothing draws on and no tap reaches.
TEST(DirectorResolutionPolicyTest, ShowAllKeepsTheDesignShapeWithBarsBesideIt) {
    struct Case {
        int width, height;
        // The smaller of width / 640 and height / 960, so that the whole design area fits: min(2,
        // 1.0667) for 1280 x 1024.
        double scale;
        Rect area;  // the design area in window pixels
    };
    // What is left over is split evenly: at 1280 x 1024 the area is 682.67 wide with 298.67 on
    // each side, and at 640 x 1280 it is 960 high with 160 above and below.
    const Case cases[] = {
        {640, 960, 1, {0, 0, 640, 960}},
        {1280, 1024, 1024.0 / 960, {(1280 - 640 * 1024.0 / 960) / 2, 0, 640 * 1024.0 / 960, 1024}},
        {1200, 1000, 1000.0 / 960, {(1200 - 640 * 1000.0 / 960) / 2, 0, 640 * 1000.0 / 960, 1000}},
        {640, 1280, 1, {0, 160, 640, 960}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.width << " x " << c.height);
        testsupport::HeadlessRender r(c.width, c.height);
        r.director.setDesignResolutionSize(Size(640, 960), ResolutionPolicy::ShowAll);
        EXPECT_NEAR(r.director.getDesignScale(), c.scale, 1e-9);
        EXPECT_NEAR(r.director.getVisibleSize().width, 640, 1e-9);
        EXPECT_NEAR(r.director.getVisibleSize().height, 960, 1e-9);
        EXPECT_TRUE(r.director.getVisibleOrigin().fuzzyEquals({0, 0}, 1e-9));
        const Rect area = r.director.getDesignAreaInFrame();
        EXPECT_NEAR(area.getMinX(), c.area.getMinX(), 1e-9);
        EXPECT_NEAR(area.getMinY(), c.area.getMinY(), 1e-9);
        EXPECT_NEAR(area.size.width, c.area.size.width, 1e-9);
        EXPECT_NEAR(area.size.height, c.area.size.height, 1e-9);

        // A red square far larger than the design area, and the design's corners.
        int coverTaps = 0, bottomLeftTaps = 0, topRightTaps = 0;
        auto cover = corner({-1000, -1000}, coverTaps);
        // Reaches from -1000 to 2000 on both axes, past the window's edges in every case, so the
        // bars stay black only if drawing is clipped to the design area.
        cover->setContentSize(Size(3000, 3000));
        cover->setBackGroundColor(Color3B(0, 0, 255));
        r.scene->addChild(cover);
        r.scene->addChild(corner({0, 0}, bottomLeftTaps));
        r.scene->addChild(corner({620, 940}, topRightTaps));
        Image frame = r.render("DirectorResolutionPolicy-show-all-" + std::to_string(c.width) +
                               "x" + std::to_string(c.height));
        // Edges can fall between pixels: 298.67 rounds to 299 and 981.33 to 981. The samples below
        // keep off the edges, so no partly covered pixel is looked at.
        const int left = static_cast<int>(std::lround(c.area.getMinX()));
        const int top = static_cast<int>(std::lround(c.area.getMinY()));
        const int right = static_cast<int>(std::lround(c.area.getMaxX()));
        const int bottom = static_cast<int>(std::lround(c.area.getMaxY()));
        EXPECT_TRUE(pixelNear(frame, left + 2, bottom - 3, RED)) << "the design's bottom-left";
        EXPECT_TRUE(pixelNear(frame, right - 3, top + 2, RED)) << "the design's top-right";
        EXPECT_TRUE(pixelNear(frame, (left + right) / 2, (top + bottom) / 2, testsupport::BLUE));
        // Without bars at the sides left is 0, and left - 2 would lie outside the image.
        if (left > 2) {
            EXPECT_TRUE(pixelNear(frame, left - 2, c.height / 2, testsupport::BLACK)) << "bar";
            EXPECT_TRUE(pixelNear(frame, right + 1, c.height / 2, testsupport::BLACK)) << "bar";
        }
        if (top > 2) {
            EXPECT_TRUE(pixelNear(frame, c.width / 2, top - 2, testsupport::BLACK)) << "bar";
            EXPECT_TRUE(pixelNear(frame, c.width / 2, bottom + 1, testsupport::BLACK)) << "bar";
        }

        auto tap = [&](double x, double y) {
            TouchDispatcher& touches = r.director.getTouchDispatcher();
            for (TouchPhase phase : {TouchPhase::Began, TouchPhase::Ended})
                touches.queueTouches(phase, {TouchPoint{0, r.director.frameToDesign({x, y})}});
            r.director.stepFrame(1.0 / 60);
        };
        // These are the pixels that had to be red above, so drawing and touch are held to the same
        // place.
        tap(left + 2, bottom - 3);
        tap(right - 3, top + 2);
        EXPECT_EQ(bottomLeftTaps, 1);
        EXPECT_EQ(topRightTaps, 1);
    }
}

}  // namespace
}  // namespace engine
