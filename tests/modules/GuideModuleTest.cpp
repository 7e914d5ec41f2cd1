// The overlay over the screens: where it lies, when it takes a tap, the skip
// of the new-player tutorial, and the frames it draws.
#include "modules/guide/GuideModule.h"

#include <gtest/gtest.h>

#include "GuideFixture.h"
#include "modules/guide/panel/GuidePanel.h"
#include "modules/guide/view/GuideView.h"

namespace guidetest {
namespace {

class GuideModuleTest : public GuideFixture {
protected:
    // Runs after the base constructor, so the assignment replaces the journaling overlay. From
    // then on overlay() returns null and tests tap through the real panel.
    GuideModuleTest() {
        setup.modules["GuideModule"] = [](const std::string& state) {
            return engine::RefPtr<framework::BasicModule>(engine::make<game::GuideModule>(state));
        };
    }
    game::GuideModule* module() { return dynamic_cast<game::GuideModule*>(state()->getModule("GuideModule")); }
    // Null until a guide or a test has opened the overlay module.
    game::GuidePanel* guidePanel() { return module() ? module()->getGuideView()->getGuidePanel() : nullptr; }
    // A tap anywhere on the overlay.
    void tapAnywhere() {
        ASSERT_NE(guidePanel(), nullptr);
        tap(guidePanel()->getPanelRoot());
    }
    // A missing button counts as not shown, but the panel itself must exist.
    bool skipShown() {
        engine::Node* skip = guidePanel()->getChildByName("skipBtn");
        return skip && skip->isVisible();
    }
};

// No frame is stepped between the trigger and the checks, so the overlay has to be opened within
// trigger() itself.
TEST_F(GuideModuleTest, TheOverlayStandsOnTheTopLayerOverTheScreenItGuides) {
    start();
    writeDialogue("Hello", "欢迎");
    writeGuide(990, {"Hello"});
    guides().trigger(990, true);
    ASSERT_NE(module(), nullptr) << "created at once";
    EXPECT_TRUE(state()->isModuleShow("GuideModule"));
    EXPECT_TRUE(state()->isModuleShow(TARGETS)) << "the screen beneath stays";
    EXPECT_EQ(module()->uiLayerName, "uiTopLayer");
    EXPECT_FALSE(module()->isFullScreen);
    EXPECT_EQ(module()->moduleLevel, game::ModuleLevel::FREE_LEVEL);
}

// The dialogue blocks touches while its entrance plays. Event 991002 is the report of the second
// step, so its count shows whether a tap moved the guide on: 0 after the early tap, 1 after the
// tap made about 0.75 s in.
TEST_F(GuideModuleTest, ADialogueTakesNoTapUntilItsEntranceHasPlayedThenATapGoesOn) {
    start();
    writeDialogue("Hello", "主公归来，百姓夹道相迎，请随我入城！");
    writeDialogue("Next", "再见");
    writeGuide(991, {"Hello", "Next"});
    guides().trigger(991, true);
    frames(0.15);
    ASSERT_TRUE(guidePanel()->isTouchBlocked());
    tapAnywhere();
    frames(0.1);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "10002 991002"), 0) << "a tap during the entrance is lost";
    frames(0.5);
    EXPECT_FALSE(guidePanel()->isTouchBlocked());
    stage.render("GuidePanel-dialogue");
    tapAnywhere();
    frames(0.2);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "10002 991002"), 1);
}

TEST_F(GuideModuleTest, TheHighlightFliesToItsTargetAndTakesTapsOnceItHasArrived) {
    start();
    writeClick("Ok", "okBtn");
    writeGuide(992, {"Ok"});
    // Opened ahead of the trigger so that the highlight's resting position can be read before it
    // flies.
    open("GuideModule");
    ASSERT_NE(guidePanel(), nullptr);
    engine::Node* root = guidePanel()->getPanelRoot();
    const engine::Vec2 home = guidePanel()->getChildByName("areaClickPanel")->getPosition();
    engine::Widget* target = publish("okBtn");
    target->setContentSize({120, 120});
    // 250 points to the right of where the highlight stands.
    target->setPosition(target->getParent()->convertToNodeSpace(root->convertToWorldSpace({home.x + 250, home.y})));
    guides().trigger(992, true);
    frames(0.15);  // found, drawn and flying
    ASSERT_TRUE(guidePanel()->isTouchBlocked());
    // A distance of 250 lies in the slow band, at 540 points a second, so the flight takes about
    // 0.46 s; the pause TIME_ACTION_STOP, in milliseconds, comes on top.
    const double arrival = 250 / 540.0 + game::GuideParams::TIME_ACTION_STOP / 1000.0;
    // The flight starts some frames after the trigger, hence the margins. Counted from the
    // trigger, the blocked check falls at arrival + 0.07 s and the open one at arrival + 0.17 s,
    // so a start between 0.07 s and 0.15 s fits both.
    frames(arrival - 0.08);
    EXPECT_TRUE(guidePanel()->isTouchBlocked()) << "still flying";
    frames(0.1);
    EXPECT_FALSE(guidePanel()->isTouchBlocked());
    tapAnywhere();
    frames(0.1);
    // The tap lands on the overlay, yet it is the target's own touch callback that receives it,
    // once.
    EXPECT_EQ(taps, std::vector<std::string>{"okBtn ended"});
}

TEST_F(GuideModuleTest, OnlyTheNewPlayerTutorialOffersTheSkipAlsoAfterASceneEntry) {
    start();
    writeDialogue("Hello", "欢迎");
    writeGuide(104, {"Hello"});
    writeGuide(993, {"Hello"});
    // Guide 993 runs again after 104 to show that the button the tutorial brought up is hidden
    // again.
    for (const auto& [id, shown] : {std::pair{993, false}, std::pair{104, true}, std::pair{993, false}}) {
        SCOPED_TRACE(id);
        guides().trigger(id, true);
        frames(0.7);
        EXPECT_EQ(skipShown(), shown);
        // Entering a scene must not change the button, so the same expectation is checked a second
        // time.
        send(game::AppEvent::SCENE_EVENT, game::AppEvent::SCENE_ENTER_EVENT, Value());
        frames(1);
        EXPECT_EQ(skipShown(), shown);
        guides().getCurGuide()->endAction();
    }
}

TEST_F(GuideModuleTest, AnEntranceThatNeverEndsEndsTheGuideInsteadOfHoldingThePlayer) {
    start();
    writeDialogue("Hello", "欢迎");
    writeGuide(994, {"Hello"});
    guides().trigger(994, true);
    frames(0.15);
    ASSERT_TRUE(guidePanel()->isTouchBlocked());
    // Stopping the entrance action means its end never comes, which leaves the touch block in
    // place until the limit acts.
    guidePanel()->stopAction("guide_npc");
    // With the 0.15 s before it, this check falls 0.85 s short of the limit counted from the
    // trigger. The next 1.1 s lead 0.25 s past it, enough for a block that began within those
    // first 0.15 s.
    frames(game::GuidePanel::BLOCK_LIMIT_MS / 1000.0 - 1);
    EXPECT_TRUE(guides().isStartGuide());
    frames(1.1);
    EXPECT_FALSE(guides().isStartGuide());
    EXPECT_EQ(snapshot(), "");
    EXPECT_FALSE(state()->isModuleShow("GuideModule"));
}

}  // namespace
}  // namespace guidetest
