// One frame with every kind of drawable at once, as a screen puts them
// together: sprites, a nine-slice panel, Chinese and Latin labels, a clipped
// subtree, the tutorial's inverted stencil hole and a radial progress timer.
#include "engine/render/Renderer.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/draw/ClippingNode.h"
#include "engine/draw/DrawNode.h"
#include "engine/draw/LayerColor.h"
#include "engine/draw/ProgressTimer.h"
#include "engine/draw/Scale9Sprite.h"
#include "engine/draw/Sprite.h"
#include "engine/render/RecordingBackend.h"
#include "engine/text/Label.h"
#include "support/HeadlessRender.h"
#include "support/TempFolder.h"

namespace engine {
namespace {

using testsupport::pixelNear;
using testsupport::solidTexture;

const Color4B GREEN{0, 200, 0, 255};
const Color4B YELLOW{255, 255, 0, 255};

TEST(RendererTest, DrawsAScreenWithEveryKindOfNode) {
    testsupport::HeadlessRender r;
    r.scene->addChild(LayerColor::create({40, 40, 80, 255}));

    auto sprite = Sprite::createWithTexture(solidTexture(60, 60, YELLOW));
    sprite->setPosition(80, 880);
    r.scene->addChild(sprite);

    Image framed = testsupport::solidImage(30, 30, {255, 255, 255, 255});
    for (int y = 10; y < 20; ++y)
        for (int x = 10; x < 20; ++x) framed.pixel(x, y)[2] = 0;
    auto panel = Scale9Sprite::createWithSpriteFrame(
        SpriteFrame::create(Texture::create(std::move(framed))), Rect(10, 10, 10, 10));
    panel->setPreferredSize(Size(300, 120));
    panel->setPosition(400, 860);
    r.scene->addChild(panel);

    auto chinese = Label::create("中文标签", "", 32);
    chinese->setPosition(320, 700);
    auto latin = Label::create("Latin label", "", 32);
    latin->setPosition(320, 650);
    r.scene->addChild(chinese);
    r.scene->addChild(latin);

    auto clip = ClippingNode::create();
    clip->setClippingRegion(Rect(40, 400, 200, 150));
    auto wide = Sprite::createWithTexture(solidTexture(10, 10, GREEN));
    wide->setScale(60);  // far larger than the clip
    wide->setPosition(140, 475);
    clip->addChild(wide);
    r.scene->addChild(clip);

    auto timer = ProgressTimer::create(Sprite::createWithTexture(solidTexture(160, 160, YELLOW)));
    timer->setPosition(480, 475);
    timer->setPercentage(25);
    r.scene->addChild(timer);

    auto hole = DrawNode::create();
    hole->drawDot({320, 200}, 80, Color4F(1, 1, 1, 1));
    auto mask = ClippingNode::create(hole);
    mask->setInverted(true);
    mask->addChild(LayerColor::create({0, 0, 0, 180}, 640, 400));
    r.scene->addChild(mask);

    Image frame = r.render("renderer-showcase");
    auto at = [&](double x, double y) { return std::pair<int, int>(int(x), int(960 - y)); };
    auto [sx, sy] = at(80, 880);
    EXPECT_TRUE(pixelNear(frame, sx, sy, YELLOW));
    auto [px, py] = at(400, 860);
    EXPECT_TRUE(pixelNear(frame, px, py, {255, 255, 0, 255}));  // panel middle (blue removed)
    EXPECT_TRUE(pixelNear(frame, px - 145, py, {255, 255, 255, 255}));  // its left cap
    auto [cx, cy] = at(140, 475);
    EXPECT_TRUE(pixelNear(frame, cx, cy, GREEN));
    auto [ox, oy] = at(30, 475);
    EXPECT_TRUE(pixelNear(frame, ox, oy, {40, 40, 80, 255}));  // the big sprite is cut off here
    auto [tx, ty] = at(480 + 40, 475 + 40);
    EXPECT_TRUE(pixelNear(frame, tx, ty, YELLOW));  // the first quarter of the sweep
    auto [ux, uy] = at(480 - 40, 475 - 40);
    EXPECT_TRUE(pixelNear(frame, ux, uy, {40, 40, 80, 255}));
    auto [hx, hy] = at(320, 200);
    EXPECT_TRUE(pixelNear(frame, hx, hy, {40, 40, 80, 255}));  // the hole shows the screen
    auto [dx, dy] = at(40, 40);
    EXPECT_TRUE(pixelNear(frame, dx, dy, {11, 11, 23, 255}, 8));  // darkened around it
    int ink = 0;
    for (int y = 960 - 720; y < 960 - 630; ++y)
        for (int x = 200; x < 440; ++x)
            ink += frame.pixel(x, y)[0] > 200 && frame.pixel(x, y)[2] > 200;
    EXPECT_GT(ink, 300);  // both labels drew text
}

// The vertex list itself, through a backend that only records.
// Headless with nobody watching: frames go into the vertex list and are
// counted, but the window is filled only for a screenshot, which then waits
// for the next frame rather than reading one never drawn.
TEST(RendererTest, DrawsOnlyTheFramesAScreenshotLooksAt) {
    testsupport::HeadlessRender r;
    Renderer& renderer = r.host->renderer();
    renderer.setDrawsOnlyFramesLookedAt(true);
    auto sprite = Sprite::createWithTexture(solidTexture(40, 40, YELLOW));
    sprite->setPosition(100, 860);
    r.scene->addChild(sprite);
    r.director.renderFrame();
    EXPECT_EQ(renderer.lastFrameStats().quads, 1);
    EXPECT_EQ(renderer.lastFrameStats().drawCalls, 1);
    auto unseen = r.backend->readPixels();
    ASSERT_TRUE(unseen);
    EXPECT_FALSE(pixelNear(*unseen, 100, 100, YELLOW)) << "not filled";

    testsupport::TempFolder folder;
    std::optional<bool> saved;
    renderer.saveScreenshot(folder.file("looked-at.png"), [&](bool ok) { saved = ok; });
    EXPECT_FALSE(saved.has_value());
    EXPECT_TRUE(renderer.isScreenshotPending());
    r.director.renderFrame();
    EXPECT_EQ(saved, true);
    EXPECT_FALSE(renderer.isScreenshotPending());
    auto drawn = r.backend->readPixels();
    ASSERT_TRUE(drawn);
    EXPECT_TRUE(pixelNear(*drawn, 100, 100, YELLOW));

    // Right after a drawn frame a screenshot is saved at once; after the next,
    // unseen one (the sprite moved), it waits again.
    saved.reset();
    renderer.saveScreenshot(folder.file("at-once.png"), [&](bool ok) { saved = ok; });
    EXPECT_EQ(saved, true);
    sprite->setPosition(300, 860);
    r.director.renderFrame();
    auto stale = r.backend->readPixels();
    ASSERT_TRUE(stale);
    EXPECT_TRUE(pixelNear(*stale, 100, 100, YELLOW));
    EXPECT_FALSE(pixelNear(*stale, 300, 100, YELLOW));
    saved.reset();
    renderer.saveScreenshot(folder.file("moved.png"), [&](bool ok) { saved = ok; });
    EXPECT_FALSE(saved.has_value());
}

TEST(RendererTest, CountsOneDrawCallPerRunOfOneTextureEvenUnderAMask) {
    Director director;
    auto scene = Scene::create();
    auto page = solidTexture(8, 8, YELLOW);
    for (int i = 0; i < 4; ++i) {
        auto s = Sprite::createWithTexture(page);
        s->setPosition(20 + 20 * i, 20);
        scene->addChild(s);
    }
    RecordingBackend backend;
    backend.setKeepVertices(true);
    Renderer renderer(backend);
    renderer.render(*scene, designToWindowTransform(director));
    EXPECT_EQ(renderer.lastFrameStats().drawCalls, 1);
    EXPECT_EQ(renderer.lastFrameStats().quads, 4);
    ASSERT_EQ(backend.calls.size(), 1u);
    EXPECT_FALSE(backend.calls[0].clip);

    auto clip = ClippingNode::create();
    auto bar = DrawNode::create();
    bar->drawSolidRect({0, 0}, {100, 10}, Color4F(1, 1, 1, 1));
    bar->drawSolidRect({0, 20}, {50, 30}, Color4F(1, 1, 1, 1));
    clip->setStencil(bar);  // two rectangles of different widths
    auto s = Sprite::createWithTexture(page, Rect(0, 0, 8, 8));
    s->setScale(40);  // 320 x 320 around the origin: across both rectangles
    clip->addChild(s);
    scene->addChild(clip);
    renderer.render(*scene, designToWindowTransform(director));
    // The mask is cut on the CPU: its pieces join the four sprites' call, unscissored.
    EXPECT_EQ(renderer.lastFrameStats().drawCalls, 1);
    ASSERT_EQ(backend.calls.size(), 1u);
    EXPECT_FALSE(backend.calls[0].clip);
    // Window rectangles of the mask: x 0..50, y 930..940 and x 0..100, y 950..960.
    // Each piece shows under a texel of the sprite, so it goes as a fan of four triangles.
    const auto& v = backend.calls[0].vertices;
    ASSERT_EQ(v.size(), 16u + 2 * 5u);
    for (std::size_t i = 16; i < v.size(); ++i) {
        bool upper = v[i].y >= 930 && v[i].y <= 940 && v[i].x >= 0 && v[i].x <= 50;
        bool lower = v[i].y >= 950 && v[i].y <= 960 && v[i].x >= 0 && v[i].x <= 100;
        EXPECT_TRUE(upper || lower) << v[i].x << ", " << v[i].y;
    }
}

// Beside a round hole the mask is one rectangle per row; a quad across those
// rows, clear of the hole, still comes out as one piece, and one across the
// hole as a piece each side plus the rows above and below it.
TEST(RendererTest, AQuadAcrossAMasksRowsIsCutIntoFewPieces) {
    Director director;
    auto scene = Scene::create();
    auto hole = DrawNode::create();
    hole->drawDot({320, 480}, 50, Color4F(1, 1, 1, 1));
    auto clip = ClippingNode::create(hole);
    clip->setInverted(true);
    scene->addChild(clip);
    auto beside = Sprite::createWithTexture(solidTexture(8, 8, YELLOW));
    beside->setScale(10);  // 80 x 80, x 60..140: left of the hole, across its rows
    beside->setPosition(100, 480);
    clip->addChild(beside);
    RecordingBackend backend;
    backend.setKeepVertices(true);
    Renderer renderer(backend);
    renderer.render(*scene, designToWindowTransform(director));
    ASSERT_EQ(backend.calls.size(), 1u);
    EXPECT_EQ(backend.calls[0].vertices.size(), 4u);

    beside->setPositionX(320);  // over the hole: its rows split into left and right parts
    renderer.render(*scene, designToWindowTransform(director));
    ASSERT_EQ(backend.calls.size(), 1u);
    EXPECT_LE(backend.calls[0].vertices.size(), 4u * 200) << "at most two parts a row";
    EXPECT_GE(backend.calls[0].vertices.size(), 4u * 4);
}

}  // namespace
}  // namespace engine
