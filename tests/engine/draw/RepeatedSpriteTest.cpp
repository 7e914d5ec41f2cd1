// One picture at many places: each place draws the very vertices a sprite
// child standing there would, whatever the picture's frame, anchor, scale
// and flips, under a parent that moves, turns and fades it.
#include "engine/draw/RepeatedSprite.h"

#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "support/HeadlessRender.h"

namespace engine {
namespace {

using testsupport::HeadlessRender;
using Place = RepeatedSprite::Place;

// A scene of one parent that is moved, scaled, turned and faded, cascading
// its opacity and colour to what it holds.
struct Stage {
    // The harness comes first because the constructor body adds the parent to its scene.
    HeadlessRender r;
    RefPtr<Node> parent = Node::create();
    Stage() {
        // Uneven numbers for position, scale and rotation make a different order of arithmetic
        // show up in the last bits of a vertex, where round ones could hide it.
        parent->setPosition(131.5, 402.25);
        parent->setScale(1.37);
        parent->setRotation(11);
        parent->setOpacity(150);
        parent->setColor({200, 120, 255});
        parent->setCascadeOpacityEnabled(true);
        parent->setCascadeColorEnabled(true);
        r.scene->addChild(parent);
    }
    // Renders one frame and returns the triangles left in the renderer's vertex list. The caller
    // keeps a result while drawing the next frame, so it must not change with the list.
    CapturedTriangles draw(const std::string& frame) {
        r.render(frame);
        return r.host->renderer().vertexList().capture();
    }
};

bool sameVertex(const RenderVertex& a, const RenderVertex& b) {
    // Positions and texture coordinates are compared bit by bit, so even 0 and -0 count as
    // different, and no rounding tolerance is allowed. Going field by field keeps any padding in
    // the struct out of the comparison.
    return std::memcmp(&a.x, &b.x, sizeof a.x) == 0 && std::memcmp(&a.y, &b.y, sizeof a.y) == 0 &&
           a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a &&
           std::memcmp(&a.u, &b.u, sizeof a.u) == 0 && std::memcmp(&a.v, &b.v, sizeof a.v) == 0;
}

void expectSameTriangles(const CapturedTriangles& repeated, const CapturedTriangles& children) {
    // The sizes must agree before the loop indexes both lists. A fatal failure leaves only this
    // helper, and the calling test carries on.
    ASSERT_EQ(repeated.vertices.size(), children.vertices.size());
    for (std::size_t i = 0; i < repeated.vertices.size(); ++i)
        EXPECT_TRUE(sameVertex(repeated.vertices[i], children.vertices[i])) << "vertex " << i;
    EXPECT_EQ(repeated.indices, children.indices);
    ASSERT_EQ(repeated.parts.size(), children.parts.size());
    for (std::size_t i = 0; i < repeated.parts.size(); ++i)
        EXPECT_EQ(repeated.parts[i].texture, children.parts[i].texture) << "part " << i;
}

TEST(RepeatedSpriteTest, EachPlaceDrawsWhatASpriteChildStandingThereDraws) {
    const std::vector<Place> places{
        {{0, 0}, 0},           {{40.3, -17.9}, -26.565}, {{-75, 120.5}, 90},
        {{210.25, 33}, 180.5}, {{5000, 5000}, 0},  // off the window: culled as the child is
        {{12, 12}, -359.9},
    };
    const RefPtr<Texture> page = testsupport::solidTexture(64, 32, {90, 200, 40, 255});
    struct Case {
        const char* what;
        std::function<RefPtr<Sprite>()> make;
    };
    // Each case holds a function rather than a sprite, because the model and the children must be
    // separate sprites built in the same way.
    const Case cases[] = {
        {"a whole texture", [&] { return Sprite::createWithTexture(page); }},
        {"a trimmed frame turned on its page, flipped",
         [&] {
             auto s = Sprite::createWithSpriteFrame(
                 SpriteFrame::create(page, Rect(8, 4, 20, 12), true, Vec2(3, -2), Size(30, 20)));
             s->setFlippedX(true);
             return s;
         }},
        {"anchored at a corner and scaled",
         [&] {
             auto s = Sprite::createWithTexture(page, Rect(2, 2, 16, 9));
             // An anchor away from the centre and unequal scales show whether a place is turned
             // about the model's anchor, as a child is, and whether scale and rotation are applied
             // in the same order.
             s->setAnchorPoint({0, 1});
             s->setScale(2.5, 0.75);
             return s;
         }},
        {"a missing picture", [] { return Sprite::create("images/none.png"); }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Stage stage;  // one for both sides: the same textures, placeholder included
        auto dots = RepeatedSprite::create(c.make());
        dots->setPlaces(places);
        stage.parent->addChild(dots);
        const CapturedTriangles fromPlaces = stage.draw("repeated-sprite");
        // Taken now, since the second draw replaces the harness's statistics.
        const FrameStats placesStats = stage.r.stats();

        // The repeated sprite has to leave before the children arrive, or the second capture would
        // hold both sets of triangles.
        dots->removeFromParent();
        for (const Place& p : places) {
            auto child = c.make();
            // Only position and rotation come from the place; anchor, scale and flips stay as the
            // case made them.
            child->setPosition(p.position);
            child->setRotation(p.rotation);
            stage.parent->addChild(child);
        }
        expectSameTriangles(fromPlaces, stage.draw("repeated-sprite-as-children"));
        EXPECT_EQ(placesStats.quads, stage.r.stats().quads);
        EXPECT_EQ(placesStats.culled, stage.r.stats().culled);
        // Equal counts alone would also pass if neither side culled anything, so the place at
        // (5000, 5000) is required to be the one dropped.
        EXPECT_EQ(placesStats.culled, 1);
    }
}

TEST(RepeatedSpriteTest, NewPlacesReplaceTheOldAndNoneOrNoModelDrawNothing) {
    Stage stage;
    auto dots = RepeatedSprite::create(
        Sprite::createWithTexture(testsupport::solidTexture(8, 8, {255, 0, 0, 255})));
    stage.parent->addChild(dots);
    dots->setPlaces({{{0, 0}, 0}, {{30, 0}, 0}, {{60, 0}, 0}});
    stage.draw("repeated-sprite-replaced");
    EXPECT_EQ(stage.r.stats().quads, 3);
    // The new list replaces the three earlier places, so one quad is expected, not four.
    dots->setPlaces({{{90, 0}, 45}});
    ASSERT_EQ(dots->getPlaces().size(), 1u);
    EXPECT_EQ(dots->getPlaces()[0].position, Vec2(90, 0));
    stage.draw("repeated-sprite-replaced");
    EXPECT_EQ(stage.r.stats().quads, 1);
    dots->setPlaces({});
    stage.draw("repeated-sprite-replaced");
    EXPECT_EQ(stage.r.stats().quads, 0);

    // A null model is accepted along with its places. The first node is still on the stage with an
    // empty list, so the count of 0 covers both ways of drawing nothing.
    auto none = RepeatedSprite::create(nullptr);
    none->setPlaces({{{0, 0}, 0}, {{30, 0}, 0}});
    stage.parent->addChild(none);
    stage.draw("repeated-sprite-replaced");
    EXPECT_EQ(stage.r.stats().quads, 0);
}

}  // namespace
}  // namespace engine
