/*
 * Runs the effect queue on stepped time and compares which handlers started, at which millisecond,
 * and what the state was asked to do with its mask. An added effect waits for a start scheduled
 * 100 ms later; its handler then plays until the test calls completeEffect, which schedules the
 * next start or, with nothing left, the end of the run. The handlers only take notes, so an effect
 * ends when the test says so.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "FakeGame.h"
#include "MsTimersFixture.h"
#include "game/manager/EffectQueueManager.h"
#include "support/LogCapture.h"

namespace {

using engine::Value;
using game::EffectQueueType;

// The fake state with a tutorial that can be running.
class GuideState : public frameworktest::FakeState {
public:
    bool isGuideRunning() const override { return guideRunning; }
    // Read at the moment of the question, so a test can switch the tutorial on or off between
    // cases on the same queue.
    bool guideRunning = false;
};

class EffectQueueManagerTest : public frameworktest::MsTimersFixture {
protected:
    // The constructor body runs after all members exist, so state may be declared below the queue
    // that is given its address. The destructor body likewise finalizes the queue while state is
    // still alive.
    EffectQueueManagerTest() { queue->init(&state); }
    ~EffectQueueManagerTest() override { queue->finalize(); }

    // A handler that notes its name, its data and the time it started.
    engine::Callback noting(const std::string& name) {
        // The time is read when the handler runs, not when it is made. Null data leaves no
        // trailing part: "level@150", but "reward@450 7" for Value(7).
        return engine::Callback::lambda([this, name](const Value& data) {
            played.push_back(name + "@" + std::to_string(now) + (data.isNull() ? "" : " " + data.toJson()));
        });
    }

    testsupport::LogCapture log;
    engine::RefPtr<game::EffectQueueManager> queue = engine::make<game::EffectQueueManager>(timers);
    GuideState state;
    std::vector<std::string> played;
};

TEST_F(EffectQueueManagerTest, TheMostImportantKindPlaysFirstAndEachWaitsForTheOneBefore) {
    queue->addEffect(EffectQueueType::GET_REWARD, noting("reward"), Value(7));
    // The second add at 50 ms moves the start from 100 to 150, so both kinds are waiting when the
    // queue chooses.
    stepMs(50);
    queue->addEffect(EffectQueueType::LEVEL_UP, noting("level"));
    EXPECT_FALSE(queue->isComplete());
    stepMs(300);
    // One start, 100 ms after the last add, plays the level-up alone.
    EXPECT_EQ(played, (std::vector<std::string>{"level@150"}));
    // The clock stands at 350 here, so the reward starts at 450. The steps of 90 and 10 ms pin
    // that delay from both sides.
    queue->completeEffect();
    stepMs(90);
    EXPECT_EQ(played.size(), 1u);
    stepMs(10);
    EXPECT_EQ(played, (std::vector<std::string>{"level@150", "reward@450 7"}));
    EXPECT_FALSE(queue->isComplete());
    queue->completeEffect();
    stepMs(90);
    // The run isn't complete at once after its last effect: that also takes the 100 ms delay.
    EXPECT_FALSE(queue->isComplete());
    stepMs(10);
    EXPECT_TRUE(queue->isComplete());
    EXPECT_EQ(log.at(engine::LogLevel::Info),
              (std::vector<std::string>{
                  "~~~~~添加特效~~类型：2~~~剩余特效:1~~~",
                  "~~~~~添加特效~~类型：1~~~剩余特效:2~~~",
                  "~~~~~特效~completeEffect~类型：1~~~~剩余特效:1~~",
                  "~~~~~特效~completeEffect~类型：2~~~~剩余特效:0~~",
                  "~~~~~~~~~~~~特效队列播放结束~~~~~~~~~~~~~~~",
              }));
}

TEST_F(EffectQueueManagerTest, AHandlerThatNeverCompletesHoldsTheQueue) {
    queue->addEffect(EffectQueueType::LEVEL_UP, noting("level"));
    queue->addEffect(EffectQueueType::UNLOCK, noting("unlock"));
    stepMs(5000);
    EXPECT_EQ(played, (std::vector<std::string>{"level@100"}));
    // waiting counts the unlock alone, as the level-up that plays has left the list.
    EXPECT_EQ(queue->waiting(), 1u);
    EXPECT_FALSE(queue->isComplete());
}

// Adding an effect schedules a start of its own, even while another plays. The star starts at 200
// although the power effect was never completed.
TEST_F(EffectQueueManagerTest, AnEntryAddedWhileAnotherPlaysStartsOnItsOwn) {
    queue->addEffect(EffectQueueType::CAPACTITY, noting("power"));
    stepMs(100);
    queue->addEffect(EffectQueueType::DUNGEON_STAR, noting("star"));
    stepMs(100);
    EXPECT_EQ(played, (std::vector<std::string>{"power@100", "star@200"}));
}

TEST_F(EffectQueueManagerTest, OverlappingEffectsCompleteWhenTheLastEnds) {
    state.guideRunning = true;
    queue->addEffect(EffectQueueType::LEVEL_UP, noting("level"));
    stepMs(100);
    queue->addEffect(EffectQueueType::GET_REWARD, noting("reward"));
    stepMs(100);
    ASSERT_EQ(played.size(), 2u);
    // Forgets the mask calls made by the two starts, so that what follows shows the completions
    // alone.
    state.calls.clear();
    queue->completeEffect();
    stepMs(500);
    EXPECT_FALSE(queue->isComplete()) << "the reward still plays";
    EXPECT_EQ(state.calls, std::vector<std::string>{}) << "and the tutorial mask stays on";
    queue->completeEffect();
    stepMs(100);
    EXPECT_TRUE(queue->isComplete());
    EXPECT_EQ(state.calls, (std::vector<std::string>{"setMask on", "setMask off"}));
}

TEST_F(EffectQueueManagerTest, FinalizeDropsWhatWaitsAndTheScheduledStart) {
    queue->addEffect(EffectQueueType::LEVEL_UP, noting("level"));
    queue->addEffect(EffectQueueType::GET_HERO, noting("hero"));
    queue->finalize();
    // Goes well past the 100 ms at which the dropped start would have fired.
    stepMs(500);
    EXPECT_TRUE(played.empty());
    EXPECT_EQ(queue->waiting(), 0u);
    // A fresh state starts complete.
    queue->init(&state);
    EXPECT_TRUE(queue->isComplete());
}

// With a tutorial the mask goes on at a start, without one it goes off. UNLOCK adds a further
// "off" in both states, and GET_HERO does so in the tutorial case listed.
TEST_F(EffectQueueManagerTest, TheMaskDuringATutorial) {
    struct Case {
        bool guide;
        EffectQueueType type;
        std::vector<std::string> masks;
    } cases[] = {
        {true, EffectQueueType::LEVEL_UP, {"setMask on"}},
        {true, EffectQueueType::GET_REWARD, {"setMask on"}},
        {true, EffectQueueType::UNLOCK, {"setMask on", "setMask off"}},
        {true, EffectQueueType::GET_HERO, {"setMask on", "setMask off"}},
        {false, EffectQueueType::LEVEL_UP, {"setMask off"}},
        {false, EffectQueueType::UNLOCK, {"setMask off", "setMask off"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.type));
        state.guideRunning = c.guide;
        state.calls.clear();
        queue->addEffect(c.type, noting("e"));
        stepMs(100);
        EXPECT_EQ(state.calls, c.masks);
        // The run dry: the mask goes off whatever the tutorial does.
        state.calls.clear();
        // All cases share one queue, so each must run dry before the next adds its effect.
        // Otherwise a leftover would mix its calls into the next comparison.
        queue->completeEffect();
        stepMs(100);
        EXPECT_EQ(state.calls.back(), "setMask off");
        EXPECT_TRUE(queue->isComplete());
    }
}

}  // namespace
