// Sprites and colour layers drawn by the software renderer, checked at probe points.
#include <gtest/gtest.h>

#include <filesystem>
#include <optional>

#include "engine/draw/LayerColor.h"
#include "engine/draw/Sprite.h"
#include "support/HeadlessRender.h"
#include "support/LogCapture.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

using testsupport::BLACK;
using testsupport::BLUE;
using testsupport::pixelNear;
using testsupport::RED;
using testsupport::solidTexture;

// Left half red, right half blue.
RefPtr<Texture> halves(int w, int h) {
    Image image = testsupport::solidImage(w, h, RED);
    for (int y = 0; y < h; ++y)
        for (int x = w / 2; x < w; ++x) {
            // Only the red and blue channels change; alpha stays as the fill set it.
            std::uint8_t* p = image.pixel(x, y);
            p[0] = 0;
            p[2] = 255;
        }
    // Nearest sampling keeps the border between the halves sharp when the few texels are scaled up
    // 20 times.
    return Texture::create(std::move(image), {Sampling::Nearest, false});
}

// The position is the sprite's centre in design points, with y upwards, so probes read row 960 -
// y. The default scale turns a 10 x 10 texture into a 100-unit square.
RefPtr<Sprite> spriteAt(RefPtr<Texture> texture, double x, double y, double scale = 10) {
    auto s = Sprite::createWithTexture(std::move(texture));
    s->setPosition(x, y);
    s->setScale(scale);
    return s;
}

// The larger of the two window-to-design ratios wins, so the design fills the window and may be
// cropped. 320 x 480 gives 0.5 and a half side of 25; 640 x 640 gives max(1, 0.67) = 1, so the
// square keeps its size and the design loses 160 points at top and bottom.
TEST(SpriteRenderTest, DrawsAtItsDesignPositionUnderTheNoBorderTransform) {
    struct Window {
        int w, h;
        int centerX, centerY, halfSide;  // where a 100-unit square at the design centre lands
    };
    for (Window win : {Window{640, 960, 320, 480, 50}, Window{320, 480, 160, 240, 25},
                       Window{640, 640, 320, 320, 50}}) {
        testsupport::HeadlessRender r(win.w, win.h);
        r.scene->addChild(spriteAt(solidTexture(10, 10, RED), 320, 480));
        std::string name = "sprite-" + std::to_string(win.w) + "x" + std::to_string(win.h);
        Image frame = r.render(name);
        EXPECT_TRUE(pixelNear(frame, win.centerX, win.centerY, RED)) << name;
        // Probes stay 3 pixels off the edge on either side, so filtering or rounding at the border
        // cannot decide the result.
        EXPECT_TRUE(pixelNear(frame, win.centerX + win.halfSide - 3, win.centerY, RED)) << name;
        EXPECT_TRUE(pixelNear(frame, win.centerX + win.halfSide + 3, win.centerY, BLACK)) << name;
        EXPECT_TRUE(pixelNear(frame, win.centerX, win.centerY - win.halfSide - 3, BLACK)) << name;
    }
}

TEST(SpriteRenderTest, ConsecutiveQuadsOfOnePageShareOneDrawCall) {
    testsupport::HeadlessRender r;
    auto page = solidTexture(10, 10, RED);
    auto other = solidTexture(10, 10, BLUE);
    for (int i = 0; i < 3; ++i) r.scene->addChild(spriteAt(page, 100 + 150 * i, 200));
    r.render("batch-one-page");
    EXPECT_EQ(r.stats().drawCalls, 1);
    EXPECT_EQ(r.stats().quads, 3);

    // Taken strictly in scene order, this would need five calls: page, other, page, layer, page. A
    // quad may join an earlier call only if nothing drawn in between lies under it, or the picture
    // would change.
    r.scene->addChild(spriteAt(other, 100, 500));
    r.scene->addChild(spriteAt(page, 250, 500));
    r.scene->addChild(LayerColor::create({0, 255, 0, 255}, 10, 10));
    r.scene->addChild(spriteAt(page, 400, 500));
    Image frame = r.render("batch-broken-by-pages");
    // page x5 | other | layer: the later quads of the page overlap neither, so they join its call.
    EXPECT_EQ(r.stats().drawCalls, 3);
    // The counts are per frame: the first three sprites are drawn again, plus four new quads.
    EXPECT_EQ(r.stats().quads, 7);
    EXPECT_TRUE(pixelNear(frame, 100, 960 - 500, BLUE));
    EXPECT_TRUE(pixelNear(frame, 5, 955, {0, 255, 0, 255}));
}

