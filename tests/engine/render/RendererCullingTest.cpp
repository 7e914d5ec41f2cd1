// Geometry whose window bounds miss the output or the clip is dropped before
// it reaches the vertex list, and the frame counts what was dropped.
#include <gtest/gtest.h>

#include <string>

#include "engine/draw/ClippingNode.h"
#include "engine/draw/DrawNode.h"
#include "engine/draw/Sprite.h"
#include "engine/render/RecordingBackend.h"
#include "engine/render/Renderer.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ListView.h"
#include "support/HeadlessRender.h"

namespace engine {
namespace {

using testsupport::solidTexture;

// A 640 x 960 window on the 640 x 960 design, drawn through a recording backend.
struct CullStage {
    Director director;
    RecordingBackend backend;
    Renderer renderer{backend};
    RefPtr<Scene> scene = Scene::create();
    RefPtr<Texture> page = solidTexture(16, 16, {255, 255, 0, 255});

    RefPtr<Sprite> sprite(Node& parent, const Vec2& at, double w = 16, double h = 16) {
        auto s = Sprite::createWithTexture(page);
        s->setScale(w / 16, h / 16);
        s->setPosition(at);
        parent.addChild(s);
        return s;
    }
    const FrameStats& frame() {
        renderer.render(*scene, designToWindowTransform(director));
        return renderer.lastFrameStats();
    }
};

TEST(RendererCullingTest, DropsQuadsWhoseBoundsMissTheWindow) {
    struct Case {
        const char* name;
        Vec2 at;
        double w, h, rotation;
        bool drawn;
    };
    // Design y runs up; the window is x 0..640, y 0..960.
    const Case cases[] = {
        {"inside", {320, 480}, 16, 16, 0, true},
        {"off the left edge", {-9, 480}, 16, 16, 0, false},
        {"touching the left edge from outside", {-8, 480}, 16, 16, 0, false},
        {"off the right edge", {649, 480}, 16, 16, 0, false},
        {"off the top edge", {320, 969}, 16, 16, 0, false},
        {"off the bottom edge", {320, -9}, 16, 16, 0, false},
        {"straddling the left edge", {0, 480}, 16, 16, 0, true},
        {"straddling the top-right corner", {640, 960}, 16, 16, 0, true},
        {"a long bar reaching in", {-30, 480}, 100, 10, 0, true},
        {"the same bar turned upright", {-30, 480}, 100, 10, 90, false},
        {"turned 45 degrees, its corner reaching in", {-30, 480}, 100, 10, 45, true},
        {"scaled up to reach in", {-20, 480}, 64, 64, 0, true},
        {"scaled down, still outside", {-20, 480}, 4, 4, 0, false},
    };
    for (const Case& c : cases) {
        CullStage stage;
        stage.sprite(*stage.scene, c.at, c.w, c.h)->setRotation(c.rotation);
        const FrameStats& stats = stage.frame();
        EXPECT_EQ(stats.quads, c.drawn ? 1 : 0) << c.name;
        EXPECT_EQ(stats.culled, c.drawn ? 0 : 1) << c.name;
        EXPECT_EQ(stats.drawCalls, c.drawn ? 1 : 0) << c.name;
    }
}

TEST(RendererCullingTest, DropsWhatMissesTheClip) {
    CullStage stage;
    auto clip = ClippingNode::create();
    clip->setClippingRegion(Rect(100, 100, 200, 200));
    stage.scene->addChild(clip);
    stage.sprite(*clip, {200, 200});           // inside
    stage.sprite(*clip, {100, 200});           // across the left side
    stage.sprite(*clip, {50, 200});            // left of it, inside the window
    stage.sprite(*clip, {200, 320});           // above it
    stage.sprite(*stage.scene, {50, 200});     // outside the clip node: drawn
    const FrameStats& stats = stage.frame();
    EXPECT_EQ(stats.quads, 3);
    EXPECT_EQ(stats.culled, 2);
}

TEST(RendererCullingTest, RowsOutsideAClippedListAreDropped) {
    CullStage stage;
    auto list = ListView::create();
    list->setContentSize({200, 300});
    list->setPosition({100, 100});
    for (int i = 0; i < 30; ++i) {
        RefPtr<Widget> row = Widget::create();
        row->setContentSize({200, 50});
        stage.sprite(*row, {100, 25}, 200, 50);
        list->pushBackCustomItem(row);
    }
    stage.scene->addChild(list);
    const FrameStats& stats = stage.frame();
    // Six rows of 50 fill the 300-point view; the other 24 go nowhere.
    EXPECT_EQ(stats.quads, 6);
    EXPECT_EQ(stats.culled, 24);
    EXPECT_EQ(stats.drawCalls, 1);

    list->jumpToPercentVertical(100);  // the last six rows
    const FrameStats& scrolled = stage.frame();
    EXPECT_EQ(scrolled.quads, 6);
    EXPECT_EQ(scrolled.culled, 24);
}

TEST(RendererCullingTest, UnderAStencilOnlyWhatMeetsItsMaskIsDrawnInOneCall) {
    CullStage stage;
    auto disc = DrawNode::create();
    disc->drawDot({320, 480}, 100, Color4F(1, 1, 1, 1));
    auto clip = ClippingNode::create(disc);
    stage.scene->addChild(clip);
    stage.sprite(*clip, {320, 480});          // inside the disc
    stage.sprite(*clip, {320, 580});          // across its top
    stage.sprite(*clip, {320 + 85, 480 + 85}); // inside the disc's box, outside the disc
    stage.sprite(*clip, {320, 800});          // far outside
    const FrameStats& stats = stage.frame();
    EXPECT_EQ(stats.quads, 2);
    EXPECT_EQ(stats.culled, 2);
    // The mask has many rectangles; the pieces still go in one unscissored call.
    ASSERT_EQ(stage.backend.calls.size(), 1u);
    EXPECT_FALSE(stage.backend.calls[0].clip);
}

}  // namespace
}  // namespace engine
