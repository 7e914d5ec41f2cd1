// The six screen layers and the touch mask on a rendered scene: drawing order
// by layer whatever the local order, hiding and showing layers, and touches
// injected through the engine.
#include <gtest/gtest.h>

#include <vector>

#include "engine/draw/LayerColor.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/ui/Widget.h"
#include "game/GameLayer.h"
#include "support/HeadlessRender.h"

namespace {

using engine::Color4B;
using game::GameLayer;

struct GameLayerTest : ::testing::Test {
    GameLayerTest() { stage.director.runWithScene(stage.scene); }
    ~GameLayerTest() override { engine::Graveyard::sweep(); }

    testsupport::HeadlessRender stage;
    GameLayer layers{stage.scene.get()};
};

TEST_F(GameLayerTest, EachLayerDrawsAboveTheOnesBeforeItWhateverTheLocalOrder) {
    const Color4B colours[] = {{200, 0, 0, 255},   {0, 200, 0, 255},   {0, 0, 200, 255},
                               {200, 200, 0, 255}, {0, 200, 200, 255}, {200, 0, 200, 255}};
    // Panels step down and right, each overlapping all earlier ones; a lower layer
    // gets a higher local order so only the layer can put it below.
    for (std::size_t i = 0; i < GameLayer::LAYER_NAMES.size(); ++i) {
        auto panel = engine::LayerColor::create(colours[i], 300, 300);
        panel->setPosition(60.0 + 50.0 * i, 600.0 - 80.0 * i);
        panel->setLocalZOrder(1000 - 100 * static_cast<int>(i));
        layers.getLayer(GameLayer::LAYER_NAMES[i])->addChild(panel);
    }
    engine::Image frame = stage.render("GameLayer-order");
    // Where panels i and i + 1 overlap (and no later panel reaches) the later layer shows.
    auto windowY = [](double designY) { return static_cast<int>(960 - designY); };
    EXPECT_TRUE(testsupport::pixelNear(frame, 80, windowY(880), colours[0]));
    for (std::size_t i = 0; i + 1 < 6; ++i) {
        const int x = static_cast<int>(130 + 50 * i);
        EXPECT_TRUE(testsupport::pixelNear(frame, x, windowY(780.0 - 80.0 * i), colours[i + 1]))
            << GameLayer::LAYER_NAMES[i + 1] << " over " << GameLayer::LAYER_NAMES[i];
    }
    EXPECT_EQ(layers.getLayer("nonsense"), nullptr);
}

TEST_F(GameLayerTest, HidingAllButTwoAndResetting) {
    layers.hideAllLayerExcept(GameLayer::ui3Layer, GameLayer::topLayer);
    std::vector<std::string> visible;
    for (auto name : GameLayer::LAYER_NAMES) {
        if (layers.getLayer(name)->isVisible()) visible.emplace_back(name);
    }
    EXPECT_EQ(visible, (std::vector<std::string>{"ui3Layer", "topLayer"}));
    layers.setMask(true);
    layers.resetLayers();
    for (auto name : GameLayer::LAYER_NAMES) EXPECT_TRUE(layers.getLayer(name)->isVisible()) << name;
    EXPECT_TRUE(layers.isMaskVisible()) << "the layer calls leave the mask alone";
}

TEST_F(GameLayerTest, TheMaskTakesEveryTouchWhileVisible) {
    std::vector<std::string> touched;
    for (auto name : GameLayer::LAYER_NAMES) {
        auto button = engine::Widget::create();
        button->setContentSize({640, 960});
        button->setPosition(320, 480);
        button->setTouchEnabled(true);
        button->setSwallowTouches(false);
        button->addTouchEventListener([&touched, name](engine::Widget*, engine::TouchEventType type) {
            if (type == engine::TouchEventType::Ended) touched.emplace_back(name);
        });
        layers.getLayer(name)->addChild(button);
    }
    auto tap = [&] {
        stage.director.getTouchDispatcher().tap({320, 480});
        stage.director.stepFrame(1.0 / 60);
    };
    layers.setMask(true);
    tap();
    EXPECT_TRUE(touched.empty());
    layers.setMask(false);
    tap();
    EXPECT_EQ(touched.size(), 6u) << "hiding the mask gives the touches back at once";
}

TEST_F(GameLayerTest, FinalizeTakesLayersAndMaskOffTheScene) {
    EXPECT_EQ(stage.scene->getChildrenCount(), 7u);
    layers.finalize();
    EXPECT_EQ(stage.scene->getChildrenCount(), 0u);
    EXPECT_EQ(layers.getLayer(GameLayer::uiLayer), nullptr);
}

}  // namespace
