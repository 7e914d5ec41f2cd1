// The attribute-change effects and the notice banner of ComponentUtils, on
// the state's effect queue and pop layer.
#include <gtest/gtest.h>

#include "FakeGame.h"
#include "FakeRole.h"
#include "UiKitFixture.h"
#include "component/ComponentUtils.h"
#include "component/UIFightNumGroup.h"
#include "engine/anim/TimelineEffect.h"
#include "engine/draw/ClippingNode.h"
#include "engine/text/Label.h"
#include "engine/text/LabelAtlas.h"
#include "engine/ui/ImageView.h"
#include "framework/utils/ColorUtils.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/manager/EffectQueueManager.h"

namespace {

using engine::Value;
namespace PlayerPowerDefine = game::PlayerPowerDefine;

// The state the effects run on: it owns the pop layer they add their nodes to, and lets a test
// switch the tutorial on through guideRunning.
class PopState : public frameworktest::FakeState {
public:
    engine::Node* getLayer(const std::string& name) override {
        return name == "popLayer" ? pop.get() : nullptr;
    }
    bool isGuideRunning() const override { return guideRunning; }
    engine::RefPtr<engine::Node> pop = engine::Node::create();
    bool guideRunning = false;
};

class ComponentUtilsEffectTest : public frameworktest::UiKitFixture {
protected:
    // Sets the role's old values, 1000 power at level 7, which later changes are measured against.
    // The pop layer hangs under the running scene so that it is part of what the stage renders,
    // and the queue gets its state before a test can queue an effect.
    ComponentUtilsEffectTest() {
        audio.effectEnable(true);
        stage.director.getRunningScene()->addChild(state.pop);
        queue->init(&state);
        role.attributes[PlayerPowerDefine::POWER_highestCapacity] = 1000;
        role.attributes[PlayerPowerDefine::POWER_level] = 7;
    }
    // Runs in the destructor's body, while state, timers and the other members still live; the
    // queue was given a pointer to state, and the members are destroyed only after this body.
    ~ComponentUtilsEffectTest() override { queue->finalize(); }

    // Reports one new value without storing it in role.attributes, so the role still holds the old
    // value the difference is taken from. With power 1000, a new value of 1250 gives +250.
    void change(int attribute, int64_t value) {
        utils->roleInfoDifEffect(stage_, role,
                                 Value::map({{"typeid", attribute}, {"value", value}}));
    }
    // Counts the backend calls since the last clearCalls that mention the sound's file; a match
    // adds 1 and any other call 0. A test that loops has to clear the calls first, or sounds of
    // the former pass are counted too.
    std::size_t sounds(const std::string& name) const {
        std::size_t n = 0;
        for (const auto& call : backend->calls())
            n += call.find("sounds/" + name + ".mp3") != std::string::npos;
        return n;
    }
    // The pop layer's children of that kind, in order.
    template <class T>
    std::vector<T*> onPop() const {
        // The pointers are borrowed from the layer, so they are good only until a step or a
        // removal takes the node off it.
        std::vector<T*> found;
        for (const auto& child : state.pop->getChildren()) {
            if (auto* node = dynamic_cast<T*>(child.get())) found.push_back(node);
        }
        return found;
    }
    // The change text: the only label two levels down the pop layer.
    engine::Label* changeText() const {
        for (const auto& child : state.pop->getChildren()) {
            for (const auto& grandChild : child->getChildren()) {
                if (auto* label = dynamic_cast<engine::Label*>(grandChild.get())) return label;
            }
        }
        return nullptr;
    }
    // Reads the number back by joining the atlases that are visible; hidden places add nothing to
    // the result. It needs a live rolling number, as getZhanliNum() is null after finalize().
    std::string rolled() const {
        std::string digits;
        for (const auto& item : utils->getZhanliNum()->getNumItemList()) {
            if (item->getAtlas()->isVisible()) digits += item->getAtlas()->getString();
        }
        return digits;
    }

