// The tip window: text centred in a frame of at least its least height, a
// tap anywhere closing it after 10 ms without reaching the widgets under it;
// the pop-up of the frame and its reverse.
#include "component/UITip.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "UiKitFixture.h"
#include "engine/input/TouchDispatcher.h"

namespace frameworktest {
namespace {

using component::UITip;

// Builds the nested form setAllTipLine takes: the outer list holds the lines, and each line is a
// list of two runs, one white and one green. One line therefore makes two children in the label.
engine::Value lines(int count) {
    engine::Value out = engine::Value::list();
    for (int i = 0; i < count; ++i) {
        out.push(engine::Value::list(
            {engine::Value::map({{"content", "攻击力提升 10&#37;"}, {"foneSize", 22}, {"color", "#FFFFFF"}}),
             engine::Value::map({{"content", " 持续3回合"}, {"foneSize", 22}, {"color", "#40E215"}})}));
    }
    return out;
}

class UITipTest : public UiKitFixture {
protected:
    // Measures from the upper edge of the top piece to the lower edge of the bottom piece. Half a
    // piece height is added at each end because the positions are read as centres.
    double frameHeight(UITip& tip) {
        return tip.frame().frameTop()->getPositionY() + tip.frame().frameTop()->getContentSize().height / 2 -
               (tip.frame().frameBottom()->getPositionY() - tip.frame().frameBottom()->getContentSize().height / 2);
    }
};

TEST_F(UITipTest, TheFrameIsFortyTallerThanTheTextOrItsLeastHeight) {
    struct Case {
        int lines;
        double minHeight;
    };
    // The one-line cases try the default and a custom least height, and the twelve-line case gives
    // the text a chance to outgrow the default. The expected height is the larger of text plus 40
    // and the least height.
    for (const Case& c : {Case{1, UITip::DEFAULT_MIN_HEIGHT}, Case{1, 120}, Case{12, UITip::DEFAULT_MIN_HEIGHT}}) {
        engine::RefPtr<UITip> tip = UITip::create(services, stage.scene.get(), c.minHeight);
        tip->setAllTipLine(lines(c.lines));
        const engine::Size text = tip->label().getContentSize();
        EXPECT_NEAR(frameHeight(*tip), std::max(text.height + 40, c.minHeight), 0.5) << c.lines << " lines";
        // The label's position is its top left corner, so half the width is added and half the
        // height subtracted to reach its centre.
        EXPECT_DOUBLE_EQ(tip->label().getPositionX() + text.width / 2, 320) << "centred on x 320";
        EXPECT_DOUBLE_EQ(tip->label().getPositionY() - text.height / 2, tip->centerY());
        EXPECT_EQ(tip->getRoot()->getTag(), UITip::TAG);
        // The cases share one scene, so each tip is ended before the next one is created.
        tip->finalize();
    }
}

TEST_F(UITipTest, SettingLinesAgainReplacesTheTextAndResizesTheFrame) {
    engine::RefPtr<UITip> tip = UITip::create(services, stage.scene.get());
    tip->setAllTipLine(lines(12));
    const double tall = frameHeight(*tip);
    tip->setAllTipLine(lines(1));
    // Two children are the two runs of the single new line; runs left over from the twelve lines
    // would raise the count.
    EXPECT_EQ(tip->label().getChildrenCount(), 2u);
    EXPECT_LT(frameHeight(*tip), tall);
    EXPECT_NEAR(frameHeight(*tip), UITip::DEFAULT_MIN_HEIGHT, 0.5);
    tip->finalize();
}

TEST_F(UITipTest, ATapAnywhereClosesItAfterTenMsAndReachesNothingBelow) {
    int below = 0;
    auto button = engine::Widget::create();
    // The button covers the whole stage and counts the taps that end on it, so a tap let through
    // by the tip would show up in below.
    button->setContentSize({640, 960});
    button->setTouchEnabled(true);
    button->addTouchEventListener(
        [&](engine::Widget*, engine::TouchEventType t) { below += t == engine::TouchEventType::Ended; });
    stage.scene->addChild(button);
    engine::WeakRef<UITip> weak;
    {
        engine::RefPtr<UITip> tip = UITip::create(services, stage.scene.get());
        tip->setAllTipLine(lines(2));
        weak = engine::WeakRef<UITip>(tip.get());
    }
    stage.director.getTouchDispatcher().tap({320, 488});  // on the frame
    // A 5 ms frame is shorter than the 10 ms delay: the tip must still exist and still be in the
    // scene. The next 10 ms bring the total to 15 and let the close happen.
    stage.director.stepFrame(0.005);
    ASSERT_TRUE(weak.get());
    EXPECT_TRUE(weak.get()->getRoot()->getParent());
    stepMs(10);
    EXPECT_EQ(stage.scene->getChildByTag(UITip::TAG), nullptr) << "closed 10 ms after the tap";
    EXPECT_EQ(below, 0);
    stepMs(10);
    EXPECT_FALSE(weak.get()) << "nothing holds a closed tip";
}

TEST_F(UITipTest, ThePopUpShowsTheTextAtItsEndAndTheReverseFinalizes) {
    std::vector<std::string> ends;
    auto end = [&](const char* what) { return engine::Callback::lambda([&ends, what] { ends.emplace_back(what); }); };
    engine::WeakRef<UITip> weak;
    {
        engine::RefPtr<UITip> tip = UITip::create(services, stage.scene.get());
        tip->setAllTipLine(lines(2));
        weak = engine::WeakRef<UITip>(tip.get());
        tip->initAction(end("opened"));
    }
    // This plain reference is good only while the tip lives. After closeAction has run its course
    // the checks go through the scene and the weak reference instead.
    UITip& tip = *weak.get();
    EXPECT_DOUBLE_EQ(tip.getFrameNode()->getScale(), 0.3);
    EXPECT_EQ(tip.getFrameNode()->getOpacity(), 128);
    EXPECT_FALSE(tip.label().isVisible());
    // The pop-up is sampled at 50 ms, when it is still running, and at 110 ms, when it must be
    // over; the closing below is sampled the same way.
    stepMs(50);
    EXPECT_TRUE(ends.empty());
    EXPECT_FALSE(tip.label().isVisible()) << "hidden until the pop-up ends";
    stepMs(60);
    EXPECT_EQ(ends, std::vector<std::string>{"opened"});
    EXPECT_TRUE(tip.label().isVisible());
    EXPECT_DOUBLE_EQ(tip.getFrameNode()->getScale(), 1);
    EXPECT_EQ(tip.getFrameNode()->getOpacity(), 255);

    tip.closeAction(end("closed"));
    EXPECT_FALSE(tip.label().isVisible());
    stepMs(50);
    EXPECT_NE(stage.scene->getChildByTag(UITip::TAG), nullptr) << "still shrinking";
    stepMs(60);
    EXPECT_EQ(ends, (std::vector<std::string>{"opened", "closed"}));
    EXPECT_EQ(stage.scene->getChildByTag(UITip::TAG), nullptr);
    EXPECT_FALSE(weak.get()) << "finalised: nothing holds it";
}

TEST_F(UITipTest, ATipOfColouredLines) {
    engine::RefPtr<UITip> tip = UITip::create(services, stage.scene.get());
    tip->setAllTipLine(lines(3));
    stepMs(10);
    // Asks only that rendering yields an image; the pixels are not compared with anything.
    ASSERT_FALSE(stage.render("UITip-lines").empty());
    tip->finalize();
}

}  // namespace
}  // namespace frameworktest