TEST(SpriteRenderTest, OpacityAndColourCascadeFromParentsThatPassThemOn) {
    testsupport::HeadlessRender r;
    auto parent = Node::create();
    parent->setCascadeOpacityEnabled(true);
    parent->setOpacity(128);
    auto white = solidTexture(10, 10, {255, 255, 255, 255});
    parent->addChild(spriteAt(white, 100, 100));
    auto tinted = Node::create();
    tinted->setCascadeColorEnabled(true);
    tinted->setColor({255, 0, 0});
    tinted->addChild(spriteAt(white, 300, 100));
    // Its opacity of 0 stays its own, since cascading was not turned on; the child still shows
    // fully white.
    auto notPassing = Node::create();
    notPassing->setOpacity(0);
    notPassing->addChild(spriteAt(white, 500, 100));
    r.scene->addChild(parent);
    r.scene->addChild(tinted);
    r.scene->addChild(notPassing);
    Image frame = r.render("cascade");
    // White at opacity 128 over the black background gives 255 * 128 / 255 = 128.
    EXPECT_TRUE(pixelNear(frame, 100, 860, {128, 128, 128, 255}));
    EXPECT_TRUE(pixelNear(frame, 300, 860, RED));
    EXPECT_TRUE(pixelNear(frame, 500, 860, {255, 255, 255, 255}));
}

TEST(SpriteRenderTest, AdditiveBlendingAddsAndNormalBlendingCovers) {
    testsupport::HeadlessRender r;
    auto red = spriteAt(solidTexture(10, 10, {120, 0, 0, 255}), 200, 480);
    auto green = spriteAt(solidTexture(10, 10, {0, 120, 0, 255}), 200, 480);
    // Adding makes the pair (120, 120, 0). The second pair blends at alpha 128, so about half of
    // each colour remains: 120 * 128 / 255 is 60 for the green, and 120 * 127 / 255 is 60 for the
    // red beneath.
    green->setBlendMode(BlendMode::Additive);
    auto under = spriteAt(solidTexture(10, 10, {120, 0, 0, 255}), 400, 480);
    auto over = spriteAt(solidTexture(10, 10, {0, 120, 0, 128}), 400, 480);
    // Scene order is drawing order, so each green sprite must come after the red one it is blended
    // onto.
    for (auto s : {red, green, under, over}) r.scene->addChild(s);
    Image frame = r.render("blending");
    EXPECT_TRUE(pixelNear(frame, 200, 480, {120, 120, 0, 255}));
    EXPECT_TRUE(pixelNear(frame, 400, 480, {60, 60, 0, 255}));
}

TEST(SpriteRenderTest, FlipsAndFramesTurnedByThePackerShowTheRightWayRound) {
    testsupport::HeadlessRender r;
    auto plain = spriteAt(halves(4, 2), 150, 800, 20);
    auto flipped = spriteAt(halves(4, 2), 450, 800, 20);
    flipped->setFlippedX(true);
    // The same left-red/right-blue image stored turned clockwise: 2 wide, 4 tall,
    // red on top (the image's left edge became the top edge).
    Image stored = testsupport::solidImage(2, 4, RED);
    for (int y = 2; y < 4; ++y)
        for (int x = 0; x < 2; ++x) {
            stored.pixel(x, y)[0] = 0;
            stored.pixel(x, y)[2] = 255;
        }
    auto page = Texture::create(std::move(stored), {Sampling::Nearest, false});
    // The rect gives the upright size, 4 x 2, while the pixels on the page are 2 x 4; the last
    // argument says they are stored turned.
    auto turned = Sprite::createWithSpriteFrame(SpriteFrame::create(page, Rect(0, 0, 4, 2), true));
    turned->setPosition(300, 400);
    turned->setScale(20);
    // Layout sees the upright size, whatever way the pixels are stored.
    EXPECT_EQ(turned->getContentSize(), Size(4, 2));
    for (auto s : {plain, flipped, turned}) r.scene->addChild(s);
    Image frame = r.render("flip-and-rotated");
    // Each sprite is 80 wide on screen, so 20 either side of its centre is the middle of one half.
    EXPECT_TRUE(pixelNear(frame, 150 - 20, 160, RED));
    EXPECT_TRUE(pixelNear(frame, 150 + 20, 160, BLUE));
    EXPECT_TRUE(pixelNear(frame, 450 - 20, 160, BLUE));
    EXPECT_TRUE(pixelNear(frame, 450 + 20, 160, RED));
    EXPECT_TRUE(pixelNear(frame, 300 - 20, 560, RED));
    EXPECT_TRUE(pixelNear(frame, 300 + 20, 560, BLUE));
}

