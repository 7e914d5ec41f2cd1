// An open tip, card or box holds itself until it closes; when the tree it
// stands in is cleaned up for good first (its layer emptied, the scene ended
// by a state change), it closes and is freed with it.
#include "component/SelfHold.h"

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "UiKitFixture.h"
#include "component/UIIconTip.h"
#include "component/UIMessageBox.h"
#include "component/UITip.h"
#include "engine/scene/Scene.h"

namespace frameworktest {
namespace {

using engine::Value;

class SelfHoldTest : public UiKitFixture {
protected:
    struct Widget {
        // Also the key for engine::live::count, so it must match the name under which the class is
        // counted.
        const char* kind;
        std::function<void(engine::Node* parent)> open;  // leaves no reference behind
    };
    std::vector<Widget> widgets() {
        return {
            {"UITip",
             [this](engine::Node* parent) {
                 component::UITip::create(services, parent)
                     ->setTip(Value::list({Value::list({Value::map({{"content", "攻击力"}})})}));
             }},
            {"UIIconTip",
             [this](engine::Node* parent) {
                 component::UIIconTip::create(
                     services, parent, Value::map({{"power", 401}, {"typeid", 4045}, {"num", 3}}));
             }},
            {"UIMessageBox",
             [this](engine::Node* parent) {
                 engine::make<component::UIMessageBox>(services, parent)->show("确认退出？");
                 // Steps past the build delay, so the box's nodes stand under the parent before
                 // the test counts them.
                 stepMs(component::UIMessageBox::BUILD_DELAY_MS);
             }},
        };
    }
    // Held by the fixture, so it outlives the scene it was in and serves again in the next round.
    engine::RefPtr<engine::Node> layer = engine::Node::create();
};

TEST_F(SelfHoldTest, AnOpenWidgetIsFreedWithTheTreeItStandsIn) {
    struct Teardown {
        const char* name;
        std::function<void()> run;
    };
    const Teardown teardowns[] = {
        {"its layer emptied", [this] { layer->removeAllChildrenWithCleanup(true); }},
        {"the scene replaced",
         [this] {
             stage.director.replaceScene(engine::Scene::create());
             // The frame lets the director carry out the change of scene before the count is
             // taken.
             stage.director.stepFrame(0.010);
         }},
    };
    for (const Widget& widget : widgets()) {
        for (const Teardown& teardown : teardowns) {
            SCOPED_TRACE(std::string(widget.kind) + ", " + teardown.name);
            // The running scene is asked for anew each round, because one of the teardowns
            // replaces it.
            stage.director.getRunningScene()->addChild(layer);
            // Frees leftovers of the last round before the baseline is taken; freed later, they
            // would lower the count and hide a widget that stayed.
            engine::Graveyard::sweep();
            const std::size_t before = engine::live::count(widget.kind);
            widget.open(layer.get());
            // The opener has dropped its references by now, so a widget that lives through this
            // sweep is kept by its own hold.
            engine::Graveyard::sweep();
            ASSERT_EQ(engine::live::count(widget.kind), before + 1) << "held while open";
            ASSERT_EQ(layer->getChildrenCount(), 1u);

            teardown.run();
            engine::Graveyard::sweep();
            EXPECT_EQ(engine::live::count(widget.kind), before);
            // Leaves the layer without parent or children whichever teardown ran, as the next
            // round adds it to a scene again and expects exactly one child.
            layer->removeFromParent();
            layer->removeAllChildrenWithCleanup(true);
        }
    }
}

TEST_F(SelfHoldTest, AWidgetMovedWithoutCleanupStaysOpen) {
    for (const Widget& widget : widgets()) {
        SCOPED_TRACE(widget.kind);
        stage.director.getRunningScene()->addChild(layer);
        engine::Graveyard::sweep();
        const std::size_t before = engine::live::count(widget.kind);
        widget.open(layer.get());
        // This reference carries the root across the move; without it, leaving the parent could
        // free the node.
        engine::RefPtr<engine::Node> root = layer->getChildren().at(0);
        // Passing false makes this a move and not an end: the widget must still be counted after
        // the sweep below. The plain removeFromParent() further down is the contrast, and there
        // the count falls back.
        root->removeFromParentAndCleanup(false);
        stage.director.getRunningScene()->addChild(root);
        engine::Graveyard::sweep();
        EXPECT_EQ(engine::live::count(widget.kind), before + 1);

        root->removeFromParent();
        engine::Graveyard::sweep();
        EXPECT_EQ(engine::live::count(widget.kind), before) << "closed when removed for good";
        layer->removeFromParent();
    }
}

}  // namespace
}  // namespace frameworktest
