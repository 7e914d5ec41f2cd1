// The system message: one text at a time in the order asked, each for the
// length of its animation, and an end even when the animation is missing;
// the coded rise of a slot and the spaced effect steps.
#include "component/UISysMessage.h"

#include <gtest/gtest.h>

#include "UiKitFixture.h"
#include "engine/ui/Text.h"

namespace frameworktest {
namespace {

using component::UISysMessage;

class UISysMessageTest : public UiKitFixture {
protected:
    engine::Widget* slot() { return toast.skin().getChildByName("mainPanel/SysMessage1"); }
    std::string shownText() {
        if (!slot()->isVisible()) return "";
        return dynamic_cast<engine::Text*>(slot()->getChildWidgetByName("contentTxt"))->getString();
    }

    engine::RefPtr<UISysMessage> held = engine::make<UISysMessage>(services, stage.scene.get());
    UISysMessage& toast = *held;
};

TEST_F(UISysMessageTest, MessagesAppearOneAfterAnotherInTheOrderAsked) {
    EXPECT_FALSE(slot()->isVisible());
    toast.show("金币不足");
    toast.show("体力不足");
    toast.show("");
    EXPECT_EQ(shownText(), "金币不足");
    EXPECT_EQ(toast.waiting(), 2);
    std::vector<std::string> seen{shownText()};
    for (int ms = 0; ms < 6000; ms += 10) {
        stage.director.stepFrame(0.010);
        if (slot()->isVisible() && shownText() != seen.back()) seen.push_back(shownText());
        if (!slot()->isVisible() && toast.waiting() == 0) break;
    }
    EXPECT_EQ(seen, (std::vector<std::string>{"金币不足", "体力不足", ""}));
    EXPECT_EQ(log.count("找不到动画数据"), 0u);
    EXPECT_FALSE(slot()->isVisible());
}

TEST_F(UISysMessageTest, AMissingAnimationEndsTheSlotAfterThreeSeconds) {
    utils->releaseAction("UISysMessage");
    toast.show("一");
    toast.show("二");
    EXPECT_EQ(log.count("找不到动画数据:Message_amin1"), 1u);
    stepMs(UISysMessage::MISSING_ANIMATION_SECONDS * 1000 - 10);
    EXPECT_EQ(shownText(), "一");
    stepMs(10);
    EXPECT_EQ(shownText(), "二") << "the next message is not held back";
    stepMs(UISysMessage::MISSING_ANIMATION_SECONDS * 1000);
    EXPECT_FALSE(slot()->isVisible());
}

TEST_F(UISysMessageTest, TheCodedActionRisesTheSlotThenFreesItForTheNextText) {
    const engine::Vec2 start = slot()->getPosition();
    slot()->setOpacity(40);
    toast.showAction(slot());
    toast.show("下一条");
    EXPECT_EQ(toast.waiting(), 1) << "the slot is taken";
    EXPECT_TRUE(slot()->isVisible());
    EXPECT_EQ(slot()->getOpacity(), 255);
    stepMs(100);
    EXPECT_EQ(slot()->getPosition().y, start.y) << "it waits 0.1 s";
    stepMs(450);
    EXPECT_NEAR(slot()->getPosition().y, start.y + 75, 2);
    EXPECT_NEAR(slot()->getOpacity(), 178, 3);
    stepMs(450);
    EXPECT_EQ(toast.waiting(), 0);
    EXPECT_EQ(shownText(), "下一条");
    EXPECT_EQ(slot()->getPosition(), start) << "back in place for the next text";
}

TEST_F(UISysMessageTest, EffectStepsRunHalfASecondApartUntilFinalized) {
    std::vector<std::pair<int, engine::Value>> runs;
    int ms = 0;
    auto step = engine::Callback::lambda([&](const engine::Value& args) { runs.emplace_back(ms, args); });
    for (int i = 1; i <= 3; ++i) toast.pushEffectQueue(step, engine::Value(i));
    for (; ms < 1200; ms += 10) stage.director.stepFrame(0.010);
    ASSERT_EQ(runs.size(), 3u);
    for (int i = 0; i < 3; ++i) {
        EXPECT_NEAR(runs[i].first, i * 500, 10) << i;
        EXPECT_EQ(runs[i].second, engine::Value(i + 1));
    }
    toast.pushEffectQueue(step, engine::Value(4));
    toast.pushEffectQueue(step, engine::Value(5));
    toast.finalize();
    stepMs(1000);
    EXPECT_EQ(runs.size(), 4u) << "finalize drops the steps still waiting";
}

TEST_F(UISysMessageTest, AToastOverTheScreen) {
    toast.show("建筑升级完成");
    stepMs(200);
    ASSERT_FALSE(stage.render("UISysMessage-toast").empty());
}

}  // namespace
}  // namespace frameworktest
