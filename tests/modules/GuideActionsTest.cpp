// What the step kinds wait for, draw and do to their targets.
#include <gtest/gtest.h>

#include "GuideFixture.h"
#include "game/manager/EffectQueueManager.h"
#include "game/manager/guide/action/BattleAutoExitAction.h"
#include "game/manager/guide/action/DialogueAction.h"
#include "support/LogCapture.h"

namespace guidetest {
namespace {

// The tests read three running logs: drawn for what the overlay was told, taps for what the
// target's handler got, and sent for the requests.
class GuideActionsTest : public GuideFixture {};

TEST_F(GuideActionsTest, AClickPressesItsTargetWithTheRecordsArgumentAndKeepsTheArrowAsAsked) {
    struct Case {
        const char* extra;
        const char* tap;    // what the target's handler got
        const char* reset;  // what the overlay was told on the tap
    };
    // An argument in the record is appended to what the handler receives, and a record without one
    // adds nothing. The arrow is kept unless isShowArrow is false.
    const Case cases[] = {
        {"", "okBtn ended", "reset keeping the arrow"},
        {R"(, "callbackArg": 10)", "okBtn ended 10", "reset keeping the arrow"},
        {R"(, "callbackArg": true, "isShowArrow": false)", "okBtn ended true", "reset"},
    };
    start();
    publish("okBtn");
    int id = 930;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.extra);
        // Ids 931 to 933 give each case its own step and guide record.
        const std::string step = "Click" + std::to_string(++id);
        writeClick(step, "okBtn", c.extra);
        writeGuide(id, {step});
        // The logs run on through the whole test, so they are emptied to let drawn[0] and drawn[1]
        // mean this case's highlight and reset.
        taps.clear();
        drawn.clear();
        guides().trigger(id, true);
        frames(0.2);
        tapOverlay();
        frames(0.1);
        EXPECT_EQ(taps, std::vector<std::string>{c.tap});
        ASSERT_GE(drawn.size(), 2u);
        EXPECT_EQ(drawn[0], "highlight okBtn 点");
        EXPECT_EQ(drawn[1], c.reset);
        EXPECT_FALSE(guides().isStartGuide());
    }
}

TEST_F(GuideActionsTest, AStepWaitsForItsTargetAndAnIdleEffectQueueAndIsPassedOverByItsNextWidget) {
    start();
    writeClick("Ok", "okBtn");
    // The second step points at the same button as the first, so passing it over can be told only
    // by the number of highlights, counted at the end.
    writeClick("OkUnlessDone", "okBtn", R"(, "nextWidget": "doneMark", "delayTime": 0.5)");
    writeDialogue("After", "之后");
    writeGuide(940, {"Ok", "OkUnlessDone", "After"});
    guides().trigger(940, true);
    frames(0.5);
    EXPECT_TRUE(drawn.empty()) << "no target yet";
    // Queued before the button is published, so that the target's presence alone is shown not to
    // be enough.
    game->effectQueueManager().addEffect(game::EffectQueueType::UNLOCK,
                                         engine::Callback::lambda([](const Value&) {}));
    publish("okBtn");
    frames(0.5);
    EXPECT_TRUE(drawn.empty()) << "an effect plays";
    game->effectQueueManager().completeEffect();
    frames(0.3);
    EXPECT_EQ(drawn, std::vector<std::string>{"highlight okBtn 点"});
    // Published before the tap, so the marker is already there when the second step begins.
    publish("doneMark");
    tapOverlay();
    // 0.4 seconds after the tap is still inside the 0.5 second pause; the further 0.3 seconds
    // bring it to 0.7, past the end.
    frames(0.4);
    EXPECT_EQ(drawn.back(), "reset") << "the next step's pause has not ended";
    frames(0.3);
    EXPECT_EQ(drawn.back(), "dialogue 之后") << "passed over, after its own pause";
    EXPECT_EQ(std::count(drawn.begin(), drawn.end(), "highlight okBtn 点"), 1);
}

TEST_F(GuideActionsTest, AWaitThatOutlastsItsLimitEndsTheGuideWithOneLine) {
    struct Case {
        const char* step;
        const char* record;
        int64_t limitMs;
        const char* waitedFor;
    };
    const Case cases[] = {
        {"Never", R"({"kind": "AreaClickAction", "moduleName": "WarehouseModule", "panelName": "WarehousePanel",
                     "widgetName": "neverBtn", "info": "永不"})",
         game::DialogueAction::WAIT_LIMIT_MS, "WarehouseModule/WarehousePanel/neverBtn"},
        {"BattleAutoExitAction", R"({"kind": "BattleAutoExitAction"})",
         game::BattleAutoExitAction::BATTLE_WAIT_LIMIT_MS, "BattleModule/BattleResultPanel/exitBtn"},
    };
    start();
    writeDialogue("Later", "后");
    int id = 950;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.step);
        writeStep(c.step, c.record);
        writeGuide(++id, {c.step, "Later"});
        guides().trigger(id, true);
        // Created after the trigger, so only lines logged during the wait are counted, and each
        // text must appear exactly once.
        testsupport::LogCapture log;
        // Stops half a second short of the limit, and the next second ends half a second past it.
        // The limits come from the action classes, so the test follows a change of either.
        frames(c.limitMs / 1000.0 - 0.5);
        EXPECT_TRUE(guides().isStartGuide());
        EXPECT_EQ(snapshot(), std::to_string(id) + "-1");
        frames(1);
        EXPECT_FALSE(guides().isStartGuide());
        // An empty snapshot shows that the whole guide ended; it did not go on to its second step,
        // "Later".
        EXPECT_EQ(snapshot(), "");
        EXPECT_EQ(log.count("引导等待超时"), 1u);
        EXPECT_EQ(log.count(c.waitedFor), 1u);
        EXPECT_FALSE(state()->isModuleShow("GuideModule")) << "the overlay no longer takes the touches";
    }
}

