/*
 * Puts widgets on a test stage, feeds them synthetic touches and compares the phases they report
 * with an expected list. Listeners append words to a vector, so a test reads as "began, moved,
 * ended" and an empty list means the touch did not arrive. Touch tests cover hit testing under
 * transforms, swallowing, clipping and two directors living side by side. The last two tests cover
 * cloning and the lookup of widgets by name, tag and path.
 */
#include "engine/ui/Widget.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/TouchDispatcher.h"
#include "engine/ui/Layout.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetPath.h"

#include "support/SceneStage.h"

namespace {

using engine::Layout;
using engine::RefPtr;
using engine::TouchEventType;
using engine::TouchPhase;
using engine::Vec2;
using engine::Widget;

// The return after the switch is reached only by a value outside the four phases.
const char* name(TouchEventType t) {
    switch (t) {
        case TouchEventType::Began: return "began";
        case TouchEventType::Moved: return "moved";
        case TouchEventType::Ended: return "ended";
        case TouchEventType::Canceled: return "canceled";
    }
    return "";
}

// Inheriting the stage makes scene, touch and tap plain members of each test, and lets a test bind
// *this to a SceneStage reference beside a second stage.
class WidgetTest : public ::testing::Test, protected testsupport::SceneStage {
protected:
    // A 100 x 50 widget whose lower-left corner is at `corner`, logging its phases.
    RefPtr<Widget> addWidget(engine::Node* parent, const Vec2& corner,
                             std::vector<std::string>& log) {
        RefPtr<Widget> w = Widget::create();
        // With the anchor at (0, 0) the position is the lower-left corner, so a widget at (0, 0)
        // in the scene covers 0..100 x 0..50.
        w->setAnchorPoint({0, 0});
        w->setContentSize({100, 50});
        w->setPosition(corner);
        // The listener holds a reference to the caller's vector, which has to outlive any touch
        // the widget can still receive.
        w->addTouchEventListener([&log](Widget*, TouchEventType t) { log.push_back(name(t)); });
        parent->addChild(w);
        return w;
    }