    PopState state;
    engine::RefPtr<game::EffectQueueManager> queue = engine::make<game::EffectQueueManager>(timers);
    component::EffectStage stage_{services, *queue, state};
    testsupport::FakeRole role;
};

// Walks both cases along one time line, counted from change(): sound and nodes by 100 ms, text
// visible by 300, risen to 760 by 600, digits settled by 1900, layer empty by 2000 and queue
// complete by 2200.
TEST_F(ComponentUtilsEffectTest, APowerChangeRollsTheNumberAndFliesASignedTextThenGoes) {
    struct Case {
        int64_t from, to;
        std::string text;
        engine::Color3B color;
    } cases[] = {
        {1000, 1250, "+250", framework::ColorUtils::wordGreenColor},
        {1250, 1000, "-250", framework::ColorUtils::wordRedColor},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        backend->clearCalls();
        // The old value has to be in the role before change(), since text and colour come from
        // c.to minus what the role holds.
        role.attributes[PlayerPowerDefine::POWER_highestCapacity] = c.from;
        change(PlayerPowerDefine::POWER_highestCapacity, c.to);
        // The effect waits in the queue; it begins on a later step, not inside the call.
        EXPECT_EQ(sounds("yx_power"), 0u);
        stepMs(100);
        EXPECT_EQ(sounds("yx_power"), 1u);
        EXPECT_TRUE(utils->isShowNotice());
        ASSERT_EQ(state.pop->getChildrenCount(), 3u);
        const auto effects = onPop<engine::TimelineEffect>();
        ASSERT_EQ(effects.size(), 1u);
        EXPECT_EQ(effects[0]->getPosition(), (engine::Vec2{310, 697}));
        engine::Label* text = changeText();
        ASSERT_NE(text, nullptr);
        engine::Node* changeNode = text->getParent();
        EXPECT_EQ(changeNode->getPosition(), (engine::Vec2{310, 725}));
        EXPECT_FALSE(changeNode->isVisible());
        EXPECT_EQ(text->getString(), c.text);
        EXPECT_EQ(text->getTextColor(), (engine::Color4B{c.color.r, c.color.g, c.color.b, 255}));

        stepMs(200);
        EXPECT_TRUE(changeNode->isVisible());
        stepMs(300);
        EXPECT_NEAR(changeNode->getPositionY(), 760, 0.5);
        stepMs(1300);
        EXPECT_EQ(rolled(), std::to_string(c.to)) << "every place has rolled within its ten steps";
        if (c.from == 1000) stage.render("ComponentUtils-power-change");
        EXPECT_TRUE(utils->isShowNotice());
        stepMs(100);
        EXPECT_EQ(state.pop->getChildrenCount(), 0u);
        EXPECT_FALSE(utils->isShowNotice());
        // The queue is done a little after the layer is empty. Without this wait the second case
        // would be queued behind an unfinished first one and its times would shift.
        stepMs(200);
        EXPECT_TRUE(queue->isComplete());
    }
}

// Queues both changes in either order and expects the level-up to go first. The role keeps level 7
// and power 1000 throughout, so 8 and 1100 are differences again in the second pass.
TEST_F(ComponentUtilsEffectTest, LevelAndPowerInOnePushPlayTheLevelUpFirstInEitherOrder) {
    for (bool levelFirst : {true, false}) {
        SCOPED_TRACE(levelFirst);
        backend->clearCalls();
        if (levelFirst) change(PlayerPowerDefine::POWER_level, 8);
        change(PlayerPowerDefine::POWER_highestCapacity, 1100);
        if (!levelFirst) change(PlayerPowerDefine::POWER_level, 8);
        change(PlayerPowerDefine::POWER_exp, 50);  // plays nothing
        EXPECT_EQ(queue->waiting(), 2u);
        stepMs(100);
        EXPECT_TRUE(utils->isPlayLevelAction());
        const auto effects = onPop<engine::TimelineEffect>();
        ASSERT_EQ(effects.size(), 1u);
        EXPECT_EQ(effects[0]->getPosition(), (engine::Vec2{320, 576}));
        EXPECT_EQ(sounds("yx_power"), 0u);
        stepMs(1000);
        EXPECT_FALSE(utils->isPlayLevelAction());
        EXPECT_EQ(state.pop->getChildrenCount(), 0u);
        stepMs(100);
        EXPECT_EQ(sounds("yx_power"), 1u) << "the power change follows the level-up";
        stepMs(2200);
        EXPECT_TRUE(queue->isComplete());
    }
}

TEST_F(ComponentUtilsEffectTest, TheExperienceFlyUpShowsTheGainAcrossLevels) {
    namespace P = PlayerPowerDefine;
    auto diff = [](int id, int64_t value) { return Value::map({{"typeid", id}, {"value", value}}); };
    // Worked through from level 7 with 100 of 800: 30 exp at level 8 gives 800 - 100 + 30 = 730.
    // At level 9 with 0 exp it is 700 plus the whole of level 8, so 1600 puts level 8 at 900.
    // Level 7 again with 90 exp is no new level and gives 90 - 100 = -10, which is logged instead
    // of flown.
    struct Case {
        const char* what;
        Value diffs;
        std::string shown;  // empty: nothing flies
        std::string error;
    };
    // The role is at level 7 (800 exp to the next) with 100 exp.
    const Case cases[] = {
        {"a gain", Value::list({diff(P::POWER_exp, 150)}), "+50", ""},
        {"across a level", Value::list({diff(P::POWER_exp, 30), diff(P::POWER_level, 8)}), "+730",
         ""},
        {"across two levels", Value::list({diff(P::POWER_exp, 0), diff(P::POWER_level, 9)}),
         "+1600", ""},
        {"no experience in the push", Value::list({diff(P::POWER_level, 8)}), "", ""},
        {"nothing gained", Value::list({diff(P::POWER_exp, 100)}), "",
         "=====经验没变=等级没变==power也发==:0==="},
        {"a level that adds nothing", Value::list({diff(P::POWER_exp, 90), diff(P::POWER_level, 7)}),
         "", "经验变化的量为:-10"},
    };
    role.attributes[P::POWER_exp] = 100;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        log.clear();
        state.pop->removeAllChildren();
        utils->showGetExpAction(stage_, role, Value::map({{"diffs", c.diffs}}));
        EXPECT_EQ(log.at(engine::LogLevel::Error),
                  c.error.empty() ? std::vector<std::string>{} : std::vector<std::string>{c.error});
        if (c.shown.empty()) {
            EXPECT_EQ(state.pop->getChildrenCount(), 0u);
            continue;
        }
        ASSERT_EQ(state.pop->getChildrenCount(), 1u);
        engine::Node* fly = state.pop->getChildren()[0].get();
        EXPECT_EQ(fly->getPosition(), (engine::Vec2{200, 480}));
        auto* background = dynamic_cast<engine::ImageView*>(fly->getChildren()[0].get());
        ASSERT_NE(background, nullptr);
        EXPECT_EQ(background->getImage().name, "images/gui/bg_exp.png");
        auto* text = dynamic_cast<engine::Label*>(fly->getChildren()[1].get());
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->getString(), c.shown);
        EXPECT_EQ(text->getPosition(), (engine::Vec2{73, 0}));
        stepMs(1500);
        EXPECT_EQ(state.pop->getChildrenCount(), 0u) << "flown up and gone";
    }
}

