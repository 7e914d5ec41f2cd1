// The count slider: its points, the held buttons' repetition, dragging and
// tapping the track, the limits, and its look.
#include "component/UIMoveBtn.h"

#include <gtest/gtest.h>

#include "UiKitFixture.h"
#include "engine/input/TouchDispatcher.h"

namespace frameworktest {
namespace {

using component::UIMoveBtn;

class UIMoveBtnTest : public UiKitFixture {
protected:
    // Builds a slider from 'count', the greatest count, and keeps it in the fixture. A further
    // call replaces the earlier slider, so a reference from the previous call must not be used
    // after it.
    UIMoveBtn& make(int count, int minNum = 1) {
        component::MoveBtnConfig config;
        config.count = count;
        // Each count the slider reports is appended to heard, including the one it reports while
        // being built.
        config.moveCallback = engine::Callback::lambda([this](const engine::Value& n) { heard.push_back(static_cast<int>(n.asInt())); });
        slider = engine::make<UIMoveBtn>(services, stage.scene.get(), config, minNum);
        return *slider;
    }
    // Turns an x in the track panel's own coordinates, the same ones getCurX() uses, into a point
    // for the touch dispatcher.
    engine::Vec2 worldOf(double x) {
        engine::Node* panel = slider->skin().getChildByName("Panel_10");
        return panel->convertToWorldSpace({x, 40});
    }
    engine::Widget* widget(const char* name) { return slider->skin().getChildByName(std::string("Panel_10/") + name); }
    // Holds a button for heldMs and releases it at the same spot. The last 10 ms give the release
    // a frame to be handled in.
    void press(const char* button, int heldMs) {
        auto& touches = stage.director.getTouchDispatcher();
        const engine::Vec2 at = centreOf(widget(button));
        touches.queueTouches(engine::TouchPhase::Began, {{0, at}});
        stepMs(heldMs);
        touches.queueTouches(engine::TouchPhase::Ended, {{0, at}});
        stepMs(10);
    }

