// Batches grouped by texture page for drawing: a batch joins an earlier one
// of its page only past draws it does not overlap, so the frame drawn
// grouped is the frame drawn in the order appended, in fewer calls.
#include "engine/render/VertexBatcher.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/draw/LayerColor.h"
#include "engine/draw/Sprite.h"
#include "engine/render/RecordingBackend.h"
#include "engine/render/SpriteFrame.h"
#include "engine/render/SpriteFrameCache.h"
#include "engine/ui/Button.h"
#include "engine/ui/ImageView.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "support/HeadlessRender.h"

namespace engine {
namespace {

using testsupport::HeadlessRender;
using testsupport::pixelNear;
using testsupport::solidTexture;

// The last frame's vertex list drawn again on the same backend, one call per
// batch in the order appended, as it was drawn before batches were grouped.
Image drawnInOrder(HeadlessRender& r) {
    const CapturedTriangles all = r.host->renderer().vertexList().capture();
    r.backend->beginFrame(0, 0, 0);
    for (const CapturedTriangles::Part& part : all.parts)
        r.backend->drawTriangles(part.texture->bind(*r.backend), BlendMode::Normal,
                                 all.vertices.data(), static_cast<int>(all.vertices.size()),
                                 all.indices.data() + part.firstIndex,
                                 static_cast<int>(part.indexCount));
    auto frame = r.backend->readPixels();
    return frame ? *frame : Image();
}

// A sprite of the texture at (x, y), drawn ten times its size.
void addTenfold(HeadlessRender& r, const RefPtr<Texture>& texture, double x, double y) {
    auto s = Sprite::createWithTexture(texture);
    s->setPosition(x, y);
    s->setScale(10);
    r.scene->addChild(s);
}

// A 10 by 10 square of the whole texture at (x, 0), opaque white.
void addSquare(VertexBatcher& batcher, Texture* texture, float x) {
    const RenderVertex corners[4] = {{x, 0, 255, 255, 255, 255, 0, 0},
                                     {x + 10, 0, 255, 255, 255, 255, 1, 0},
                                     {x + 10, 10, 255, 255, 255, 255, 1, 1},
                                     {x, 10, 255, 255, 255, 255, 0, 1}};
    batcher.addQuad(texture, BlendMode::Normal, corners);
}

void expectSameFrame(const Image& grouped, const Image& inOrder) {
    ASSERT_EQ(grouped.width, inOrder.width);
    ASSERT_EQ(grouped.height, inOrder.height);
    std::size_t differing = 0;
    for (std::size_t i = 0; i < grouped.rgba.size(); ++i)
        differing += grouped.rgba[i] != inOrder.rgba[i];
    EXPECT_EQ(differing, 0u) << "bytes differing from the frame drawn in order";
}

TEST(VertexBatcherTest, ABatchMovesAheadOnlyPastDrawsItDoesNotOverlap) {
    HeadlessRender r;
    // Translucent, so that the order shows wherever two overlap.
    auto red = solidTexture(10, 10, {255, 0, 0, 160});
    auto green = solidTexture(10, 10, {0, 255, 0, 160});
    auto add = [&](const RefPtr<Texture>& texture, double x, double y) {
        addTenfold(r, texture, x, y);
    };
    add(red, 150, 600);    // a
    add(green, 200, 600);  // b, over a's right half
    add(red, 250, 600);    // c, over b's right half: must stay above b
    add(red, 150, 300);    // d, clear of everything: joins c
    add(green, 450, 300);  // e, clear of c and d: joins b
    const Image grouped = r.render("batcher-overlap");
    EXPECT_EQ(r.stats().drawCalls, 3);  // a | b e | c d
    EXPECT_EQ(r.stats().quads, 5);
    // c over b: translucent red over translucent green over black.
    EXPECT_TRUE(pixelNear(grouped, 225, 360, {160, 60, 0, 255}));
    expectSameFrame(grouped, drawnInOrder(r));
}

// Draws that only touch (a row of buttons, a bar under a strip) may change
// places; one reaching a pixel into its neighbour may not.
TEST(VertexBatcherTest, DrawsThatOnlyTouchMoveAheadPastEachOther) {
    struct Case {
        const char* name;
        double stepX, stepY;  // from one sprite to the next
        double startX;
        int drawCalls;
    };
    const Case cases[] = {
        {"touching at whole pixels", 100, 0, 150, 2},
        {"touching between pixels", 100, 0, 150.4, 2},
        {"touching above and below", 0, 100, 150, 2},
        {"a pixel over", 99, 0, 150, 4},
    };
    for (const Case& c : cases) {
        HeadlessRender r;
        // Translucent, so that the order shows wherever two overlap.
        auto red = solidTexture(10, 10, {255, 0, 0, 160});
        auto green = solidTexture(10, 10, {0, 255, 0, 160});
        for (int i = 0; i < 4; ++i) {
            auto s = Sprite::createWithTexture(i % 2 ? green : red);
            s->setPosition(c.startX + c.stepX * i, 200 + c.stepY * i);
            s->setScale(10);
            r.scene->addChild(s);
        }
        const Image grouped = r.render("batcher-touching");
        EXPECT_EQ(r.stats().drawCalls, c.drawCalls) << c.name;
        expectSameFrame(grouped, drawnInOrder(r));
    }
}

// A screen's opaque background over the screen it hides: what lies wholly
// beneath it is not drawn, and the frame is the one drawn in order.
TEST(VertexBatcherTest, WhatAnOpaqueFillHidesIsNotDrawn) {
    struct Case {
        const char* name;
        std::uint8_t fillOpacity;
        Rect fill;         // design units, y up
        bool spriteAfter;  // one more sprite over the fill
        int drawCalls;
    };
    const Case cases[] = {
        {"over all", 255, Rect(0, 0, 640, 960), false, 1},
        {"translucent", 254, Rect(0, 0, 640, 960), false, 3},
        {"over all but a pixel of one", 255, Rect(0, 0, 640, 749), false, 2},
        {"under a later one", 255, Rect(0, 0, 640, 960), true, 2},
    };
    for (const Case& c : cases) {
        HeadlessRender r;
        auto red = solidTexture(10, 10, {255, 0, 0, 160});
        auto green = solidTexture(10, 10, {0, 255, 0, 160});
        auto add = [&](const RefPtr<Texture>& texture, double x, double y) {
            addTenfold(r, texture, x, y);
        };
        add(red, 150, 600);
        add(green, 200, 700);  // reaching up to y 750
        add(red, 250, 600);
        auto fill = LayerColor::create({20, 40, 60, 255}, c.fill.size.width, c.fill.size.height);
        fill->setPosition(c.fill.origin.x, c.fill.origin.y);
        fill->setOpacity(c.fillOpacity);
        r.scene->addChild(fill);
        if (c.spriteAfter) add(green, 400, 300);
        const Image grouped = r.render("batcher-hidden");
        EXPECT_EQ(r.stats().drawCalls, c.drawCalls) << c.name;
        expectSameFrame(grouped, drawnInOrder(r));
    }
}

// A frame's uploads, and the parts written into a glyph page since its
// upload, go to the backend before the frame's first draw, however late in
// the frame the texture is drawn.
TEST(VertexBatcherTest, AFramesTextureWritesComeBeforeItsDraws) {
    RecordingBackend backend;
    auto drawn = solidTexture(4, 4, testsupport::BLUE);
    ASSERT_NE(drawn->bind(backend), 0u);
    auto page = Texture::createComposed(
        8, 8, [] { return std::optional(testsupport::solidImage(8, 8, testsupport::BLUE)); });
    ASSERT_NE(page->bind(backend), 0u);
    page->replaceRegion(testsupport::solidImage(2, 2, testsupport::RED), 1, 1);
    auto fresh = solidTexture(4, 4, testsupport::GREEN);
    const int writesBefore = backend.texturesCreated() + backend.regionsUpdated();

    VertexBatcher batcher;
    auto quad = [&](Texture* texture, float x) { addSquare(batcher, texture, x); };
    quad(drawn.get(), 0);
    quad(page.get(), 20);
    quad(fresh.get(), 40);
    batcher.flush(backend);
    ASSERT_EQ(backend.calls.size(), 3u);
    EXPECT_EQ(backend.regionsUpdated(), 1);
    EXPECT_EQ(backend.texturesCreated() + backend.regionsUpdated(), writesBefore + 2);
    for (const RecordingBackend::Call& call : backend.calls)
        EXPECT_EQ(call.writesBefore, writesBefore + 2) << "draw of texture " << call.texture;
}

// A panel whose images are frames of one atlas page, in rows of the widget
// kinds panels are made of: a call for the rows' backgrounds, one for the
// page, one for each text style's glyph page, whatever the number of rows.
TEST(VertexBatcherTest, APanelOfOnePageDrawsInACallPerPage) {
    HeadlessRender r;
    Image pageImage = testsupport::solidImage(64, 32, {200, 120, 40, 255});
    for (int y = 0; y < 32; ++y)
        for (int x = 32; x < 64; ++x) pageImage.pixel(x, y)[2] = 220;
    auto page = Texture::create(std::move(pageImage));
    r.graphics.spriteFrames().addSpriteFrame(SpriteFrame::create(page, Rect(0, 0, 32, 32)),
                                             "btn.png");
    r.graphics.spriteFrames().addSpriteFrame(SpriteFrame::create(page, Rect(32, 0, 32, 32)),
                                             "icon.png");
    auto panel = Layout::create();
    panel->setContentSize({640, 960});
    for (int row = 0; row < 12; ++row) {
        auto strip = Layout::create();
        strip->setContentSize({600, 60});
        strip->setPosition(20, 100 + 70 * row);
        strip->setBackGroundColorType(BackGroundColorType::Solid);
        strip->setBackGroundColor({30, 30, 30});
        for (double x : {70.0, 430.0}) {
            auto button = Button::create({"btn.png", ImageSourceType::Frame});
            button->setScale9Enabled(true);
            button->setCapInsets({8, 8, 16, 16});
            button->setContentSize({100, 44});
            button->setTitleText("确定");
            button->setPosition(x, 30);
            strip->addChild(button);
        }
        for (double x : {190.0, 540.0}) {
            auto icon = ImageView::create({"icon.png", ImageSourceType::Frame});
            icon->setContentSize({32, 32});
            icon->setPosition(x, 30);
            strip->addChild(icon);
        }
        auto level = Text::create("等级 " + std::to_string(row), "", 20);
        level->enableOutline({{0, 0, 0, 255}, 1});
        level->setPosition(300, 30);
        strip->addChild(level);
        panel->addChild(strip);
    }
    r.scene->addChild(panel);
    const Image grouped = r.render("batcher-one-page-panel");
    EXPECT_EQ(r.stats().drawCalls, 4);  // backgrounds | page | titles | levels
    expectSameFrame(grouped, drawnInOrder(r));
}

// Textures drawn for the first time that let their pixels go have them read
// before the draw calls: the largest on the texture thread when it has one
// (its upload then takes them up), the others here smallest first, each once
// however many of the frame's batches draw it; one uploaded already is not
// read at all.
TEST(VertexBatcherTest, AFramesFirstDrawnPicturesAreReadSideBySide) {
    struct Case {
        const char* name;
        bool thread;
        std::vector<std::string> reads;
    };
    const Case cases[] = {
        {"with a texture thread", true, {"thread 8x8", "read 2x2", "read 4x4", "read 8x8"}},
        {"without", false, {"read 2x2", "read 4x4", "read 8x8"}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> reads;
        RecordingBackend backend;
        auto picture = [&](int side) {
            const std::string name = std::to_string(side) + "x" + std::to_string(side);
            auto texture = Texture::create(
                testsupport::solidImage(side, side, testsupport::BLUE), {}, PixelFormat::RGBA8888,
                name, [&reads, name, side] {
                    reads.push_back("read " + name);
                    return std::optional(testsupport::solidImage(side, side, testsupport::BLUE));
                });
            if (c.thread)
                texture->setDecodeElsewhere([&reads, name] {
                    reads.push_back("thread " + name);
                    return true;
                });
            return texture;
        };
        RefPtr<Texture> uploaded = picture(16);
        ASSERT_NE(uploaded->bind(backend), 0u);
        RefPtr<Texture> small = picture(2), middle = picture(4), large = picture(8);
        for (Texture* t : {small.get(), middle.get(), large.get()}) t->letPixelsGo();
        reads.clear();

        VertexBatcher batcher;
        auto quad = [&](Texture* texture, float x) { addSquare(batcher, texture, x); };
        quad(middle.get(), 0);
        quad(large.get(), 5);  // over the middle one, so the two of middle stay apart
        quad(uploaded.get(), 40);
        quad(middle.get(), 2);
        quad(small.get(), 60);
        const int before = backend.texturesCreated();
        batcher.flush(backend);
        EXPECT_EQ(reads, c.reads) << c.name;
        EXPECT_EQ(backend.texturesCreated(), before + 3) << c.name;
        for (Texture* t : {small.get(), middle.get(), large.get()})
            EXPECT_TRUE(t->isUploaded()) << c.name << " " << t->key();
    }
}

}  // namespace
}  // namespace engine
