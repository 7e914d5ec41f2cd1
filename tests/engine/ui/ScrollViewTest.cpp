/*
 * Moves a ScrollView by jumps, timed scrolls, drags and flicks, and checks the offset of its inner
 * container and the events it sends. The vertical offset runs from -600, where the top shows, to
 * 0, where the bottom does. Time and touches advance only through director frames, which the
 * fixture steps at 1/60 s, so frame counts stand for durations. Tests that need exact offsets
 * after a drag turn inertia off first.
 */
#include "engine/ui/ScrollView.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Button.h"

namespace {

using engine::RefPtr;
using engine::ScrollView;
using engine::ScrollViewEventType;
using engine::TouchPhase;
using engine::Vec2;

// A 200 x 400 view at (100, 100) over 200 x 1000 of content: the top shows at y = -600.
class ScrollViewTest : public ::testing::Test {
protected:
    ScrollViewTest() {
        director.runWithScene(scene);
        view->setContentSize({200, 400});
        view->setPosition(100, 100);
        view->setInnerContainerSize({200, 1000});
        view->addEventListener([this](ScrollView*, ScrollViewEventType t) { events.push_back(t); });
        scene->addChild(view);
    }
    void frames(int n) {
        for (int i = 0; i < n; ++i) director.stepFrame(1.0 / 60);
    }
    // The touch is only queued; the frame delivers it. Giving a phase a frame of its own lets the
    // view see the moves as separate steps in time.
    void touch(TouchPhase phase, const Vec2& at) {
        director.getTouchDispatcher().queueTouches(phase, {{0, at}});
        frames(1);
    }
    double y() const { return view->getInnerContainerPosition().y; }

