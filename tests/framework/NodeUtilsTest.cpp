/*
 * Exercises the node layout helpers against a simulated screen: a test sets the frame size, builds
 * small nodes under the state's "uiLayer", calls one helper and compares positions, sizes or looks
 * with numbers worked out by hand. Helpers that take the timer manager only queue their work, so
 * those tests call step() before they look at the result, while the delayAdaptive… variants act at
 * once. The frame size lives in the shared director, so whatever a test sets stays in force for
 * the rest of that test. Expected values on the tall screen derive from the factor 640 / 540.
 */
#include "framework/utils/NodeUtils.h"

#include <gtest/gtest.h>

#include <cmath>

#include "ScreenFixture.h"
#include "engine/action/Action.h"
#include "engine/draw/Sprite.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widget.h"

namespace frameworktest {
namespace {

using framework::NodeUtils;

class NodeUtilsTest : public ScreenFixture {
protected:
    // The parent holds the node after addChild, and the returned pointer is a second reference. A
    // test that wants the node destroyed must therefore both remove it from the parent and drop
    // this pointer.
    engine::RefPtr<engine::Node> addNode(engine::Node* parent, const std::string& name,
                                         engine::Size size, engine::Vec2 position = {}) {
        auto node = engine::Node::create();
        node->setName(name);
        node->setContentSize(size);
        node->setPosition(position);
        parent->addChild(node);
        return node;
    }
    engine::Node* layer() { return state.getLayer("uiLayer"); }
    game::TimerManager& timers() { return services->timerManager(); }
    // A 9:16 phone: visible 540 x 960 of the design area.
    void tallScreen() { director.setFrameSize({1080, 1920}); }
};

TEST_F(NodeUtilsTest, AdaptiveScaleByScreenShape) {
    struct Case {
        engine::Size frame;
        double scale;
    };
    // A 1080 x 1920 frame shows only 540 of the 640 design units across, which gives 640 / 540,
    // about 1.185. The two wider shapes stay at exactly 1.
    const Case cases[] = {{{640, 960}, 1}, {{768, 1024}, 1}, {{1080, 1920}, 640.0 / 540}};
    for (const auto& c : cases) {
        director.setFrameSize(c.frame);
        EXPECT_NEAR(NodeUtils::getAdaptiveScale(), c.scale, 1e-9) << c.frame.width;
    }
    // The loop leaves the last frame, 1080 x 1920, in force, so the centre is half of the visible
    // 540 x 960 and not half of 640 x 960.
    EXPECT_EQ(NodeUtils::getCenterPosition(), std::make_pair(270.0, 480.0));
}

TEST_F(NodeUtilsTest, AdaptiveStretchesHeightsOnTallScreensOnly) {
    // The starting y of 50 is there to show that position is scaled along with height, and without
    // the rounding down: 50 becomes about 59.26, while the height 100 becomes a whole 118.
    auto node = addNode(layer(), "bg", {640, 100}, {0, 50});
    NodeUtils::adaptive(node.get(), true);
    EXPECT_EQ(node->getContentSize().height, 100);
    EXPECT_EQ(node->getPositionY(), 50);
    tallScreen();
    NodeUtils::adaptive(node.get(), true);
    EXPECT_EQ(node->getContentSize().height, 118);  // floor(118.5)
    EXPECT_NEAR(node->getPositionY(), 50 * 640.0 / 540, 1e-9);
}

TEST_F(NodeUtilsTest, ListIsFittedBetweenTheAnchorsOneMillisecondLater) {
    auto holder = addNode(layer(), "holder", {640, 960}, {0, 0});
    auto list = addNode(holder.get(), "listView", {600, 400}, {20, 300});
    // The bottom anchor is a plain height here. The list starts 3 above it, at 25 + 3 = 28, and
    // fills the space up to the top anchor: 886 - 28 = 858. Its x and width are left as they were.
    NodeUtils::adaptiveListView(timers(), list.get(), 25.0, 886.0);
    EXPECT_EQ(list->getContentSize().height, 400);  // not inside the call
    step(1.0 / 60);
    EXPECT_EQ(list->getPosition(), engine::Vec2(20, 28));
    EXPECT_EQ(list->getContentSize(), engine::Size(600, 858));

    // A widget anchor gives its world position and its height.
    auto bottomBar = addNode(layer(), "downPanel", {640, 100}, {0, 10});
    // Called directly, the delayed step needs no timer. The bar ends at 10 + 100 = 110, and with
    // both trailing arguments 0 nothing is added to that, so the height is 886 - 110 = 776.
    NodeUtils::delayAdaptiveListView(list.get(), bottomBar.get(), 886.0, 0, 0);
    EXPECT_EQ(list->getPositionY(), 110);
    EXPECT_EQ(list->getContentSize().height, 776);
}

TEST_F(NodeUtilsTest, DelayedAdaptationsOutliveThePanelButNotTheirNodesOrTheState) {
    auto gone = addNode(layer(), "gone", {600, 400});
    auto kept = addNode(layer(), "kept", {600, 400});
    NodeUtils::adaptiveListView(timers(), gone.get(), 25.0, 886.0);
    NodeUtils::adaptiveListView(timers(), kept.get(), 25.0, 886.0);
    NodeUtils::adaptiveListView(timers(), kept.get(), 125.0, 886.0);  // a second, separate call
    gone->removeFromParent();
    // Removing the node, clearing the last pointer and sweeping the graveyard destroys it while
    // its adaptation is still queued. The step that follows must cope with the missing node and
    // still serve the other one.
    gone = nullptr;
    engine::Graveyard::sweep();
    step(1.0 / 60);
    // 125 + 3 from the later call. Had the first call run last, the result would be 28.
    EXPECT_EQ(kept->getPositionY(), 128);  // both calls on `kept` ran, in order

    NodeUtils::adaptiveListView(timers(), kept.get(), 25.0, 886.0);
    // Finalizing before the step drops the queued work. If it still ran, y would change from 128
    // to 28.
    timers().finalize();  // the state ends
    step(1.0 / 60);
    EXPECT_EQ(kept->getPositionY(), 128);
}

// On a wide screen the background gets 3 extra units at the top; on a tall one it gets the plain
// anchor distance times the scale, 861 * 640 / 540, about 1020.4, not rounded down.
TEST_F(NodeUtilsTest, PanelBackgroundReachesAboveTheTopOnlyOnWideScreens) {
    auto bg = addNode(layer(), "bg", {640, 100});
    NodeUtils::adaptivePanelBg(timers(), bg.get(), 25.0, 886.0);
    step(1.0 / 60);
    EXPECT_EQ(bg->getPositionY(), 25);
    EXPECT_EQ(bg->getContentSize().height, 864);  // 886 + 3 - 25

    tallScreen();
    // Puts the height back so that the tall-screen result is not checked on a node still holding
    // 864 from the first half.
    bg->setContentSize({640, 100});
    NodeUtils::adaptivePanelBg(timers(), bg.get(), 25.0, 886.0);
    step(1.0 / 60);
    EXPECT_NEAR(bg->getContentSize().height, (886 - 25) * 640.0 / 540, 1e-9);
}

TEST_F(NodeUtilsTest, TopPanelMovesUnderTheAnchorAndStaysThereWhenRunAgain) {
    auto panel = addNode(layer(), "topPanel", {640, 100}, {0, 700});
    auto list = addNode(layer(), "listView", {600, 300}, {20, 200});
    // The second pass starts from the result of the first. Panel and list must be computed from
    // the anchors and not shifted by a difference, or the second run would move them again.
    for (int run = 0; run < 2; ++run) {
        NodeUtils::adaptiveTopPanelAndListView(timers(), panel.get(), list.get(), 25.0, 886.0);
        step(1.0 / 60);
        // The panel's top edge meets the anchor: 886 - 100 = 786. The list then fills from 25 up
        // to the panel: 786 - 25 = 761.
        EXPECT_EQ(panel->getPositionY(), 786) << run;
        EXPECT_EQ(list->getPositionY(), 25) << run;
        EXPECT_EQ(list->getContentSize().height, 761) << run;
    }
    // Without a bottom anchor the list is moved under the panel, keeping its size.
    auto other = addNode(layer(), "otherList", {600, 300}, {20, 0});
    // With no bottom anchor the list's top is set against the panel that the loop left at 786, so
    // its y is 786 - 300 = 486.
    NodeUtils::delayAdaptiveTopPanelAndListView(panel.get(), other.get(), std::nullopt, 886.0);
    EXPECT_EQ(other->getPositionY(), 486);
    EXPECT_EQ(other->getContentSize().height, 300);
}

TEST_F(NodeUtilsTest, RewardPreviewShrinksByTheMissingRows) {
    struct Case {
        int rows;
        double bgHeight, bgChildY, downY;
    };
    // One row of three leaves 2 * 100 = 200 missing: the background drops from 500 to 300, its
    // child moves down by 200 to -160, and the lower panel moves up by half, from 10 to 110. The
    // last case goes back to three rows and expects the first numbers again, so the shrinking must
    // start from the original layout, not from the current one.
    const Case cases[] = {{3, 500, 40, 10}, {1, 300, -160, 110}, {3, 500, 40, 10}};
    auto panel = addNode(layer(), "panel", {640, 600});
    auto big = addNode(panel.get(), "bigBg", {600, 500});
    auto inside = addNode(big.get(), "icon", {80, 80}, {0, 40});
    auto down = addNode(panel.get(), "downPanel", {600, 50}, {0, 10});
    for (const auto& c : cases) {
        NodeUtils::adaptivePanel(panel.get(), c.rows, 3, 100);
        EXPECT_EQ(big->getContentSize(), engine::Size(600, c.bgHeight)) << c.rows;
        EXPECT_EQ(inside->getPositionY(), c.bgChildY) << c.rows;
        EXPECT_EQ(down->getPositionY(), c.downY) << c.rows;
    }
}

TEST_F(NodeUtilsTest, QueueShowActionFadesChildrenOneAfterAnother) {
    auto row = addNode(layer(), "row", {640, 100});
    row->setVisible(false);
    addNode(row.get(), "bgImg", {640, 100});
    auto left = addNode(row.get(), "a", {80, 80}, {10, 0});
    auto middle = addNode(row.get(), "b", {80, 80}, {100, 0});
    auto right = addNode(row.get(), "c", {80, 80}, {200, 0});
    // Hidden beforehand, so that a child turning visible marks the start of its own turn. "bgImg"
    // stays visible and must keep full opacity while the others fade.
    for (auto* n : {left.get(), middle.get(), right.get()}) n->setVisible(false);

    NodeUtils::queueShowAction(row.get(), true);
    EXPECT_TRUE(row->isVisible());
    step(0.1 + 1.0 / 60);  // the rightmost goes first
    EXPECT_TRUE(right->isVisible());
    EXPECT_FALSE(middle->isVisible());
    EXPECT_EQ(row->getChildByName("bgImg")->getOpacity(), 255);
    // By now about 0.32 seconds have passed, enough for the leftmost child, which comes last, to
    // be shown and fully opaque.
    step(0.2);
    EXPECT_TRUE(left->isVisible());
    EXPECT_EQ(left->getOpacity(), 255);

    NodeUtils::queueShowAction(row.get(), false);
    // The two steps bracket the end of the hiding at 0.3 seconds: one frame before it the row is
    // still visible, one frame after it both the row and its children are hidden.
    step(0.3 - 1.0 / 60);
    EXPECT_TRUE(row->isVisible());
    step(2.0 / 60);
    EXPECT_FALSE(row->isVisible());
    EXPECT_FALSE(right->isVisible());
}

TEST_F(NodeUtilsTest, ShakeEndsAfterItsRepetitionsAndResets) {
    auto node = addNode(layer(), "layer", {640, 960}, {0, 0});
    int done = 0;
    NodeUtils::shark(node.get(), 2, engine::Callback::lambda([&] { ++done; }));
    // Two repetitions end between 0.37 and 0.40 seconds. The counter shows that the callback fires
    // once at the very end, when position and scale are back to their starting values.
    step(0.37);
    EXPECT_EQ(done, 0);
    step(0.03);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(node->getPosition(), engine::Vec2(0, 0));
    EXPECT_EQ(node->getScale(), 1);
}

TEST_F(NodeUtilsTest, AngleIsMeasuredClockwiseFromUp) {
    struct Case {
        engine::Vec2 to;
        double degrees;
    };
    // Results run from above -180 up to 180: straight down is 180 rather than -180, and targets to
    // the left are negative. Two equal points have no direction and give 0.
    const Case cases[] = {{{1, 1}, 45},   {{1, -1}, 135}, {{-1, -1}, -135},
                          {{-1, 1}, -45}, {{0, 5}, 0},    {{3, 0}, 90},
                          {{0, -2}, 180}, {{-4, 0}, -90}, {{0, 0}, 0}};
    for (const auto& c : cases) {
        EXPECT_NEAR(NodeUtils::getAngle({0, 0}, c.to), c.degrees, 1e-6) << c.to.x << "," << c.to.y;
    }
}

TEST_F(NodeUtilsTest, EnabledLookOfWidgetsAndPlainNodes) {
    struct Case {
        bool enabled;
        engine::Color3B tint;
    };
    // Disabling comes first, so the second case proves that enabling undoes it on the same
    // objects. A plain node has no enabled state to read, so only its tint is compared.
    const Case cases[] = {{false, {155, 155, 155}}, {true, {255, 255, 255}}};
    auto widget = engine::Widget::create();
    auto node = engine::Node::create();
    for (const auto& c : cases) {
        NodeUtils::setEnable(widget.get(), c.enabled);
        EXPECT_EQ(widget->isBright(), c.enabled);
        EXPECT_EQ(widget->isEnabled(), c.enabled);
        EXPECT_EQ(widget->isTouchEnabled(), c.enabled);
        NodeUtils::setEnable(node.get(), c.enabled);
        EXPECT_EQ(node->getColor(), c.tint);
    }
}

TEST_F(NodeUtilsTest, TopPanelsAndTabStripsMoveUpOnlyOnTallScreens) {
    struct Case {
        engine::Size frame;
        double tabsTop, panelTop;
    };
    const double s = 640.0 / 540;
    const Case cases[] = {{{640, 960}, 10, 10},
                          {{1080, 1920}, 10 - 60 * (s - 1), 10 - std::floor(60 * (s - 1))}};
    for (const auto& c : cases) {
        director.setFrameSize(c.frame);
        auto tabs = engine::Widget::create();
        auto top = engine::Widget::create();
        engine::LayoutParameter p;
        p.margin.top = 10;
        tabs->setLayoutParameter(p);
        top->setLayoutParameter(p);
        // With false the margin must stay 10 even on the tall screen; the same widget is then used
        // for the true call.
        NodeUtils::adaptiveTabs(tabs.get(), false);
        EXPECT_EQ(tabs->getLayoutParameter().margin.top, 10);
        NodeUtils::adaptiveTabs(tabs.get(), true);
        NodeUtils::adaptiveTopPanel(top.get());
        EXPECT_NEAR(tabs->getLayoutParameter().margin.top, c.tabsTop, 1e-9);
        EXPECT_EQ(top->getLayoutParameter().margin.top, c.panelTop);
    }
    // A missing panel is accepted and ignored.
    NodeUtils::adaptiveTopPanel(nullptr);
}

TEST_F(NodeUtilsTest, SwallowLayerCoversTheScene) {
    NodeUtils::addSwallow();
    auto* layer = dynamic_cast<engine::Widget*>(NodeUtils::getTopViewByName("swallowLayer"));
    ASSERT_NE(layer, nullptr);
    EXPECT_EQ(layer->getLocalZOrder(), 999);
    EXPECT_TRUE(layer->isTouchEnabled());
    EXPECT_EQ(layer->getContentSize(), engine::Size(640, 960));
    NodeUtils::removeSwallow();
    // The second removal finds no layer and must do nothing.
    NodeUtils::removeSwallow();
    EXPECT_EQ(NodeUtils::getTopViewByName("swallowLayer"), nullptr);
}

TEST_F(NodeUtilsTest, DottedLineLeavesOutBothEnds) {
    struct Case {
        engine::Vec2 to;
        std::vector<engine::Vec2> dots;
    };
    // Dots stand 40 apart and keep 80 clear of both centres. Over 200 units that leaves 80 and
    // 120; over 240 it leaves 80, 120 and 160; over 150 a dot at 80 would be only 70 from the far
    // end, so there is none.
    const Case cases[] = {
        {{200, 0}, {{80, 0}, {120, 0}}},
        {{0, 150}, {}},
        {{0, 0}, {}},
        {{0, 240}, {{0, 80}, {0, 120}, {0, 160}}},
    };
    auto dot = engine::Widget::create();
    dot->setName("dot");
    for (const auto& c : cases) {
        auto parent = addNode(layer(), "parent", {640, 960});
        // The nodes are 20 x 20 and shifted by -10, which puts their centres exactly on (0, 0) and
        // on the case's target, the points the line is measured between.
        auto a = addNode(parent.get(), "a", {20, 20}, {-10, -10});
        auto b = addNode(parent.get(), "b", {20, 20}, {c.to.x - 10, c.to.y - 10});
        const auto dots = NodeUtils::drawDottedLine(a.get(), b.get(), parent.get(), dot.get());
        std::vector<engine::Vec2> at;
        for (const auto& d : dots) {
            at.push_back(d->getPosition());
            EXPECT_EQ(d->getParent(), parent.get());
            EXPECT_EQ(d->getLocalZOrder(), 100);
        }
        ASSERT_EQ(at.size(), c.dots.size()) << c.to.x << "," << c.to.y;
        for (std::size_t i = 0; i < at.size(); ++i) {
            EXPECT_NEAR(at[i].x, c.dots[i].x, 1e-9);
            EXPECT_NEAR(at[i].y, c.dots[i].y, 1e-9);
        }
        // Rotation counts clockwise, so a line going up turns the dot by -90.
        if (!dots.empty()) {
            EXPECT_NEAR(dots[0]->getRotation(), c.to.y > 0 ? -90 : 0, 1e-9);
        }
        parent->removeFromParent();
    }
}

TEST_F(NodeUtilsTest, ListStaysAtItsOffsetWhenItsContentGrows) {
    struct Case {
        const char* what;
        double innerBefore, innerAfter;
        double yBefore;
        double yAfter;
    };
    // The content's y runs from view height minus content height at the top of the list to 0 at
    // its end. A kept offset must fit the new range, and when both heights are 400 the range is
    // empty, so 0 is the only position left.
    const Case cases[] = {
        {"content grows", 800, 1000, -200, -200},
        {"content shrinks", 800, 600, -100, -100},
        {"content as high as the view: the top", 800, 400, -200, 0},
        {"as high as the view, at its end already", 800, 400, 0, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        auto list = engine::ListView::create();
        list->setContentSize({300, 400});
        list->setInnerContainerSize({300, c.innerBefore});
        // Turns the wanted y into a percentage: for -200 with content 800, 100 - 200 / 400 * 100 =
        // 50.
        list->jumpToPercentVertical(100 + c.yBefore / (c.innerBefore - 400) * 100);
        ASSERT_NEAR(list->getInnerContainerPosition().y, c.yBefore, 1e-9);
        list->setInnerContainerSize({300, c.innerAfter});
        // Puts the old offset back by hand after the resize, so the helper starts from a known
        // position whatever the resize did to it.
        list->getInnerContainer()->setPositionY(c.yBefore);
        NodeUtils::stayCurrentIndex(list.get());
        EXPECT_NEAR(list->getInnerContainerPosition().y, c.yAfter, 1e-9);
    }
}

TEST_F(NodeUtilsTest, ScrollPointsMoveByTheContentsOffset) {
    auto scroll = engine::ScrollView::create();
    scroll->setContentSize({300, 400});
    scroll->setInnerContainerSize({300, 1000});
    scroll->jumpToPercentVertical(50);  // content at y -300
    // The content's offset is subtracted from the point: 20 - (-300) = 320. The x stays 10 because
    // the content is no wider than the view.
    EXPECT_EQ(NodeUtils::scPos2MapPos(scroll.get(), 10, 20), engine::Vec2(10, 320));
}

TEST_F(NodeUtilsTest, OutlineAndBrightnessLooks) {
    using Kind = engine::SpriteEffect::Kind;
    auto sprite = engine::Sprite::create();
    NodeUtils::renderStoke(sprite.get(), {0, 0, 0});
    EXPECT_EQ(sprite->getEffect().kind, Kind::Outline);
    // Replaces the outline: a sprite carries one effect at a time.
    NodeUtils::renderBrightness(sprite.get(), std::array<int, 4>{2, 2, 2, 2});
    EXPECT_EQ(sprite->getEffect().kind, Kind::Brightness);
    EXPECT_EQ(sprite->getEffect().factors[3], 2);
    NodeUtils::renderBrightness(sprite.get());  // the previously tapped entry is restored
    EXPECT_EQ(sprite->getEffect().kind, Kind::None);
}

// A text placed before by its content size is placed after by its text:
// the one just set, measured when asked, not its size before the setting.
TEST_F(NodeUtilsTest, ANodePlacedAfterATextStandsAfterItsNewText) {
    auto name = engine::Text::create("", "", 24);
    name->setPosition(100, 10);
    layer()->addChild(name);
    auto b = addNode(layer(), "b", {50, 10});
    name->setString("黄巾营山寨");
    NodeUtils::fixTwoNodePos(name.get(), b.get(), 6);
    // Guards the next check, which a text measured as empty could also satisfy.
    EXPECT_GT(name->getMeasuredSize().width, 100);
    EXPECT_DOUBLE_EQ(b->getPositionX(), 100 + name->getMeasuredSize().width + 6);
}

TEST_F(NodeUtilsTest, NodeMovesBetweenParents) {
    auto a = addNode(layer(), "a", {100, 10}, {30, 0});
    auto b = addNode(layer(), "b", {50, 10});
    NodeUtils::fixTwoNodePos(a.get(), b.get(), 5);
    // Left edge plus width plus gap: 30 + 100 + 5.
    EXPECT_EQ(b->getPositionX(), 135);

    auto other = addNode(layer(), "other", {10, 10});
    engine::Node* raw = b.get();
    // From here the old parent holds the only reference. switchParent must keep the node alive
    // between leaving that parent and joining the new one, or the sweep would destroy it and the
    // lookup below would fail.
    b = nullptr;
    NodeUtils::switchParent(raw, other.get());
    engine::Graveyard::sweep();
    EXPECT_EQ(other->getChildByName("b"), raw);

    // The name given is the child to keep. "b" now sits inside it and is not counted among the
    // layer's own children.
    NodeUtils::removeAllChild(layer(), "other");
    EXPECT_EQ(layer()->getChildrenCount(), 1u);
    EXPECT_EQ(NodeUtils::getTopViewByName("uiLayer"), layer());
}

}  // namespace
}  // namespace frameworktest
