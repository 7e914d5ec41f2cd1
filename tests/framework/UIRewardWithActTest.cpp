#include "component/UIRewardWithAct.h"

#include <gtest/gtest.h>

#include "UiKitFixture.h"
#include "component/ComponentUtils.h"

namespace {

using component::UIRewardWithAct;
using engine::Value;

class Tapped : public engine::Ref {
public:
    Tapped() : Ref("Tapped") {}
    void onTap() { ++taps; }
    int taps = 0;
};

class UIRewardWithActTest : public frameworktest::UiKitFixture {
protected:
    UIRewardWithActTest() {
        audio.effectEnable(true);
        stage.director.getRunningScene()->addChild(layer);
    }
    static Value rewards(int n) {
        Value list = Value::list();
        for (int i = 0; i < n; ++i)
            list.push(Value::map({{"power", 401}, {"typeid", 4045}, {"num", i + 2}}));
        return list;
    }
    std::size_t sounds(const std::string& name) const {
        std::size_t n = 0;
        for (const auto& call : backend->calls())
            n += call.find("sounds/" + name + ".mp3") != std::string::npos;
        return n;
    }
    engine::Node* mask() const { return layer->getChildByName("mask"); }
    // A display of n rewards lasts this long: pops 70 ms apart (0.34 s each),
    // flights 70 ms apart (0.8 s each), then 100 ms.
    static int lastsMs(int n) { return 70 * (n - 1) + 340 + 70 * (n - 1) + 800 + 100; }

    engine::RefPtr<engine::Node> layer = engine::Node::create();
    const engine::Vec2 bag{600, 60};
};

TEST_F(UIRewardWithActTest, IconsStandFiveToARowCentredOnTheWindow) {
    struct Case {
        int i, n;
        engine::Vec2 at;
    } cases[] = {
        {1, 7, {120, 495}},   {2, 7, {220, 495}},   {3, 7, {320, 495}}, {4, 7, {420, 495}},
        {5, 7, {520, 495}},   {6, 7, {270, 395}},   {7, 7, {370, 395}}, {1, 1, {320, 495}},
        {10, 10, {520, 395}}, {11, 11, {320, 295}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.i << " of " << c.n);
        EXPECT_EQ(UIRewardWithAct::getShowPos(c.i, c.n), c.at);
    }
}

TEST_F(UIRewardWithActTest, IconsPopInOneByOneThenFlyToTheBagAndTheMaskGoes) {
    UIRewardWithAct::create(services, layer.get(), true)->show(rewards(3), bag);
    ASSERT_NE(mask(), nullptr);
    auto* display = dynamic_cast<engine::Layout*>(mask());
    ASSERT_NE(display, nullptr);
    EXPECT_EQ(display->getContentSize(), (engine::Size{640, 960}));
    EXPECT_TRUE(display->isTouchEnabled());
    const auto holders = mask()->getChildren();
    ASSERT_EQ(holders.size(), 3u);
    stepMs(10);
    EXPECT_TRUE(holders[0]->isVisible());
    EXPECT_FALSE(holders[1]->isVisible());
    EXPECT_EQ(sounds("yx_item"), 1u);
    stepMs(140);
    EXPECT_TRUE(holders[2]->isVisible());
    EXPECT_EQ(sounds("yx_item"), 3u);
    stepMs(lastsMs(3) - 150 - 120);
    EXPECT_NE(mask(), nullptr);
    EXPECT_EQ(holders[2]->getPosition(), bag);
    EXPECT_EQ(sounds("TouchMarket"), 3u);
    stepMs(140);
    EXPECT_EQ(mask(), nullptr);
    engine::Graveyard::sweep();
    EXPECT_EQ(engine::live::count("UIRewardWithAct"), 0u);
    EXPECT_EQ(engine::live::count("UIIcon"), 0u);
}

// A second display on the same parent shares the first one's mask: the
// first one's end must leave the mask and the second one's icons alone.
TEST_F(UIRewardWithActTest, OverlappingDisplaysShareTheMaskAndEachRemovesOnlyItsOwnIcons) {
    UIRewardWithAct::create(services, layer.get(), false)->show(rewards(2), bag);
    stepMs(500);
    auto second = UIRewardWithAct::create(services, layer.get(), false);
    second->show(rewards(2), bag);
    EXPECT_EQ(second->getMask(), mask());
    EXPECT_EQ(mask()->getChildrenCount(), 4u);

    stepMs(lastsMs(2) - 500 + 20);  // the first display has ended
    ASSERT_NE(mask(), nullptr);
    EXPECT_EQ(mask()->getChildrenCount(), 2u);
    for (engine::Node* holder : second->getIconList()) {
        ASSERT_NE(holder, nullptr);
        EXPECT_EQ(holder->getParent(), mask());
    }
    second = nullptr;
    stepMs(500);
    EXPECT_EQ(mask(), nullptr);
}

TEST_F(UIRewardWithActTest, TapsUnderTheMaskReachNothingUntilItGoes) {
    auto button = engine::Layout::create();
    button->setContentSize({200, 200});
    button->setPosition(220, 380);
    button->setTouchEnabled(true);
    layer->addChild(button);
    auto tapped = engine::make<Tapped>();
    utils->addTouchEventListener(button.get(), engine::Callback::of<&Tapped::onTap>(tapped.get()));
    const engine::Vec2 under = centreOf(button.get());

    UIRewardWithAct::create(services, layer.get(), false)->show(rewards(1), bag);
    for (int ms : {10, 300, 800}) {
        stepMs(ms);
        stage.director.getTouchDispatcher().tap(under);
        stepMs(10);
    }
    EXPECT_EQ(tapped->taps, 0);
    stepMs(lastsMs(1));
    ASSERT_EQ(mask(), nullptr);
    stage.director.getTouchDispatcher().tap(under);
    stepMs(10);
    EXPECT_EQ(tapped->taps, 1);
}

TEST_F(UIRewardWithActTest, AStatesEndCutsADisplayOffAndFreesIt) {
    UIRewardWithAct::create(services, layer.get(), true)->show(rewards(4), bag);
    stepMs(600);
    timers.finalize();
    layer->removeAllChildren();
    stepMs(10);
    engine::Graveyard::sweep();
    EXPECT_EQ(engine::live::count("UIRewardWithAct"), 0u);
    EXPECT_EQ(engine::live::count("UIIcon"), 0u);
}

// Seven rewards once they have all popped in, before they fly.
TEST_F(UIRewardWithActTest, SevenRewardsOnTheGrid) {
    UIRewardWithAct::create(services, layer.get(), true)->show(rewards(7), bag);
    stepMs(70 * 6 + 340 + 30);
    EXPECT_FALSE(stage.render("UIRewardWithAct-grid").empty());
    stepMs(lastsMs(7));
    EXPECT_EQ(mask(), nullptr);
}

}  // namespace