TEST_F(GuideActionsTest, AFinalisedStepNeitherDrawsNorAdvancesWhenItsWaitsComeDue) {
    struct Case {
        const char* when;
        double after;  // seconds from the start to the guide's end
        std::vector<std::string> drawn;
    };
    // In the first case 0.1 seconds falls within the 0.3 second pause before drawing, so nothing
    // is drawn. The negative time picks the other path: drawn by 0.5 seconds, tapped, then ended
    // 0.1 seconds into the 0.3 second pause before the next step.
    const Case cases[] = {
        {"in the drawing pause", 0.1, {}},
        {"in the leaving pause", -1, {"dialogue 一", "reset"}},
    };
    start();
    writeDialogue("Slow", "一", R"(, "delayTimePre": 0.3, "delayNextActionTime": 0.3)");
    writeDialogue("Next", "二");
    writeGuide(960, {"Slow", "Next"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.when);
        drawn.clear();
        sent.clear();
        guides().trigger(960, true);
        if (c.after > 0) {
            frames(c.after);
        } else {
            frames(0.5);
            tapOverlay();
            frames(0.1);
        }
        guides().getCurGuide()->endAction();
        // Longer than either pause, so a wait left running would come due here and show in the
        // logs.
        frames(1);
        EXPECT_EQ(drawn, c.drawn);
        EXPECT_EQ(std::count(sent.begin(), sent.end(), "10002 960002"), 0) << "the next step never entered";
    }
}

TEST_F(GuideActionsTest, ADirectStepTakesItsTargetFromAHiddenPanelAndWithdrawsIt) {
    start();
    writeStep("Direct", R"({"kind": "AutoClickAction", "moduleName": "WarehouseModule",
                           "panelName": "WarehousePanel", "widgetName": "okBtn", "directGetWidget": true})");
    writeDialogue("After", "之后");
    writeGuide(970, {"Direct", "After"});
    publish("okBtn");
    // Hidden only after the publishing: the step has to find a stored widget whose panel is not
    // shown.
    panel()->hide();
    guides().trigger(970, true);
    frames(0.3);
    EXPECT_EQ(taps, std::vector<std::string>{"okBtn ended"}) << "pressed without argument";
    // The step takes the widget out of the store once it has pressed it, without a tap on the
    // overlay.
    EXPECT_EQ(panel()->getStoredWidget("okBtn"), nullptr);
    EXPECT_EQ(drawn.back(), "dialogue 之后");
}

TEST_F(GuideActionsTest, TheBattleExitStepWithdrawsTheExitUnpressedAndTheFloatWaitsOneStepMore) {
    start();
    open("BattleModule");
    writeDialogue("Before", "前");
    writeDialogue("AfterBattle", "后");
    writeDialogue("Later", "再后");
    writeStep("BattleAutoExitAction", R"({"kind": "BattleAutoExitAction"})");
    writeGuide(980, {"Before", "BattleAutoExitAction", "AfterBattle", "Later"});
    // Kept as a reference, so every check reads the current value. It goes from 100 to 2000 when
    // the exit step begins, stays there through the step after it, and is 100 again at "Later".
    const game::GuideParams& params = services->gameConfig().guideParams;
    guides().trigger(980, true);
    frames(0.2);
    EXPECT_EQ(params.DELAY_FLY_TIME, 100);
    tapOverlay();
    frames(0.5);
    EXPECT_EQ(params.DELAY_FLY_TIME, 2000);
    // This reset comes from the tap on the first dialogue; the exit step adds nothing to the log
    // while it waits.
    EXPECT_EQ(drawn.back(), "reset") << "waits for the result";
    framework::BasicPanel* result = panel("BattleModule", "BattleResultPanel");
    ASSERT_NE(result, nullptr);
    // Publishing the button is what ends the wait. The step then moves on by itself, and the empty
    // tap log shows that the button was not pressed.
    publish("exitBtn", result);
    frames(0.3);
    EXPECT_TRUE(taps.empty());
    EXPECT_EQ(result->getStoredWidget("exitBtn"), nullptr) << "the next battle must publish it again";
    EXPECT_EQ(drawn.back(), "dialogue 后");
    EXPECT_EQ(params.DELAY_FLY_TIME, 2000);
    tapOverlay();
    frames(0.2);
    EXPECT_EQ(drawn.back(), "dialogue 再后");
    EXPECT_EQ(params.DELAY_FLY_TIME, 100);
}

}  // namespace
}  // namespace guidetest
