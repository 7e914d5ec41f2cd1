// Nine-slice sprites, shapes, progress timers and the baked effects, drawn by
// the software renderer and checked at probe points.
#include <gtest/gtest.h>

#include "engine/draw/DrawNode.h"
#include "engine/draw/LayerColor.h"
#include "engine/draw/ProgressActions.h"
#include "engine/draw/ProgressTimer.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/draw/Sprite.h"
#include "support/HeadlessRender.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

using testsupport::BLACK;
using testsupport::BLUE;
using testsupport::pixelNear;
using testsupport::RED;
using testsupport::WHITE;

// A square with a 10-pixel red border around a blue middle.
RefPtr<Texture> framedSquare() {
    // Only red and blue need rewriting for the border, since the green and alpha of the BLUE fill
    // already suit red. The blue middle is left at x and y 10 to 19.
    Image image = testsupport::solidImage(30, 30, BLUE);
    for (int y = 0; y < 30; ++y)
        for (int x = 0; x < 30; ++x)
            if (x < 10 || y < 10 || x >= 20 || y >= 20) {
                std::uint8_t* p = image.pixel(x, y);
                p[0] = 255;
                p[2] = 0;
            }
    // Nearest sampling keeps the red and blue edge hard when a slice is stretched, so a probe a
    // few pixels from a seam reads a pure colour.
    return Texture::create(std::move(image), {Sampling::Nearest, false});
}

TEST(Scale9SpriteTest, CornersKeepTheirSizeWhileTheMiddleStretches) {
    testsupport::HeadlessRender r;
    auto panel = Scale9Sprite::createWithSpriteFrame(SpriteFrame::create(framedSquare()),
                                                     Rect(10, 10, 10, 10));
    // The 10-pixel caps stay as they are, so the 10 x 10 centre has to stretch to 180 x 80.
    panel->setPreferredSize(Size(200, 100));
    panel->setPosition(320, 480);  // spans x 220..420, window y 430..530
    r.scene->addChild(panel);
    Image frame = r.render("scale9");
    EXPECT_TRUE(pixelNear(frame, 225, 435, RED));   // corner
    // Stretching the whole image instead would make the left border 200 / 30 x 10, about 67 pixels
    // wide, and this probe, 15 pixels in, would be red.
    EXPECT_TRUE(pixelNear(frame, 235, 480, BLUE));  // just past the 10-pixel left cap
    EXPECT_TRUE(pixelNear(frame, 320, 435, RED));   // top edge, stretched sideways only
    EXPECT_TRUE(pixelNear(frame, 320, 480, BLUE));
    EXPECT_TRUE(pixelNear(frame, 415, 525, RED));
    EXPECT_TRUE(pixelNear(frame, 425, 480, BLACK));
    // Nine slices give nine quads, yet they must go out in one draw call.
    EXPECT_EQ(r.stats().quads, 9);
    EXPECT_EQ(r.stats().drawCalls, 1);
}

TEST(Scale9SpriteTest, SlicesMeetWithoutASeamUnderAScaleThatIsNotWhole) {
    testsupport::HeadlessRender r;
    auto panel = Scale9Sprite::createWithSpriteFrame(SpriteFrame::create(framedSquare()),
                                                     Rect(10, 10, 10, 10));
    // Scaled by 1.0667 the panel is about 65.07 x 50.13 pixels, and its centre is off the pixel
    // grid too, so slice edges land at fractions of a pixel.
    panel->setPreferredSize(Size(61, 47));
    panel->setScale(1024.0 / 960.0);  // a 1280 x 1024 window's design scale
    panel->setPosition(320.3, 480.7);
    r.scene->addChild(panel);
    Image frame = r.render("scale9-fractional");
    // Across the middle row and down the middle column every pixel inside
    // the panel is drawn; a gap between two slices shows the black behind.
    int gaps = 0;
    // In the window the panel covers about x 287.8 to 352.8 and y 454.2 to 504.4. The inner seams
    // lie near x 298.4 and 342.2 and near y 464.9 and 493.7, so the two scans cross all four while
    // staying clear of the panel's own soft outer edge.
    for (int x = 292; x <= 348; ++x) gaps += pixelNear(frame, x, 479, BLACK) ? 1 : 0;
    for (int y = 458; y <= 500; ++y) gaps += pixelNear(frame, 320, y, BLACK) ? 1 : 0;
    EXPECT_EQ(gaps, 0);
}

TEST(Scale9SpriteTest, AMissingImageStillFillsItsSizeWithThePlaceholder) {
    testsupport::HeadlessRender r;
    auto panel = Scale9Sprite::create("ui/none.png", Rect(4, 4, 4, 4));
    EXPECT_TRUE(panel->isPlaceholder());
    // The size is set after the load has failed, and the placeholder must still be cut into nine
    // slices to fill it.
    panel->setPreferredSize(Size(100, 60));
    panel->setPosition(320, 480);
    r.scene->addChild(panel);
    r.render("scale9-placeholder");
    EXPECT_EQ(r.stats().quads, 9);
}