    engine::RefPtr<UIMoveBtn> slider;
    std::vector<int> heard;
};

TEST_F(UIMoveBtnTest, PointsRunFromTheLeftEndForOneToTheRightEndForTheGreatest) {
    UIMoveBtn& s = make(5);
    EXPECT_EQ(s.getMinPosX(), 100);
    EXPECT_EQ(s.getMaxPosX(), 420);
    EXPECT_EQ(s.getCurrPoint(), 5);
    EXPECT_EQ(s.getCurX(), 420);
    EXPECT_EQ(s.getBarPercent(), 100);
    s.setEnterCount(5, true);
    EXPECT_EQ(s.getCurrPoint(), 1);
    EXPECT_EQ(s.getCurX(), 100);
    EXPECT_EQ(s.getBarPercent(), 0);
    // The 5 comes from building the slider and the 1 from setEnterCount, whose true argument
    // starts it at the low end.
    EXPECT_EQ(heard, (std::vector<int>{5, 1}));

    struct Case {
        double x;
        int count;
        double knob;
    };
    // Points of 5 counts: 100, 180, 260, 340, 420; a tie goes to the greater count. Each
    // tap lands on the track away from where the knob stands.
    for (const Case& c : {Case{250, 3, 250}, Case{140, 2, 140}, Case{400, 5, 420}, Case{139, 1, 100},
                          Case{435, 5, 420}, Case{85, 1, 100}}) {
        stage.director.getTouchDispatcher().tap(worldOf(c.x));
        stepMs(10);
        EXPECT_EQ(s.getCurrPoint(), c.count) << c.x;
        EXPECT_DOUBLE_EQ(s.getCurX(), c.knob) << c.x;
        EXPECT_DOUBLE_EQ(s.getBarPercent(), (c.knob - 100) / 320 * 100) << c.x;
    }
}

TEST_F(UIMoveBtnTest, AHeldPlusStepsEveryTenthOfASecondUntilReleased) {
    struct Case {
        const char* button;
        int heldMs;
        int from;
        int to;
    };
    // The press itself makes one step and each full tenth held adds another: 350 ms gives 1 + 3 =
    // 4 steps, so 1 becomes 5 and 9 becomes 5. Holds of 50 and 90 ms give just the first step.
    for (const Case& c : {Case{"plusBtn", 50, 1, 2}, Case{"plusBtn", 350, 1, 5}, Case{"minusBtn", 350, 9, 5},
                          Case{"minusBtn", 90, 9, 8}}) {
        UIMoveBtn& s = make(9);
        // Despite its name, setBarPercent takes a count here: from 1, one press of plus leads to
        // 2.
        s.setBarPercent(c.from);
        press(c.button, c.heldMs);
        EXPECT_EQ(s.getCurrPoint(), c.to) << c.button << " held " << c.heldMs << " ms";
        stepMs(500);
        EXPECT_EQ(s.getCurrPoint(), c.to) << "the release ends the repetition";
    }
}

// Frames of 30 ms do not divide 0.1 s: each step is due a tenth after the
// last one was due, not after the frame that took it, so a 3 s hold makes 30.
TEST_F(UIMoveBtnTest, ALongHoldKeepsTheTenthOfASecondRhythmOnUnevenFrames) {
    UIMoveBtn& s = make(100);
    s.setBarPercent(1);
    auto& touches = stage.director.getTouchDispatcher();
    const engine::Vec2 at = centreOf(widget("plusBtn"));
    touches.queueTouches(engine::TouchPhase::Began, {{0, at}});
    stage.director.stepFrame(0.030);
    ASSERT_EQ(s.getCurrPoint(), 2) << "the press itself";
    // These 100 frames last 3 s. If each wait began at the frame that took the last step, steps
    // would fall 120 ms apart and only 25 would fit.
    for (int frame = 0; frame < 100; ++frame) stage.director.stepFrame(0.030);
    touches.queueTouches(engine::TouchPhase::Ended, {{0, at}});
    stage.director.stepFrame(0.030);
    EXPECT_EQ(s.getCurrPoint(), 2 + 30);
}

TEST_F(UIMoveBtnTest, ADraggedKnobActsAtMostEveryThreeHundredthsAndOnRelease) {
    UIMoveBtn& s = make(5);
    // Puts the knob at 100, so that the touch below begins on the knob and not on the bare track.
    // The counts reported so far are then cleared.
    s.setEnterCount(5, true);
    heard.clear();
    auto& touches = stage.director.getTouchDispatcher();
    touches.queueTouches(engine::TouchPhase::Began, {{0, worldOf(100)}});
    stepMs(10);
    // One move a frame: the knob acts at 30 and 60 ms, not at 10, 20, 40 or 50.
    for (double x : {120.0, 150.0, 180.0, 200.0, 230.0, 260.0}) {
        touches.queueTouches(engine::TouchPhase::Moved, {{0, worldOf(x)}});
        stepMs(10);
    }
    // At 30 ms the finger is at 180, which is count 2, and at 60 ms at 260, which is count 3; the
    // moves between report nothing.
    EXPECT_EQ(heard, (std::vector<int>{2, 3}));
    EXPECT_DOUBLE_EQ(s.getCurX(), 260);
    touches.queueTouches(engine::TouchPhase::Moved, {{0, worldOf(500)}});
    // Move and release arrive in the same frame, 10 ms after the knob last acted, so the release
    // has to apply the final position without waiting out the interval. The x of 500 is clamped to
    // 420.
    touches.queueTouches(engine::TouchPhase::Ended, {{0, worldOf(500)}});
    stepMs(10);
    EXPECT_EQ(s.getCurrPoint(), 5) << "past the right end";
    EXPECT_DOUBLE_EQ(s.getCurX(), 420);
}

TEST_F(UIMoveBtnTest, TheSmallestRangesOfCounts) {
    // With one count there is no distance between points: both ends stand for 1, so the buttons
    // move the knob and the bar while the count stays.
    UIMoveBtn& one = make(1);
    EXPECT_EQ(one.getCurX(), 420);
    press("minusBtn", 10);
    EXPECT_EQ(one.getCurrPoint(), 1);
    EXPECT_EQ(one.getCurX(), 100);
    EXPECT_EQ(one.getBarPercent(), 0);
    press("plusBtn", 10);
    EXPECT_EQ(one.getCurX(), 420);
    EXPECT_EQ(one.getBarPercent(), 100);
    stage.director.getTouchDispatcher().tap(worldOf(300));
    stepMs(10);
    EXPECT_EQ(one.getCurrPoint(), 1);

    // Cleared so that the 0 checked below can only come from the slider made next.
    heard.clear();
    UIMoveBtn& none = make(0, 0);
    none.setEnterCount(0, true);
    EXPECT_EQ(none.getCurX(), 100);
    EXPECT_EQ(none.getBarPercent(), 0);
    EXPECT_EQ(heard.back(), 0);
    // Asking for 3 when the greatest count is 0 must leave the count at 0 and the knob at the left
    // end.
    none.setBarPercent(3, true);
    EXPECT_EQ(none.getBarPercent(), 0) << "no greatest count, an empty bar";
    EXPECT_EQ(none.getCurrPoint(), 0);
    EXPECT_EQ(none.getCurX(), 100);
}

TEST_F(UIMoveBtnTest, ASliderHalfWay) {
    UIMoveBtn& s = make(10);
    s.setBarPercent(5);
    stepMs(10);
    ASSERT_FALSE(stage.render("UIMoveBtn-slider").empty());
}

}  // namespace
}  // namespace frameworktest