    // Declared first and so destroyed last, after the fixture has let go of the view and the
    // scene.
    engine::Director director;
    RefPtr<engine::Scene> scene = engine::Scene::create();
    RefPtr<ScrollView> view = ScrollView::create();
    std::vector<ScrollViewEventType> events;
};

TEST_F(ScrollViewTest, JumpsGoToTheEndsAndPercentages) {
    EXPECT_EQ(y(), -600) << "a new inner container shows its top";
    struct Case {
        void (*jump)(ScrollView&);
        double y;
    } cases[] = {
        {[](ScrollView& v) { v.jumpToBottom(); }, 0},
        {[](ScrollView& v) { v.jumpToTop(); }, -600},
        {[](ScrollView& v) { v.jumpToPercentVertical(50); }, -300},
        {[](ScrollView& v) { v.jumpToPercentVertical(100); }, 0},
        {[](ScrollView& v) { v.jumpToPercentVertical(250); }, 0},
        {[](ScrollView& v) { v.jumpToPercentVertical(0); }, -600},
    };
    // The expected offset is -600 * (1 - percent / 100), with the percent clamped: 250 counts as
    // 100 and gives 0.
    for (const auto& c : cases) {
        c.jump(*view);
        EXPECT_EQ(y(), c.y);
    }
    view->setDirection(engine::ScrollDirection::Both);
    // Content 500 wide in a view of 200 puts the right end at 200 - 500 = -300, and half way at
    // -150.
    view->setInnerContainerSize({500, 1000});
    view->jumpToRight();
    EXPECT_EQ(view->getInnerContainerPosition().x, -300);
    view->jumpToPercentHorizontal(50);
    EXPECT_EQ(view->getInnerContainerPosition().x, -150);
    view->jumpToLeft();
    EXPECT_EQ(view->getInnerContainerPosition().x, 0);
}

TEST_F(ScrollViewTest, ReachingAnEndIsReportedOnce) {
    // Drops whatever the set-up reported, so that the list below holds the events of the four
    // jumps alone.
    events.clear();
    view->jumpToPercentVertical(50);
    view->jumpToBottom();
    // The content is already at the bottom, so this jump reports neither a scroll nor an arrival.
    view->jumpToBottom();
    view->jumpToTop();
    using T = ScrollViewEventType;
    EXPECT_EQ(events, (std::vector<T>{T::Scrolling, T::Scrolling, T::ScrollToBottom, T::Scrolling,
                                      T::ScrollToTop}));
}

TEST_F(ScrollViewTest, ATimedScrollArrivesOnTime) {
    for (bool attenuated : {false, true}) {
        view->jumpToTop();
        view->scrollToBottom(0.5, attenuated);
        // 15 frames are 0.25 s, half of the 0.5 s scroll. At a steady speed the content is then
        // half way from -600 to 0.
        frames(15);
        if (attenuated)
            EXPECT_GT(y(), -300) << "eased: more than half the way at half the time";
        else
            EXPECT_NEAR(y(), -300, 1e-6);
        EXPECT_TRUE(view->isAutoScrolling());
        frames(15);
        EXPECT_EQ(y(), 0);
        EXPECT_FALSE(view->isAutoScrolling());
    }
    // 25 % from the top is -600 * 0.75 = -450, and 12 frames make up the 0.2 s.
    view->scrollToPercentVertical(25, 0.2, false);
    frames(12);
    EXPECT_EQ(y(), -450);
}

TEST_F(ScrollViewTest, ADragMovesTheContentAndBouncesBackFromAnEnd) {
    for (bool bounce : {false, true}) {
        view->setBounceEnabled(bounce);
        // Without this the content could glide on after the release and the exact offsets would
        // not hold.
        view->setInertiaScrollEnabled(false);
        view->jumpToTop();
        // Dragging down at the top pulls past the end: half way with bounce, not at all without.
        touch(TouchPhase::Began, {200, 300});
        touch(TouchPhase::Moved, {200, 280});
        touch(TouchPhase::Moved, {200, 200});
        // The finger moved 20 and then 80 down, 100 in all. With bounce half of that shows, -600 -
        // 50 = -650; without it the content stays at its end.
        EXPECT_EQ(y(), bounce ? -650 : -600);
        touch(TouchPhase::Ended, {200, 200});
        // Half a second is enough for the bounce to bring the content back to -600.
        frames(30);
        EXPECT_EQ(y(), -600);

        // Dragging up moves the content with the finger, from the move that passed the threshold.
        touch(TouchPhase::Began, {200, 200});
        touch(TouchPhase::Moved, {200, 220});
        touch(TouchPhase::Moved, {200, 320});
        // The move that passes the threshold counts in full: 20 + 100 = 120, and -600 + 120 =
        // -480.
        EXPECT_EQ(y(), -480);
        touch(TouchPhase::Ended, {200, 320});
    }
}

TEST_F(ScrollViewTest, InertiaGlidesOnAfterAFlick) {
    view->setInertiaScrollEnabled(true);
    touch(TouchPhase::Began, {200, 200});
    touch(TouchPhase::Moved, {200, 215});
    touch(TouchPhase::Moved, {200, 245});
    // Taken before the finger lifts, so any further movement comes from the glide alone. The same
    // flick with inertia off must add nothing.
    double released = y();
    touch(TouchPhase::Ended, {200, 245});
    frames(60);
    EXPECT_GT(y(), released + 10);
    view->setInertiaScrollEnabled(false);
    touch(TouchPhase::Began, {200, 200});
    touch(TouchPhase::Moved, {200, 215});
    touch(TouchPhase::Moved, {200, 245});
    released = y();
    touch(TouchPhase::Ended, {200, 245});
    frames(60);
    EXPECT_EQ(y(), released);
}

TEST_F(ScrollViewTest, ADragThatStartsOnAButtonScrollsAndCancelsTheButton) {
    RefPtr<engine::Button> button = engine::Button::create();
    button->setContentSize({200, 100});
    button->setPosition(100, 950);  // at the top of the content: window 100..300 x 450..550 shown
    std::vector<engine::TouchEventType> seen;
    button->addTouchEventListener(
        [&](engine::Widget*, engine::TouchEventType t) { seen.push_back(t); });
    view->addContentChild(button);
    view->setInertiaScrollEnabled(false);

    // The tap, like other touches, waits for the next frame, which delivers both its Began and its
    // Ended.
    director.getTouchDispatcher().tap({200, 460});
    frames(1);
    ASSERT_EQ(seen.size(), 2u) << "a tap reaches the button";
    EXPECT_EQ(seen.back(), engine::TouchEventType::Ended);

    seen.clear();
    touch(TouchPhase::Began, {200, 460});
    touch(TouchPhase::Moved, {200, 465});
    EXPECT_EQ(y(), -600) << "within the tap threshold nothing scrolls";
    touch(TouchPhase::Moved, {200, 480});
    touch(TouchPhase::Moved, {200, 490});
    // The first 5 points stayed within the threshold and are not made up for later: 15 + 10 = 25,
    // so -600 + 25 = -575.
    EXPECT_EQ(y(), -575);
    touch(TouchPhase::Ended, {200, 490});
    using T = engine::TouchEventType;
    // The button still gets the small move. Once the view starts to scroll the button is
    // cancelled, and neither later moves nor the release reach it.
    EXPECT_EQ(seen, (std::vector<T>{T::Began, T::Moved, T::Canceled}));
}

}  // namespace