TEST(DrawNodeTest, DrawsDotsSegmentsAndBorderedPolygons) {
    testsupport::HeadlessRender r;
    auto shapes = DrawNode::create();
    // The node stays at the scene's origin, so shape coordinates are scene coordinates with y
    // pointing up. A probe's row is 960 - y: the dot's centre at y 860 is found in row 100.
    shapes->drawDot({100, 860}, 30, Color4F(1, 0, 0, 1));
    shapes->drawSegment({200, 500}, {440, 500}, 5, Color4F(0, 0, 1, 1));
    shapes->drawPolygon({{300, 100}, {500, 100}, {500, 300}, {300, 300}}, Color4F(1, 1, 1, 1), 8,
                        Color4F(1, 0, 0, 1));
    r.scene->addChild(shapes);
    Image frame = r.render("drawnode");
    EXPECT_TRUE(pixelNear(frame, 100, 100, RED));
    EXPECT_TRUE(pixelNear(frame, 100 + 35, 100, BLACK));
    EXPECT_TRUE(pixelNear(frame, 320, 460, BLUE));
    // The segment's axis is in row 460, so this probe is 8 pixels away, beyond the 5 given to
    // drawSegment.
    EXPECT_TRUE(pixelNear(frame, 320, 452, BLACK));
    EXPECT_TRUE(pixelNear(frame, 400, 760, WHITE));
    // The polygon's top edge at y 300 falls in row 660, and the 8-pixel border has to cover it.
    EXPECT_TRUE(pixelNear(frame, 400, 660, RED));  // on the top border
    // Clearing must remove shapes that have already been drawn once, so the next frame shows the
    // bare background where the dot was.
    shapes->clear();
    frame = r.render("drawnode-cleared");
    EXPECT_TRUE(pixelNear(frame, 100, 100, BLACK));
}

// Puts a red 200 x 200 timer in the middle of the scene for the tests below. The harness is
// declared before the timer, so it exists when the constructor body uses it and is destroyed after
// the fixture's reference to the timer is released.
class ProgressTimerTest : public ::testing::Test {
protected:
    ProgressTimerTest() {
        auto sprite = Sprite::createWithTexture(testsupport::solidTexture(200, 200, RED));
        timer = ProgressTimer::create(sprite);
        timer->setPosition(320, 480);  // spans x 220..420 and y 380..580 in the window
        r.scene->addChild(timer);
    }
    testsupport::HeadlessRender r;
    RefPtr<ProgressTimer> timer;
};

TEST_F(ProgressTimerTest, ABarGrowsFromItsMidpointAlongItsChangeRate) {
    timer->setType(ProgressTimer::Type::Bar);
    // A midpoint x of 0 pins the left edge, and a change rate of 1 in x and 0 in y lets only the
    // width follow the percentage. At 50 the bar covers x 220 to 320 at full height, which is why
    // the probe in row 390 is red as well.
    timer->setMidpoint({0, 0.5});
    timer->setBarChangeRate({1, 0});
    timer->setPercentage(50);
    Image frame = r.render("progress-bar-left");
    EXPECT_TRUE(pixelNear(frame, 230, 480, RED));
    EXPECT_TRUE(pixelNear(frame, 310, 390, RED));
    EXPECT_TRUE(pixelNear(frame, 330, 480, BLACK));
    // Now the bottom edge is pinned and only the height changes: 25% of 200 is 50 pixels, rows 530
    // to 580 in the window.
    timer->setMidpoint({0.5, 0});
    timer->setBarChangeRate({0, 1});
    timer->setPercentage(25);
    frame = r.render("progress-bar-up");
    EXPECT_TRUE(pixelNear(frame, 320, 570, RED));  // the bottom quarter
    EXPECT_TRUE(pixelNear(frame, 320, 520, BLACK));
}

TEST_F(ProgressTimerTest, ARadialTimerSweepsClockwiseFromTwelve) {
    // One percent is 3.6 degrees, so 25 sweeps 90 degrees and 60 sweeps 216. The two probes at 60
    // in the bottom-left quadrant straddle that edge: (300, 560) lies about 194 degrees clockwise
    // from twelve and is shown, while (260, 540) lies at 225 and is not.
    struct Probe {
        double percentage;
        int x, y;
        bool shown;
    };
    // Quadrants around the centre (320, 480): top-right, bottom-right, bottom-left, top-left.
    const Probe probes[] = {
        {25, 380, 420, true},  {25, 380, 540, false}, {25, 260, 420, false},
        {60, 380, 540, true},  {60, 300, 560, true},  {60, 260, 540, false},
        {60, 260, 420, false}, {100, 260, 420, true}, {0, 380, 420, false},
    };
    timer->setType(ProgressTimer::Type::Radial);
    for (const Probe& p : probes) {
        timer->setPercentage(p.percentage);
        Image frame = r.render("progress-radial-" + std::to_string(int(p.percentage)));
        EXPECT_TRUE(pixelNear(frame, p.x, p.y, p.shown ? RED : BLACK))
            << p.percentage << "% at (" << p.x << ", " << p.y << ")";
    }
}

