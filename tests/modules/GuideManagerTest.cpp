// The guide manager starts guides by id, tells the state whether one runs,
// and claims the new-player gift when the new-player tutorial ends.
#include "game/manager/guide/GuideManager.h"

#include <gtest/gtest.h>

#include "GuideFixture.h"
#include "game/manager/guide/action/DialogueAction.h"
#include "support/LogCapture.h"

namespace guidetest {
namespace {

class GuideManagerTest : public GuideFixture {
protected:
    // A tutorial 104 of two dialogues, written over the shipped one.
    void writeTutorial() {
        writeDialogue("Hello", "欢迎");
        writeDialogue("Bye", "再见");
        writeGuide(104, {"Hello", "Bye"});
    }
};

// Whichever way the tutorial ends, the gift request 20301 goes out once. Event ids are the guide
// id times 1000 plus the step number, so the second step of 104 reports 104001 + 1 = 104002. A
// skip reports 104999 instead of the remaining step, and does so after the gift.
TEST_F(GuideManagerTest, TheTutorialClaimsItsGiftHoweverItEnds) {
    struct Case {
        const char* how;
        std::vector<std::string> sent;  // from the start on
    };
    const Case cases[] = {
        {"played", {"10002 104001", "10002 104002", "20301"}},
        {"skipped", {"10002 104001", "20301", "10002 104999"}},
        {"already started here", {"20301"}},
    };
    start();
    writeTutorial();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.how);
        const std::string how = c.how;
        // All three cases share one started state, so each sets this key anew. With "true" the
        // trigger draws on to no step report at all and only the gift is requested.
        services->localDB().setValueForKey("guide104", Value(how == "already started here" ? "true" : ""));
        sent.clear();
        guides().trigger(104, false);
        EXPECT_EQ(guides().getCurGuideId(), 104);
        // The first dialogue has to reach the overlay before the tap, as tapOverlay() fails
        // without a stored completion.
        frames(0.2);
        if (how == "played") {
            tapOverlay();
            frames(0.2);
            tapOverlay();
        } else if (how == "skipped") {
            guides().skipGuide();
        }
        frames(0.1);
        EXPECT_EQ(sent, c.sent);
        EXPECT_FALSE(guides().isStartGuide());
        EXPECT_FALSE(state()->isGuideRunning());
        EXPECT_EQ(snapshot(), "");
    }
}

// With the gate closed the id is still taken over, so getCurGuideId() alone does not tell that a
// guide runs; isStartGuide() does. The guide is not marked as triggered either.
TEST_F(GuideManagerTest, AClosedGateStartsNoGuideAboveTheFirstAndClaimsNothing) {
    start();
    writeTutorial();
    services->gameConfig().isTriggerGuide = false;
    guides().trigger(104, false);
    frames(0.2);
    EXPECT_FALSE(guides().isStartGuide());
    EXPECT_EQ(guides().getCurGuideId(), 104);
    EXPECT_FALSE(guides().isGuideTrigger(104));
    EXPECT_TRUE(sent.empty());
    EXPECT_TRUE(drawn.empty());
}

// The whole chain is checked before its first step runs: "Fine" is a valid dialogue, yet it is
// never drawn when a later step makes the chain unusable.
TEST_F(GuideManagerTest, AGuideWhoseChainCannotRunIsRefusedAtItsStart) {
    start();
    writeDialogue("Fine", "好");
    const std::pair<std::vector<std::string>, const char*> cases[] = {
        {{"Fine", "Missing"}, "Missing.json: file not found"},
        {{"Fine", "MoveSceneAction"}, "ends on MoveSceneAction"},
    };
    // Incremented before use, so the cases run as guides 911 and 912 and neither meets a mark left
    // by the other.
    int id = 910;
    for (const auto& [steps, reason] : cases) {
        writeGuide(++id, steps);
        // A new capture for each case keeps the counts of 1 below from including the previous
        // refusal.
        testsupport::LogCapture log;
        guides().trigger(id, true);
        frames(0.2);
        EXPECT_FALSE(guides().isStartGuide()) << reason;
        EXPECT_TRUE(drawn.empty()) << reason;
        EXPECT_FALSE(guides().isGuideTrigger(id)) << reason;
        EXPECT_EQ(log.count("引导无法开始----id:" + std::to_string(id)), 1u) << reason;
        EXPECT_EQ(log.count(reason), 1u) << reason;
    }
}

// Guide 104 is left waiting for a widget that does not exist yet, which is the moment when a
// second guide could leave a stale wait or time-out behind.
TEST_F(GuideManagerTest, ASecondGuideEndsTheFirstAsItsEndWouldAndItsWaitsNeverFire) {
    start();
    writeClick("WaitsForOk", "okBtn");
    writeDialogue("Talk", "说");
    writeGuide(104, {"WaitsForOk"});
    writeGuide(922, {"Talk"});
    guides().trigger(104, false);
    frames(0.2);
    ASSERT_TRUE(guides().isStartGuide());
    guides().trigger(922, true);
    frames(0.2);
    EXPECT_EQ(std::count(sent.begin(), sent.end(), "20301"), 1) << "the tutorial ended, with its gift";
    EXPECT_EQ(drawn, (std::vector<std::string>{"dialogue 说"}));
    // Publishing the awaited widget only now would complete the first guide's wait if it were
    // still alive; the frames after it run one second past the wait limit to catch its time-out
    // too.
    publish("okBtn");
    frames(game::DialogueAction::WAIT_LIMIT_MS / 1000.0 + 1);
    EXPECT_EQ(drawn, (std::vector<std::string>{"dialogue 说"})) << "the first guide's wait is gone";
    EXPECT_EQ(guides().getCurGuide()->id, 922);
    EXPECT_TRUE(guides().isStartGuide()) << "no time-out of the first ended the second";
    // The snapshot is the guide id and the step number, here step 1 of guide 922.
    EXPECT_EQ(snapshot(), "922-1");
}

// Steps 2 and 3 of guide 101 both resume at 1 and step 5 resumes at 4, while step 6 gives nothing
// to resume. A snapshot of guide 104 gives nothing at any rate for step 3.
TEST_F(GuideManagerTest, OnlyASnapshotOfTheFirstOpeningCounts) {
    start();
    struct Case {
        const char* snapshot;
        std::optional<std::pair<int, int>> resume;
    };
    const Case cases[] = {
        {"101-2", std::make_pair(101, 1)}, {"101-3", std::make_pair(101, 1)},
        {"101-5", std::make_pair(101, 4)}, {"101-6", std::nullopt},
        {"104-3", std::nullopt},           {"", std::nullopt},
    };
    for (const Case& c : cases) {
        services->localDB().setValueForKey("guideSnapshot", Value(c.snapshot));
        EXPECT_EQ(guides().getSnaphotInfo(), c.resume) << c.snapshot;
    }
    services->localDB().setValueForKey("guideSnapshot", Value("101-2"));
    guides().trigger(101, true);
    EXPECT_FALSE(guides().isStartGuide()) << "the guide the snapshot names does not start again";
}

// Unlike the skip of a running tutorial, which sends the gift request and 104999, this one sends
// nothing.
TEST_F(GuideManagerTest, ASkipWithoutAGuideClosesTheOverlay) {
    start();
    open("GuideModule");
    ASSERT_TRUE(state()->isModuleShow("GuideModule"));
    guides().skipGuide();
    EXPECT_FALSE(state()->isModuleShow("GuideModule"));
    EXPECT_TRUE(sent.empty());
}

}  // namespace
}  // namespace guidetest