    std::vector<std::string> log;
};

// The limit is the straight distance and 10 itself is already too far: (6, 8) has both axes under
// 10 but a length of exactly 10, so it is no tap.
TEST_F(WidgetTest, TapThresholdIsTenPoints) {
    struct Case {
        Vec2 end;
        bool tap;
    } cases[] = {{{0, 0}, true},   {{9, 0}, true},  {{0, -9.9}, true},
                 {{10, 0}, false}, {{6, 8}, false}, {{-30, 0}, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(Widget::isTap({100, 100}, Vec2(100, 100) + c.end), c.tap)
            << c.end.x << "," << c.end.y;
    }
}

TEST_F(WidgetTest, PhasesCarryWorldPositionsAndAnEndOutsideCancels) {
    // The widget sits in a moved, scaled parent: hits are tested in its own space.
    RefPtr<engine::Node> parent = engine::Node::create();
    // The child's corner (10, 10) doubles to (20, 20) and moves to (220, 320); its size doubles to
    // 200 x 100. The touch at x 219 therefore misses by one point.
    parent->setPosition(200, 300);
    parent->setScale(2);
    scene->addChild(parent);
    RefPtr<Widget> w = addWidget(parent.get(), {10, 10}, log);  // world 220..420 x 320..420

    touch(TouchPhase::Began, {219, 330});
    EXPECT_TRUE(log.empty()) << "outside";
    // Ends the missed touch, so that the next Began opens a new sequence.
    touch(TouchPhase::Ended, {219, 330});

    touch(TouchPhase::Began, {221, 330});
    touch(TouchPhase::Moved, {250, 340});
    touch(TouchPhase::Ended, {260, 345});
    EXPECT_EQ(log, (std::vector<std::string>{"began", "moved", "ended"}));
    // The three positions are kept in world points, and the end at (260, 345) does not overwrite
    // the last move.
    EXPECT_EQ(w->getTouchBeganPosition(), Vec2(221, 330));
    EXPECT_EQ(w->getTouchMovePosition(), Vec2(250, 340));
    EXPECT_EQ(w->getTouchEndPosition(), Vec2(260, 345));
    // The finger travelled (39, 15), about 42 points: the widget still reports "ended", and
    // telling a tap from a drag is left to isTap.
    EXPECT_FALSE(Widget::isTap(w->getTouchBeganPosition(), w->getTouchEndPosition()));

    log.clear();
    touch(TouchPhase::Began, {300, 350});
    EXPECT_TRUE(w->isHighlighted());
    // x 500 lies beyond the right edge at 420. The highlight drops at once, yet the move is still
    // reported; only the release out there turns the end into "canceled".
    touch(TouchPhase::Moved, {500, 350});
    EXPECT_FALSE(w->isHighlighted());
    touch(TouchPhase::Ended, {500, 350});
    EXPECT_EQ(log, (std::vector<std::string>{"began", "moved", "canceled"}));
}

TEST_F(WidgetTest, OnlyAnEnabledVisibleTouchEnabledWidgetTakesTouches) {
    struct Case {
        const char* what;
        void (*set)(Widget&);
    } cases[] = {
        {"disabled", [](Widget& w) { w.setEnabled(false); }},
        {"hidden", [](Widget& w) { w.setVisible(false); }},
        {"parent hidden", [](Widget& w) { w.getParent()->setVisible(false); }},
        {"touch off", [](Widget& w) { w.setTouchEnabled(false); }},
    };
    for (const auto& c : cases) {
        // A holder of its own gives the "parent hidden" case something to hide without touching
        // the scene.
        RefPtr<Widget> holder = Widget::create();
        scene->addChild(holder);
        std::vector<std::string> seen;
        RefPtr<Widget> w = addWidget(holder.get(), {0, 0}, seen);
        c.set(*w);
        // The centre of the 100 x 50 widget, so silence comes from the setting and not from a
        // miss.
        tap({50, 25});
        EXPECT_TRUE(seen.empty()) << c.what;
        holder->removeFromParent();
    }
}

TEST_F(WidgetTest, ASwallowingWidgetHidesTheTouchFromWidgetsBelow) {
    for (bool swallow : {true, false}) {
        std::vector<std::string> below, above;
        RefPtr<Widget> b = addWidget(scene.get(), {0, 0}, below);
        // Added last at the same place, so it lies on top and hears the touch first.
        RefPtr<Widget> a = addWidget(scene.get(), {0, 0}, above);
        a->setSwallowTouches(swallow);
        tap({50, 25});
        EXPECT_EQ(above, (std::vector<std::string>{"began", "ended"}));
        // One comparison covers both passes: the lower list must be empty when the touch is
        // swallowed and filled when it is not.
        EXPECT_EQ(below.empty(), swallow);
        a->removeFromParent();
        b->removeFromParent();
    }
}

TEST_F(WidgetTest, AWidgetHearsTheTapsOfTheDirectorRunningItsScene) {
    // Two clients in one process: each has its director, and the newer one is current.
    testsupport::SceneStage newer;
    std::vector<std::string> older, newest;
    // This widget enters the older scene while the newer director is current, so it has to
    // register with the director of its scene and not with the current one.
    addWidget(scene.get(), {0, 0}, older);
    addWidget(newer.scene.get(), {0, 0}, newest);
    tap({50, 25});
    EXPECT_EQ(older, (std::vector<std::string>{"began", "ended"}));
    EXPECT_TRUE(newest.empty());
    newer.tap({50, 25});
    EXPECT_EQ(newest, (std::vector<std::string>{"began", "ended"}));
}

TEST_F(WidgetTest, AWidgetLeavingOneDirectorsSceneLeavesTheOtherDirectorsWidgetListening) {
    const std::vector<std::string> heard{"began", "ended"};
    for (bool olderLeaves : {true, false}) {
        std::vector<std::string> older, newest;
        // Added before the second stage exists, whereas the other widget is added after it; the
        // two passes let each of them leave in turn.
        RefPtr<Widget> early = addWidget(scene.get(), {0, 0}, older);
        testsupport::SceneStage newer;
        RefPtr<Widget> late = addWidget(newer.scene.get(), {0, 0}, newest);
        testsupport::SceneStage& leavingStage = olderLeaves ? *this : newer;
        testsupport::SceneStage& stayingStage = olderLeaves ? newer : *this;
        (olderLeaves ? early : late)->removeFromParent();
        // The widget was the only listener on its stage, so leaving must bring the count to zero.
        EXPECT_EQ(leavingStage.director.getTouchDispatcher().listenerCount(), 0u) << olderLeaves;
        stayingStage.tap({50, 25});
        EXPECT_EQ(olderLeaves ? newest : older, heard) << olderLeaves;
        (olderLeaves ? scene : newer.scene)->addChild(olderLeaves ? early : late);
        // The widget logged nothing while it was away, so its list holds exactly this one tap.
        leavingStage.tap({50, 25});
        EXPECT_EQ(olderLeaves ? older : newest, heard) << "it comes back, " << olderLeaves;
        // The fixture's scene outlives the pass, but the vector this widget logs to does not.
        early->removeFromParent();
    }
}

TEST_F(WidgetTest, AClippingLayoutHidesTouchesOutsideIt) {
    RefPtr<Layout> clip = Layout::create();
    clip->setContentSize({60, 60});
    clip->setClippingEnabled(true);
    scene->addChild(clip);
    addWidget(clip.get(), {0, 0}, log);
    tap({80, 25});  // on the widget, outside the clip
    EXPECT_TRUE(log.empty());
    // Inside both the clip and the widget, which shows that clipping limits the touch area without
    // switching it off.
    tap({40, 25});
    EXPECT_EQ(log, (std::vector<std::string>{"began", "ended"}));
}

TEST_F(WidgetTest, CloneIsDeepAndIndependent) {
    RefPtr<Layout> model = Layout::create();
    model->setName("row");
    model->setTag(7);
    model->setContentSize({200, 40});
    model->setPosition(5, 6);
    model->setBackGroundColorType(engine::BackGroundColorType::Solid);
    // A list inside a map: a copy of the outer map alone would still share the list.
    model->setProperty("data", engine::Value::map({{"ids", engine::Value::list({1, 2})}}));
    RefPtr<engine::Text> label = engine::Text::create("名字", "", 20);
    label->setName("label");
    model->addChild(label);
    int calls = 0;
    model->addTouchEventListener([&calls](Widget*, TouchEventType) { ++calls; });

    RefPtr<Widget> copy = model->clone();
    auto* copyLayout = dynamic_cast<Layout*>(copy.get());
    ASSERT_NE(copyLayout, nullptr);
    EXPECT_EQ(copy->getName(), "row");
    EXPECT_EQ(copy->getTag(), 7);
    EXPECT_EQ(copy->getContentSize(), engine::Size(200, 40));
    EXPECT_EQ(copy->getPosition(), Vec2(5, 6));
    // The model has no explicit call that turns touch on, yet its copy must accept touches.
    EXPECT_TRUE(copy->isTouchEnabled());
    EXPECT_EQ(copyLayout->getBackGroundColorType(), engine::BackGroundColorType::Solid);
    auto* copyLabel = dynamic_cast<engine::Text*>(copy->getChildWidgetByName("label"));
    ASSERT_NE(copyLabel, nullptr);
    EXPECT_NE(copyLabel, label.get());
    EXPECT_EQ(copyLabel->getString(), "名字");
    EXPECT_EQ(copyLabel->getFontSize(), 20);

    // Changing the copy leaves the model alone, down to the property bag's lists.
    copyLabel->setString("other");
    // Were the list shared, the model would show 3 entries below instead of 2.
    copy->getProperty("data").get("ids").push(3);
    copy->setName("row2");
    EXPECT_EQ(label->getString(), "名字");
    EXPECT_EQ(model->getProperty("data").get("ids").size(), 2u);
    EXPECT_EQ(model->getName(), "row");

    // Handlers are not copied: a tap on the copy reaches no handler of the model.
    scene->addChild(copy);
    // The copy kept position (5, 6) and size 200 x 40, so this point lies on it whether it is
    // anchored at its corner or its centre.
    tap({10, 10});
    EXPECT_EQ(calls, 0);
}

TEST_F(WidgetTest, LookupByNameTagAndPath) {
    RefPtr<Widget> root = Widget::create();
    RefPtr<Widget> a = Widget::create(), b = Widget::create(), a2 = Widget::create();
    a->setName("a");
    a2->setName("a");
    b->setName("b");
    b->setTag(42);
    root->addChild(a);
    root->addChild(a2);
    a->addChild(b);

    EXPECT_EQ(root->getChildWidgetByName("a"), a.get()) << "the first of that name";
    EXPECT_EQ(root->getChildWidgetByName("b"), nullptr) << "direct children only";
    // The tag search goes deeper than the name lookup: b is a grandchild of root.
    EXPECT_EQ(root->findWidgetByTag(42), b.get());
    EXPECT_EQ(root->findWidgetByTag(43), nullptr);

    // Empty segments are skipped, so "a//b/" walks a, then b. Each step looks at direct children:
    // "b" fails at root, and "a/b/c" fails at its last step instead of giving back b.
    struct Case {
        const char* path;
        Widget* expected;
    } cases[] = {{"", root.get()},   {"/", root.get()}, {"a", a.get()},   {"a/b", b.get()},
                 {"a//b/", b.get()}, {"b", nullptr},    {"x/b", nullptr}, {"a/b/c", nullptr}};
    for (const auto& c : cases)
        EXPECT_EQ(engine::findWidgetByPath(root.get(), c.path), c.expected) << c.path;
}

}  // namespace
