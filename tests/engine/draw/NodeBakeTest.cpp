/*
 * Checks that a baked subtree is drawn into a target texture once and then shown as a single quad
 * until it is baked again or unbaked. The first test compares real pixels from the software
 * renderer, while the other two pass the same card to a recording backend and read the draw calls
 * or the log. The order of calls matters throughout: bake() is given no renderer, so the target is
 * filled by the next render, and changes made after that stay unseen until another bake().
 */
#include <gtest/gtest.h>

#include "engine/draw/BakedNode.h"
#include "engine/draw/Sprite.h"
#include "engine/render/RecordingBackend.h"
#include "engine/render/Renderer.h"
#include "support/HeadlessRender.h"
#include "support/LogCapture.h"

namespace engine {
namespace {

using testsupport::BLACK;
using testsupport::BLUE;
using testsupport::pixelNear;
using testsupport::RED;

// A 200 x 100 node at (220, 430): a red square on its left, a blue one turned 45 degrees on
// its right. In the window it spans x 220..420, y 430..530.
struct Card {
    Card() {
        red->setPosition(50, 50);
        blue->setPosition(150, 50);
        // Turned by 45 degrees, the 60-pixel square reaches 42.4 pixels from its centre along the
        // axes, which still fits inside the 100-pixel height of the node.
        blue->setRotation(45);
        node->setPosition(220, 430);
        node->addChild(red);
        node->addChild(blue);
    }
    RefPtr<BakedNode> node = BakedNode::create(Size(200, 100));
    RefPtr<Sprite> red = Sprite::createWithTexture(testsupport::solidTexture(80, 80, RED));
    RefPtr<Sprite> blue = Sprite::createWithTexture(testsupport::solidTexture(60, 60, BLUE));
};

TEST(NodeBakeTest, TheBakedSubtreeLooksAsItDidLiveAndKeepsThatLookUntilBakedAgain) {
    testsupport::HeadlessRender r;
    Card card;
    r.scene->addChild(card.node);
    struct Probe {
        int x, y;
    };
    // The probes at (370, 445) and (405, 480) are 35 pixels from the blue centre: inside the
    // turned square, but outside an unturned one, which would end at 30.
    const Probe probes[] = {{270, 480}, {235, 445}, {305, 515}, {370, 480}, {370, 445},
                            {405, 480}, {400, 445}, {225, 435}, {320, 480}};
    Image live = r.render("NodeBake-live");
    EXPECT_EQ(r.stats().quads, 2);
    EXPECT_TRUE(pixelNear(live, 270, 480, RED));
    EXPECT_TRUE(pixelNear(live, 370, 480, BLUE));
    EXPECT_TRUE(pixelNear(live, 400, 445, BLACK));  // outside the turned square's corner

    card.node->bake();
    Image baked = r.render("NodeBake-baked");
    // The two squares drawn into the target are not counted here, only the quad that shows it.
    EXPECT_EQ(r.stats().quads, 1);
    for (const Probe& p : probes) {
        const std::uint8_t* c = live.pixel(p.x, p.y);
        EXPECT_TRUE(pixelNear(baked, p.x, p.y, Color4B{c[0], c[1], c[2], c[3]}))
            << "(" << p.x << ", " << p.y << ")";
    }

    // Hidden after the baked frame was rendered, the red square must stay in the picture until
    // bake() is called again.
    card.red->setVisible(false);
    EXPECT_TRUE(pixelNear(r.render("NodeBake-kept"), 270, 480, RED)) << "drawn once";
    card.node->bake();
    EXPECT_TRUE(pixelNear(r.render("NodeBake-rebaked"), 270, 480, BLACK));
    card.red->setVisible(true);
    card.node->unbake();
    EXPECT_TRUE(pixelNear(r.render("NodeBake-unbaked"), 270, 480, RED));
    EXPECT_EQ(r.stats().quads, 2);
}

TEST(NodeBakeTest, TheSubtreeGoesIntoATargetOnceThenTheWindowDrawsThatTarget) {
    Director director;
    Card card;
    RecordingBackend backend;
    Renderer renderer(backend);
    card.node->bake();
    renderer.render(*card.node, designToWindowTransform(director));
    // The two squares' textures into the target, then the target into the window.
    ASSERT_EQ(backend.calls.size(), 3u);
    BackendTextureId target = backend.calls[0].target;
    // Target 0 stands for the window, so the squares must go to some other id.
    EXPECT_NE(target, 0u);
    EXPECT_EQ(backend.calls[1].target, target);
    EXPECT_EQ(backend.calls[2].target, 0u);
    EXPECT_EQ(backend.calls[2].texture, target);
    EXPECT_EQ(renderer.lastFrameStats().quads, 1);

    renderer.render(*card.node, designToWindowTransform(director));
    // The second frame repeats neither square: it has one call, with the same target as its
    // texture.
    ASSERT_EQ(backend.calls.size(), 1u);
    EXPECT_EQ(backend.calls[0].texture, target);
    EXPECT_EQ(backend.targetsCreated(), 1);
}

TEST(NodeBakeTest, WithoutTargetTexturesTheSubtreeIsDrawnLiveWithOneLine) {
    Director director;
    Card card;
    RecordingBackend backend;
    backend.setTargets(false);
    Renderer renderer(backend);
    testsupport::LogCapture log;
    card.node->bake();
    renderer.render(*card.node, designToWindowTransform(director));
    EXPECT_EQ(renderer.lastFrameStats().quads, 2);
    // Baking again meets the same refusal, yet the log must still hold a single line.
    card.node->bake();
    renderer.render(*card.node, designToWindowTransform(director));
    EXPECT_EQ(log.texts(),
              std::vector<std::string>{"BakedNode: the backend draws into no texture: drawn live"});
}

}  // namespace
}  // namespace engine
