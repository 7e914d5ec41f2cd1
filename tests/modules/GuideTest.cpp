// A guide enters its steps one by one with the pauses they ask for, keeps
// its done key and snapshot, and reports every step it enters.
#include "game/manager/guide/Guide.h"

#include <gtest/gtest.h>

#include "GuideFixture.h"

namespace guidetest {
namespace {

class GuideTest : public GuideFixture {};

TEST_F(GuideTest, EachPauseIsTheDelayOfTheStepBeforeAndTheFirstWaitsItsOwn) {
    struct Case {
        const char* delays[3];  // the extra fields of the three steps
        double pauses[3];       // seconds before each step is entered
    };
    const Case cases[] = {
        {{R"(, "delayTime": 2)", R"(, "delayTime": 0.5)", ""}, {2, 2, 0.5}},
        {{"", R"(, "delayTime": 0)", R"(, "delayTime": -1)"}, {0.03, 0.03, 0.03}},
    };
    start();
    int id = 900;
    for (const Case& c : cases) {
        // A fresh id per case also makes the step names and the logged ids new, for example P901s0
        // and 901001. The counts over sent, which is not cleared here, therefore stay exact.
        ++id;
        std::vector<std::string> steps;
        for (int i = 0; i < 3; ++i) {
            steps.push_back("P" + std::to_string(id) + "s" + std::to_string(i));
            writeDialogue(steps.back(), "第" + std::to_string(i + 1) + "句", c.delays[i]);
        }
        writeGuide(id, steps);
        guides().trigger(id, true);
        for (int i = 0; i < 3; ++i) {
            SCOPED_TRACE(std::to_string(id) + " step " + std::to_string(i + 1));
            const std::string entered = std::to_string(id * 1000 + i + 1);
            // The check brackets the entry: it stops 0.02 s short of the pause, where nothing may
            // be logged, then runs 0.03 s to land 0.01 s past it.
            frames(c.pauses[i] - 0.02);
            EXPECT_EQ(std::count(sent.begin(), sent.end(), "10002 " + entered), 0);
            frames(0.03);
            EXPECT_EQ(std::count(sent.begin(), sent.end(), "10002 " + entered), 1);
            frames(0.1);  // its drawing pause
            tapOverlay();
            frames(0.01);  // its leaving pause
        }
        frames(0.1);
        EXPECT_FALSE(guides().isStartGuide());
    }
}

TEST_F(GuideTest, TheSnapshotNamesTheStepDuringItsPauseAndTheLogFollowsItsEntry) {
    start();
    writeDialogue("S1", "一", R"(, "delayTime": 1)");
    writeDialogue("S2", "二");
    // Steps 1 and 5 are both S1, so the same 1.05 s wait covers either start: a guide resumed at
    // step 5 treats it as its first step and waits S1's own 1 s.
    writeGuide(905, {"S1", "S2", "S1", "S2", "S1", "S2"});
    struct Case {
        int from;  // 0: trigger, else enterActionByStep
        std::string snapshot;
        std::string logged;
    };
    const Case cases[] = {{0, "905-1", "10002 905001"}, {5, "905-5", "10002 905005"}};
    for (const Case& c : cases) {
        sent.clear();
        // Declared outside the branch so that the resumed guide stays referenced until the checks
        // of this pass are done.
        engine::RefPtr<game::Guide> resumed;
        if (c.from == 0) {
            guides().trigger(905, true);
        } else {
            // The guide of the first case still stands on step 1, so it is ended before the same
            // guide is entered again at step 5.
            guides().getCurGuide()->endAction();
            resumed = guides().getGuideData(905);
            ASSERT_TRUE(resumed);
            resumed->enterActionByStep(c.from);
        }
        EXPECT_EQ(snapshot(), c.snapshot);
        EXPECT_EQ(std::count(sent.begin(), sent.end(), c.logged), 0) << "not during the pause";
        frames(1.05);
        ASSERT_FALSE(sent.empty());
        EXPECT_EQ(sent.back(), c.logged);
        EXPECT_EQ(snapshot(), c.snapshot);
    }
}

TEST_F(GuideTest, TheDoneKeyEndsAnUnforcedStartAtOnceAndAForcedOneRunsAnyway) {
    start();
    writeDialogue("Once", "一次");
    writeGuide(906, {"Once"});
    struct Case {
        bool keyStored;
        bool force;
        bool runs;
    };
    const Case cases[] = {{false, false, true}, {true, false, false}, {true, true, true}, {false, true, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(std::to_string(c.keyStored) + std::to_string(c.force));
        // The key is set anew for each case, since a started guide leaves it stored and would
        // decide the next unforced start.
        services->localDB().setValueForKey("guide906", Value(c.keyStored ? "true" : ""));
        drawn.clear();
        guides().trigger(906, c.force);
        frames(0.2);
        EXPECT_EQ(guides().isStartGuide(), c.runs);
        EXPECT_EQ(drawn, c.runs ? std::vector<std::string>{"dialogue 一次"} : std::vector<std::string>{});
        EXPECT_EQ(snapshot(), c.runs ? "906-1" : "");
        EXPECT_TRUE(guides().isGuideTrigger(906)) << "a started guide keeps its key";
        // No tap is given, so a running guide would stay on its dialogue into the next case.
        if (c.runs) guides().getCurGuide()->endAction();
    }
}

TEST_F(GuideTest, AStepListedTwiceRunsAsTwoStepsEachWaitingForItsOwnTarget) {
    start();
    writeClick("Press", "okBtn");
    writeGuide(907, {"Press", "Press"});
    // One publish serves both steps; the second press finds the button still registered.
    publish("okBtn");
    guides().trigger(907, true);
    frames(0.2);
    tapOverlay();
    frames(0.2);
    tapOverlay();
    frames(0.1);
    EXPECT_EQ(taps, (std::vector<std::string>{"okBtn ended", "okBtn ended"}));
    EXPECT_FALSE(guides().isStartGuide());
    EXPECT_EQ(snapshot(), "");
}

}  // namespace
}  // namespace guidetest
