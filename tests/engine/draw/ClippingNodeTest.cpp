#include "engine/draw/ClippingNode.h"

#include "engine/action/MoveActions.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/draw/DrawNode.h"
#include "engine/draw/LayerColor.h"
#include "engine/draw/Sprite.h"
#include "engine/render/RecordingBackend.h"
#include "engine/render/Renderer.h"
#include "support/HeadlessRender.h"

namespace engine {
namespace {

using testsupport::BLACK;
using testsupport::pixelNear;
using testsupport::RED;

class ClippingNodeTest : public ::testing::Test {
protected:
    RefPtr<ClippingNode> clipperOfRedScreen(RefPtr<Node> stencil = nullptr) {
        auto clip = stencil ? ClippingNode::create(stencil) : ClippingNode::create();
        clip->addChild(LayerColor::create(RED));
        r.scene->addChild(clip);
        return clip;
    }
    RefPtr<DrawNode> disc(const Vec2& at, double radius) {
        auto d = DrawNode::create();
        d->drawDot(at, radius, Color4F(1, 1, 1, 1));
        return d;
    }
    testsupport::HeadlessRender r;
};

TEST_F(ClippingNodeTest, ARectangleClipsItsSubtreeAndNestedClipsIntersect) {
    auto clip = clipperOfRedScreen();
    clip->setClippingRegion(Rect(100, 100, 200, 200));
    clip->setPosition(50, 0);  // the region moves with the node: x 150..350
    Image frame = r.render("clip-rect");
    EXPECT_TRUE(pixelNear(frame, 160, 960 - 110, RED));
    EXPECT_TRUE(pixelNear(frame, 340, 960 - 290, RED));
    EXPECT_TRUE(pixelNear(frame, 140, 960 - 200, BLACK));
    EXPECT_TRUE(pixelNear(frame, 360, 960 - 200, BLACK));

    auto inner = ClippingNode::create();
    inner->setClippingRegion(Rect(0, 0, 200, 960));  // x 150..250 once both apply
    auto child = LayerColor::create({0, 0, 255, 255});
    inner->addChild(child);
    clip->addChild(inner);
    frame = r.render("clip-rect-nested");
    EXPECT_TRUE(pixelNear(frame, 200, 960 - 200, {0, 0, 255, 255}));
    EXPECT_TRUE(pixelNear(frame, 300, 960 - 200, RED));
    EXPECT_TRUE(pixelNear(frame, 200, 960 - 320, BLACK));
}

TEST_F(ClippingNodeTest, AStencilLetsItsChildrenShowOnlyWhereItIsDrawn) {
    auto clip = clipperOfRedScreen(disc({320, 480}, 100));
    Image frame = r.render("clip-stencil");
    EXPECT_TRUE(pixelNear(frame, 320, 480, RED));
    EXPECT_TRUE(pixelNear(frame, 320 + 90, 480, RED));
    EXPECT_TRUE(pixelNear(frame, 320 + 75, 480 - 75, BLACK));  // outside the circle, inside its box
    EXPECT_TRUE(pixelNear(frame, 20, 20, BLACK));
    // The mask's many rectangles cut the layer on the CPU: one draw call.
    EXPECT_EQ(r.stats().drawCalls, 1);

    // Half off the window's left edge, the stencil still clips where it shows.
    clip->getStencil()->setPosition(-280, 0);
    frame = r.render("clip-stencil-at-the-edge");
    EXPECT_TRUE(pixelNear(frame, 2, 480, RED));
    EXPECT_TRUE(pixelNear(frame, 130, 480, RED));
    EXPECT_TRUE(pixelNear(frame, 160, 480, BLACK));
    EXPECT_TRUE(pixelNear(frame, 320, 480, BLACK));
}

TEST_F(ClippingNodeTest, AnInvertedStencilCutsAHoleAndItsMaskIsCached) {
    auto clip = clipperOfRedScreen(disc({320, 480}, 100));
    clip->setInverted(true);
    Image frame = r.render("clip-inverted-hole");
    EXPECT_TRUE(pixelNear(frame, 320, 480, BLACK));
    EXPECT_TRUE(pixelNear(frame, 320 + 75, 480 - 75, RED));
    EXPECT_TRUE(pixelNear(frame, 20, 20, RED));
    r.render("clip-inverted-hole-again");
    EXPECT_EQ(clip->maskBuilds(), 1);
    // Moved by whole pixels, the stencil keeps its mask; scaled, it needs a new one.
    clip->getStencil()->setPosition(-200, 0);
    frame = r.render("clip-inverted-hole-moved");
    EXPECT_EQ(clip->maskBuilds(), 1);
    EXPECT_TRUE(pixelNear(frame, 120, 480, BLACK));
    EXPECT_TRUE(pixelNear(frame, 320, 480, RED));
    EXPECT_TRUE(pixelNear(frame, 120 + 75, 480 - 75, RED));
    clip->getStencil()->setScale(0.5);
    r.render("clip-inverted-hole-scaled");
    EXPECT_EQ(clip->maskBuilds(), 2);
}

// An upright rectangle clips with no mask, to exactly the pixels the mask of
// the same rectangle drawn with one vertex more (which needs a mask) gives.
// Edges are kept off pixel centres, where the mask's own float tests are ragged.
TEST_F(ClippingNodeTest, AnUprightRectangleStencilClipsAsItsMaskWouldWithoutOne) {
    struct Case {
        const char* name;
        Vec2 from, to;
        bool inverted;
    };
    const Case cases[] = {
        {"whole-pixels", {100, 200}, {300, 500}, false},
        {"fractions", {99.3, 200.7}, {300.2, 499.6}, false},
        {"near-pixel-centres", {100.49, 200.51}, {300.51, 500.49}, false},
        {"off-the-window", {-50.4, 800.6}, {120.6, 1100}, false},
        {"inverted-whole-pixels", {100, 200}, {300, 500}, true},
        {"inverted-fractions", {99.3, 200.7}, {300.2, 499.6}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        auto rectangle = DrawNode::create();
        rectangle->drawSolidRect(c.from, c.to, Color4F(1, 1, 1, 1));
        auto clip = clipperOfRedScreen(rectangle);
        clip->setInverted(c.inverted);
        const Image scissored = r.render(std::string("clip-upright-") + c.name);
        EXPECT_EQ(clip->maskBuilds(), 0);
        EXPECT_EQ(r.stats().drawCalls, 1);
        clip->removeFromParent();

        // The same rectangle as a five-cornered polygon (a point halfway along its top).
        auto polygon = DrawNode::create();
        polygon->drawPolygon({c.from,
                              {(c.from.x + c.to.x) / 2, c.from.y},
                              {c.to.x, c.from.y},
                              c.to,
                              {c.from.x, c.to.y}},
                             Color4F(1, 1, 1, 1), 0, Color4F(1, 1, 1, 1));
        auto masked = clipperOfRedScreen(polygon);
        masked->setInverted(c.inverted);
        const Image fromMask = r.render(std::string("clip-upright-mask-") + c.name);
        EXPECT_EQ(masked->maskBuilds(), 1);
        masked->removeFromParent();
        EXPECT_TRUE(scissored.rgba == fromMask.rgba);
    }
}

TEST_F(ClippingNodeTest, TheStencilRunsItsActionsWhileTheClippingNodeIsOnScreen) {
    auto stencil = disc({320, 480}, 50);
    auto clip = clipperOfRedScreen(stencil);
    stencil->runAction(MoveBy::create(1, {100, 0}));
    r.director.stepFrame(1);
    EXPECT_DOUBLE_EQ(stencil->getPositionX(), 100);
    Image frame = r.render("clip-stencil-moved");
    EXPECT_TRUE(pixelNear(frame, 420, 480, RED));
    EXPECT_TRUE(pixelNear(frame, 320, 480, BLACK));
    clip->removeFromParent();
    EXPECT_FALSE(stencil->isRunning());
}

TEST_F(ClippingNodeTest, TheAlphaThresholdDecidesWhichStencilPixelsCount) {
    // Left half transparent, right half opaque.
    Image image(100, 100);
    for (int y = 0; y < 100; ++y)
        for (int x = 50; x < 100; ++x) image.pixel(x, y)[3] = 255;
    auto stencil = Sprite::createWithTexture(Texture::create(std::move(image)));
    stencil->setPosition(320, 480);  // spans x 270..370
    auto clip = clipperOfRedScreen(stencil);
    clip->setAlphaThreshold(1);  // the shape alone
    Image frame = r.render("clip-threshold-shape");
    EXPECT_TRUE(pixelNear(frame, 280, 480, RED));
    EXPECT_TRUE(pixelNear(frame, 360, 480, RED));
    clip->setAlphaThreshold(0.5f);
    frame = r.render("clip-threshold-half");
    EXPECT_TRUE(pixelNear(frame, 280, 480, BLACK));
    EXPECT_TRUE(pixelNear(frame, 360, 480, RED));
    EXPECT_TRUE(pixelNear(frame, 380, 480, BLACK));
}

// Sprites cut by a hole's mask show, pixel for pixel, what they draw
// unclipped wherever the mask (as it clips a layer over the whole window)
// lets drawing through, and nothing elsewhere: no piece lost, none drawn
// twice (they are translucent and overlap, so a second coat would show).
TEST_F(ClippingNodeTest, SpritesCutByAStencilShowWhatTheyDrawUnclippedWhereItsMaskLetsThrough) {
    auto texture = testsupport::solidTexture(32, 32, {40, 200, 120, 255});
    auto sprites = [&] {
        auto layer = Node::create();
        for (int x = 150; x <= 490; x += 23)
            for (int y = 310; y <= 650; y += 29) {
                auto s = Sprite::createWithTexture(texture);
                s->setPosition(x, y);
                s->setOpacity(160);
                layer->addChild(s);
            }
        return layer;
    };
    r.scene->addChild(sprites());
    const Image unclipped = r.render("clip-sprites-unclipped");
    r.scene->removeAllChildren();

    auto lets = clipperOfRedScreen(disc({320, 480}, 100));
    lets->setInverted(true);
    const Image mask = r.render("clip-sprites-mask");
    r.scene->removeAllChildren();

    auto clip = ClippingNode::create(disc({320, 480}, 100));
    clip->setInverted(true);
    clip->addChild(sprites());
    r.scene->addChild(clip);
    const Image clipped = r.render("clip-sprites-clipped");

    Image expected = unclipped;
    int through = 0;
    for (int y = 0; y < expected.height; ++y)
        for (int x = 0; x < expected.width; ++x) {
            if (mask.pixel(x, y)[0] == 255) {
                ++through;
                continue;
            }
            std::uint8_t* p = expected.pixel(x, y);
            p[0] = p[1] = p[2] = 0;
        }
    EXPECT_GT(through, 0);
    EXPECT_LT(through, expected.width * expected.height);
    EXPECT_TRUE(clipped.rgba == expected.rgba);
}

// How many of the drawn triangles cover each pixel's centre, as a backend
// that fills by pixel centres draws them; a centre on an edge two triangles
// share counts for one of them only.
std::vector<int> coverage(const std::vector<RecordingBackend::Call>& calls, int width, int height,
                          int* triangles) {
    std::vector<int> count(static_cast<std::size_t>(width) * height, 0);
    *triangles = 0;
    for (const auto& call : calls)
        for (std::size_t i = 0; i + 3 <= call.indices.size(); i += 3) {
            ++*triangles;
            RenderVertex t[3] = {call.vertices[call.indices[i]], call.vertices[call.indices[i + 1]],
                                 call.vertices[call.indices[i + 2]]};
            double area =
                (t[1].x - t[0].x) * (t[2].y - t[0].y) - (t[1].y - t[0].y) * (t[2].x - t[0].x);
            if (area == 0) continue;
            if (area < 0) std::swap(t[1], t[2]);
            auto covers = [&](const RenderVertex& a, const RenderVertex& b, double px, double py) {
                double w = (b.x - a.x) * (py - a.y) - (b.y - a.y) * (px - a.x);
                return w > 0 || (w == 0 && (b.y > a.y || (b.y == a.y && b.x > a.x)));
            };
            int x0 = std::max(0, static_cast<int>(std::min({t[0].x, t[1].x, t[2].x})));
            int x1 = std::min(width - 1, static_cast<int>(std::max({t[0].x, t[1].x, t[2].x})));
            int y0 = std::max(0, static_cast<int>(std::min({t[0].y, t[1].y, t[2].y})));
            int y1 = std::min(height - 1, static_cast<int>(std::max({t[0].y, t[1].y, t[2].y})));
            for (int y = y0; y <= y1; ++y)
                for (int x = x0; x <= x1; ++x)
                    if (covers(t[0], t[1], x + 0.5, y + 0.5) &&
                        covers(t[1], t[2], x + 0.5, y + 0.5) &&
                        covers(t[2], t[0], x + 0.5, y + 0.5))
                        ++count[static_cast<std::size_t>(y) * width + x];
        }
    return count;
}

// Where the backend fills by pixel centres, sprites under a stencil of one
// convex shape are cut along its edge in a few slanted pieces, not a piece
// per row of its mask, and still cover exactly the mask's pixels (the
// software renderer's, cutting rows) as often as they cover them unclipped.
// A stencil of another shape keeps cutting rows.
TEST_F(ClippingNodeTest,
       SpritesUnderAConvexStencilAreCutAlongItsEdgeWhereTheBackendFillsByPixelCentres) {
    auto texture = testsupport::solidTexture(32, 32, {40, 200, 120, 255});
    auto sprites = [&](double turn) {
        auto layer = Node::create();
        for (int x = 150; x <= 490; x += 23)
            for (int y = 310; y <= 650; y += 29) {
                auto s = Sprite::createWithTexture(texture);
                s->setPosition(x, y);
                s->setRotation(turn);
                layer->addChild(s);
            }
        return layer;
    };
    auto corner = [] {  // an L of two rectangles
        auto d = DrawNode::create();
        d->drawSolidRect({230.3, 390.6}, {410.7, 450.2}, Color4F(1, 1, 1, 1));
        d->drawSolidRect({230.3, 450.2}, {290.1, 570.4}, Color4F(1, 1, 1, 1));
        return d;
    };
    struct Case {
        const char* name;
        bool inverted;
        double turn;           // of every sprite
        bool withinRectangle;  // under an outer rectangle clip
        bool convex;
    };
    const Case cases[] = {
        {"a hole", true, 0, false, true},
        {"a window", false, 0, false, true},
        {"a hole, sprites turned", true, 30, false, true},
        {"a hole within a rectangle", true, 0, true, true},
        {"a hole of no convex shape", true, 0, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The stencil's clip around `content`, in `parent`.
        auto clipped = [&](Node& parent, RefPtr<Node> content) {
            RefPtr<DrawNode> stencil = c.convex ? disc({320.3, 480.6}, 100.2) : corner();
            auto clip = ClippingNode::create(stencil);
            clip->setInverted(c.inverted);
            clip->addChild(content);
            if (!c.withinRectangle) {
                parent.addChild(clip);
                return;
            }
            auto outer = ClippingNode::create();
            outer->setClippingRegion(Rect(170.5, 340.5, 260, 300));
            outer->addChild(clip);
            parent.addChild(outer);
        };
        clipped(*r.scene, LayerColor::create(RED));
        const Image mask = r.render(std::string("clip-outline-mask-") + c.name);
        r.scene->removeAllChildren();

        auto drawn = [&](bool byCentres, bool clip, int* triangles) {
            RecordingBackend backend;
            backend.setKeepVertices(true);
            backend.setFillsByPixelCentres(byCentres);
            Renderer renderer(backend);
            auto scene = Scene::create();
            if (clip)
                clipped(*scene, sprites(c.turn));
            else
                scene->addChild(sprites(c.turn));
            renderer.render(*scene, designToWindowTransform(r.director));
            return coverage(backend.calls, 640, 960, triangles);
        };
        int unclippedTriangles = 0, rowTriangles = 0, outlineTriangles = 0;
        const std::vector<int> unclipped = drawn(true, false, &unclippedTriangles);
        drawn(false, true, &rowTriangles);
        const std::vector<int> outlined = drawn(true, true, &outlineTriangles);

        int through = 0, wrong = 0;
        for (int y = 0; y < 960; ++y)
            for (int x = 0; x < 640; ++x) {
                const std::size_t i = static_cast<std::size_t>(y) * 640 + x;
                const bool lets = mask.pixel(x, y)[0] == 255;
                through += lets && unclipped[i] > 0;
                wrong += outlined[i] != (lets ? unclipped[i] : 0);
            }
        EXPECT_GT(through, 0);
        EXPECT_EQ(wrong, 0);
        if (c.convex)
            EXPECT_LT(outlineTriangles - unclippedTriangles,
                      (rowTriangles - unclippedTriangles) / 4);
        else
            EXPECT_EQ(outlineTriangles, rowTriangles);
    }
}

}  // namespace
}  // namespace engine