TEST_F(ComponentUtilsEffectTest, DuringATutorialTheExperienceWaitsItsFlyDelay) {
    // With a tutorial running the same call adds its node only after DELAY_FLY_TIME, here 500 ms:
    // nothing at 490, one child at 500.
    state.guideRunning = true;
    config.guideParams.DELAY_FLY_TIME = 500;
    role.attributes[PlayerPowerDefine::POWER_exp] = 100;
    utils->showGetExpAction(stage_, role,
                            Value::map({{"diffs", Value::list({Value::map(
                                                      {{"typeid", PlayerPowerDefine::POWER_exp},
                                                       {"value", 120}})})}}));
    stepMs(490);
    EXPECT_EQ(state.pop->getChildrenCount(), 0u);
    stepMs(10);
    EXPECT_EQ(state.pop->getChildrenCount(), 1u);
}

// Here the node is on the layer at once, and only its movement is held back. At 50 ms it still
// stands at 400; at 160 ms it has had 100 ms to rise.
TEST_F(ComponentUtilsEffectTest, TheEnergyFlyUpStartsAfterSixtyMilliseconds) {
    utils->showAddEnergyAction(stage_, 25, 300, 400);
    ASSERT_EQ(state.pop->getChildrenCount(), 1u);
    engine::Node* fly = state.pop->getChildren()[0].get();
    EXPECT_EQ(fly->getPosition(), (engine::Vec2{300, 400}));
    ASSERT_EQ(fly->getChildrenCount(), 3u);
    auto* word = dynamic_cast<engine::ImageView*>(fly->getChildren()[0].get());
    auto* plus = dynamic_cast<engine::ImageView*>(fly->getChildren()[1].get());
    auto* digits = dynamic_cast<engine::LabelAtlas*>(fly->getChildren()[2].get());
    ASSERT_TRUE(word && plus && digits);
    EXPECT_EQ(word->getImage().name, "images/common/word_exp.png");
    EXPECT_EQ(plus->getImage().name, "images/common/exp_plus.png");
    EXPECT_EQ(plus->getPosition(), (engine::Vec2{62, 0}));
    EXPECT_EQ(digits->getString(), "25");
    EXPECT_EQ(digits->getPosition(), (engine::Vec2{82, 0}));
    stepMs(50);
    EXPECT_EQ(fly->getPositionY(), 400) << "still waiting";
    stepMs(110);
    EXPECT_GT(fly->getPositionY(), 400);
    stepMs(1500);
    EXPECT_EQ(state.pop->getChildrenCount(), 0u);
}