TEST(SpriteRenderTest, TrimmedFramesSitAtTheirOffsetInsideTheUntrimmedSize) {
    testsupport::HeadlessRender r;
    // A 4x4 red image trimmed out of a 10x10 one, its centre 3 right and 3 up of the middle.
    auto frame = SpriteFrame::create(solidTexture(4, 4, RED), Rect(0, 0, 4, 4), false, Vec2(3, 3),
                                     Size(10, 10));
    auto s = Sprite::createWithSpriteFrame(frame);
    s->setPosition(320, 480);
    s->setScale(10);
    // The content size is the untrimmed one, so trimming does not shift the sprite or its
    // neighbours.
    EXPECT_EQ(s->getContentSize(), Size(10, 10));
    r.scene->addChild(s);
    Image shot = r.render("trimmed");
    // The offset is scaled too: 3 * 10 = 30 right and 30 up, which is a smaller row in the window.
    // The red covers x 300 + 30 to 340 + 30 and rows 430 to 470, so the sprite's own centre stays
    // black.
    EXPECT_TRUE(pixelNear(shot, 320 + 30, 480 - 30, RED));
    EXPECT_TRUE(pixelNear(shot, 320, 480, BLACK));
}

TEST(SpriteRenderTest, AMissingImageDrawsThePlaceholderAndIsLoggedOnce) {
    testsupport::HeadlessRender r;
    testsupport::LogCapture log;
    auto a = Sprite::create("images/none.png");
    auto b = Sprite::create("images/none.png");
    EXPECT_TRUE(a->isPlaceholder());
    EXPECT_EQ(a->getContentSize(), Size(32, 32));
    // The second sprite asks for the same path but adds no second line to the log.
    EXPECT_EQ(log.count("images/none.png"), 1u);
    a->setPosition(100, 100);
    a->setScale(4);
    r.scene->addChild(a);
    Image frame = r.render("placeholder");
    // 32 * 4 = 128 wide, so the left edge is at 36 and x = 38 falls within the first texel column,
    // 36 to 40.
    EXPECT_TRUE(pixelNear(frame, 100 - 62, 860, {255, 0, 255, 255}, 20));  // the frame's edge
}

TEST(SpriteRenderTest, ScreenshotsSaveTheFrameAsPng) {
    testsupport::HeadlessRender r;
    r.scene->addChild(spriteAt(solidTexture(10, 10, BLUE), 320, 480));
    // The frame is drawn first, so the screenshot has something to save and the callback runs
    // before saveScreenshot returns.
    r.director.renderFrame();
    testsupport::TempFolder folder;
    std::optional<bool> saved;
    r.host->renderer().saveScreenshot(folder.file("shot.png"), [&](bool ok) { saved = ok; });
    ASSERT_EQ(saved, true) << "saved at once";
    // A fresh cache has to decode the file from disk, so the probes check what was written rather
    // than a texture in memory.
    MainQueue queue;
    TextureCache cache(queue);
    auto shot = cache.addImage(folder.file("shot.png"));
    ASSERT_TRUE(shot);
    EXPECT_EQ(shot->width(), 640);
    EXPECT_TRUE(pixelNear(shot->image(), 320, 480, BLUE));
    EXPECT_TRUE(pixelNear(shot->image(), 10, 10, BLACK));
}

}  // namespace
}  // namespace engine