TEST_F(ProgressTimerTest, TheProgressActionsMoveThePercentage) {
    timer->setPercentage(20);
    // ProgressTo starts from the current percentage: halfway through its second it has gone from
    // 20 to 20 + 40 x 0.5 = 40.
    timer->runAction(ProgressTo::create(1, 60));
    r.director.stepFrame(0.5);
    EXPECT_DOUBLE_EQ(timer->getPercentage(), 40);
    r.director.stepFrame(0.5);
    EXPECT_DOUBLE_EQ(timer->getPercentage(), 60);
    // ProgressFromTo ignores the 60 left by the first action and starts at 100. After 0.5 of 2
    // seconds a quarter of the way is done, giving 75.
    timer->runAction(ProgressFromTo::create(2, 100, 0));
    r.director.stepFrame(0.5);
    EXPECT_DOUBLE_EQ(timer->getPercentage(), 75);
}

// An orange disc of radius 100 in a transparent 300 x 300 image (outlines are 6 pixels).
std::string writeDisc(const testsupport::TempFolder& folder) {
    // The disc leaves 50 transparent pixels between its edge and each side of the image, ample
    // room for an outline of 6.
    Image image(300, 300);
    for (int y = 0; y < 300; ++y)
        for (int x = 0; x < 300; ++x)
            if ((x - 150) * (x - 150) + (y - 150) * (y - 150) <= 10000) {
                // Blue is not written, so the disc's colour relies on a new image starting at
                // zero; the test below expects (200, 100, 0, 255).
                std::uint8_t* p = image.pixel(x, y);
                p[0] = 200;
                p[1] = 100;
                p[3] = 255;
            }
    std::string path = folder.file("disc.png");
    testsupport::writePng(image, path);
    return path;
}

TEST(SpriteEffectTest, OutlineAndBrightnessAreBakedAndCached) {
    testsupport::HeadlessRender r;
    testsupport::TempFolder folder;
    std::string disc = writeDisc(folder);
    // Against white, a black outline and a missing one give different pixels; on the default black
    // background they would look alike.
    r.scene->addChild(LayerColor::create(WHITE));
    auto outlined = Sprite::create(disc);
    outlined->setEffect(SpriteEffect::outline(Color3B::black()));
    outlined->setPosition(160, 480);
    auto bright = Sprite::create(disc);
    bright->setEffect(SpriteEffect::brightness(2, 2, 2, 2));
    bright->setPosition(480, 480);
    auto plain = Sprite::create(disc);
    plain->setPosition(320, 800);
    for (auto s : {outlined, bright, plain}) r.scene->addChild(s);
    // Counted once the first outline has been made, so a second sprite with the same file and
    // effect must add no texture.
    std::size_t textures = r.graphics.textures().count();
    auto sameOutline = Sprite::create(disc);
    sameOutline->setEffect(SpriteEffect::outline(Color3B::black()));
    EXPECT_EQ(r.graphics.textures().count(), textures);  // the baked outline is shared
    // Baking an outline adds pixels around the picture but must not change the size that layout
    // sees.
    EXPECT_EQ(outlined->getContentSize(), plain->getContentSize());

    Image frame = r.render("effects");
    EXPECT_TRUE(pixelNear(frame, 160, 480, {200, 100, 0, 255}));
    // The outline covers distances of 100 to 106 from the centre, so 103 is inside it and 110 is
    // past it.
    EXPECT_TRUE(pixelNear(frame, 160 + 103, 480, BLACK));  // just outside the disc's edge at 100
    EXPECT_TRUE(pixelNear(frame, 160 + 110, 480, WHITE));
    // 2 x (200/255)^2 = 1.23 -> 255; 2 x (100/255)^2 = 0.31 -> 78.
    EXPECT_TRUE(pixelNear(frame, 480, 480, {255, 78, 0, 255}));
    EXPECT_TRUE(pixelNear(frame, 320 + 103, 160, WHITE));  // no outline without the effect
    // Removing an effect is tried both on a sprite that never had one and on the outlined one,
    // which must go back to the plain picture and show white at 103 again.
    plain->setEffect(SpriteEffect::none());
    outlined->setEffect(SpriteEffect::none());
    frame = r.render("effects-removed");
    EXPECT_TRUE(pixelNear(frame, 160 + 103, 480, WHITE));
}

}  // namespace
}  // namespace engine