TEST_F(ComponentUtilsEffectTest, AnUnchangedAttributeQueuesNothing) {
    change(PlayerPowerDefine::POWER_highestCapacity, 1000);
    change(PlayerPowerDefine::POWER_level, 7);
    EXPECT_EQ(queue->waiting(), 0u);
}

TEST_F(ComponentUtilsEffectTest, TheBannerWaitsThreeSecondsScrollsItsMessageOutAndCallsDone) {
    struct Case {
        int64_t type;
        std::string background;
    } cases[] = {
        {3362, "images/especialGoodsUse/bg3362.png"},
        {7, "images/especialGoodsUse/bg_1.png"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // The callback captures this local by reference, so the banner has to end within the pass;
        // the last checks of the loop see to that.
        int done = 0;
        utils->showNotice(stage_,
                          Value::map({{"name", "甲"}, {"mess", "城门今夜不关"}, {"type", c.type}}),
                          engine::Callback::bind(utils.get(), [&] { ++done; }));
        ASSERT_EQ(state.pop->getChildrenCount(), 2u);
        engine::Node* banner = state.pop->getChildren()[0].get();
        EXPECT_EQ(banner->getPosition(), (engine::Vec2{100, 820}));
        auto* bg = dynamic_cast<engine::ImageView*>(banner->getChildren()[0].get());
        ASSERT_NE(bg, nullptr);
        EXPECT_EQ(bg->getImage().name, c.background);
        EXPECT_EQ(bg->getContentSize(), (engine::Size{400, 405}));
        auto* clipping = dynamic_cast<engine::ClippingNode*>(state.pop->getChildren()[1].get());
        ASSERT_NE(clipping, nullptr);
        EXPECT_EQ(clipping->getPosition(), (engine::Vec2{300, 840}));
        auto* message = dynamic_cast<engine::Label*>(clipping->getChildren()[0].get());
        ASSERT_NE(message, nullptr);
        const double width = message->getContentSize().width;
        const double startX = message->getPositionX();

        stepMs(2980);
        EXPECT_EQ(message->getPositionX(), startX) << "still during the pause";
        // The message moves at 30 points a second, so the time depends on its measured width: 300
        // points would take 10000 ms.
        const int scrollMs = static_cast<int>(width / 30 * 1000);
        // Lands at 2980 + scrollMs, 20 ms short of the end of pause and scroll; the 40 ms step
        // further down then passes it by 20.
        stepMs(20 + scrollMs - 20);
        EXPECT_EQ(done, 0);
        EXPECT_LT(message->getPositionX(), startX);
        if (c.type == 3362) stage.render("ComponentUtils-notice-banner");
        stepMs(40);
        EXPECT_EQ(done, 1);
        EXPECT_EQ(state.pop->getChildrenCount(), 0u);
    }
}

// With nothing to show, done runs inside the call itself, so whoever waits for it is not held up
// by a notice without a name.
TEST_F(ComponentUtilsEffectTest, ANoticeWithoutANameShowsNothingAndIsDone) {
    int done = 0;
    utils->showNotice(stage_, Value::map({{"mess", "x"}, {"type", 3361}}),
                      engine::Callback::bind(utils.get(), [&] { ++done; }));
    EXPECT_EQ(done, 1);
    EXPECT_EQ(state.pop->getChildrenCount(), 0u);
}

// The role's notice queue lives for the run and shows the next banner only
// after done: a banner cut off by the state's end must still report done.
TEST_F(ComponentUtilsEffectTest, ABannerCutOffByTheStatesEndIsRemovedAndDoneRunsAfterwards) {
    int done = 0;
    utils->showNotice(stage_,
                      Value::map({{"name", "甲"}, {"mess", "城门今夜不关"}, {"type", 3361}}),
                      engine::Callback::bind(utils.get(), [&] { ++done; }));
    stepMs(1000);
    // Finalising both is the state's end here. The call of done is only put off to the next step,
    // and it arrives although the timers were finalised.
    utils->finalize();
    timers.finalize();
    EXPECT_EQ(state.pop->getChildrenCount(), 0u);
    EXPECT_EQ(done, 0) << "not inside the state's finalisation";
    stepMs(10);
    EXPECT_EQ(done, 1);
    stepMs(20000);
    EXPECT_EQ(done, 1);
}

TEST_F(ComponentUtilsEffectTest, FinalizeRemovesTheRollingNumberAndForgetsTheLevelUp) {
    change(PlayerPowerDefine::POWER_level, 8);
    change(PlayerPowerDefine::POWER_highestCapacity, 1250);
    stepMs(100);
    ASSERT_TRUE(utils->isPlayLevelAction());
    // The level-up plays out first and the power change starts at about 1200 ms, so at 1400 ms the
    // rolling number exists.
    stepMs(1100 + 200);
    ASSERT_NE(utils->getZhanliNum(), nullptr);
    // Fetched before finalize(), after which getZhanliNum() gives null and the node could not be
    // reached; its child count is read once more below.
    engine::Node* numberNode = utils->getZhanliNum()->getNumItemList()[0]->getAtlas()->getParent();
    ASSERT_GT(numberNode->getChildrenCount(), 0u);
    utils->finalize();
    EXPECT_EQ(numberNode->getChildrenCount(), 0u);
    EXPECT_EQ(utils->getZhanliNum(), nullptr);
    EXPECT_FALSE(utils->isPlayLevelAction());
}

}  // namespace
