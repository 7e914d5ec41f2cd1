/*
 * Checks a number that rolls towards a target on timer ticks and sends each text to a setter. The
 * first text is shown during the call itself, one more follows at each interval, and a last one
 * gives the exact target, so ten steps make eleven texts. The tests advance the scheduler by hand,
 * and the fake labels record what they were shown and when.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/scene/Scheduler.h"
#include "framework/utils/StringUtils.h"
#include "game/manager/TimerManager.h"
#include "support/LogCapture.h"

namespace {

using engine::Value;
using framework::StringUtils;

struct FakeLabel : engine::Ref {
    FakeLabel() : engine::Ref("FakeLabel") {}
    std::vector<std::pair<std::string, int>> shown;  // text, ms
};

// Count-ups on the timer service, driven in frames of 10 ms.
class StringUtilsRoll : public ::testing::Test {
protected:
    StringUtilsRoll() { timers.init(); }
    // The timers end first, so that a count still running is let go before the sweep.
    ~StringUtilsRoll() override {
        timers.finalize();
        engine::Graveyard::sweep();
    }

    engine::Callback setterOf(FakeLabel* label) {
        // Binding to the label ties the callback to the label's life, which matters because the
        // lambda holds only a raw pointer to it.
        return engine::Callback::bind(label, [this, label](const Value& text) {
            label->shown.emplace_back(text.asText(), nowMs);
        });
    }
    void runMs(int ms) {
        // Only whole frames run, so 25 ms would give two. The time is moved before the update, so
        // texts are stamped with the end of their frame.
        for (int i = 0; i < ms / 10; ++i) {
            nowMs += 10;
            scheduler.update(0.01, 1);
        }
    }

    // Declared before the timer service that refers to it, and so destroyed after it.
    engine::Scheduler scheduler;
    game::TimerManager timers{scheduler};
    int nowMs = 0;
};

TEST_F(StringUtilsRoll, CountsUpInStepsThenShowsTheTarget) {
    FakeLabel label;
    // A tenth of 95 is 9.5, rounded down to 9: the steps run from 9 to 90 at 180 ms, and the last
    // text jumps to 95 at 200 ms.
    StringUtils::rollToTargetNum(timers, setterOf(&label), 95, 0, 10, 20, "%");
    ASSERT_EQ(label.shown.size(), 1u);
    EXPECT_EQ(label.shown[0], (std::pair<std::string, int>{"9%", 0}));
    runMs(300);
    ASSERT_EQ(label.shown.size(), 11u);
    EXPECT_EQ(label.shown[1], (std::pair<std::string, int>{"18%", 20}));
    EXPECT_EQ(label.shown[9], (std::pair<std::string, int>{"90%", 180}));
    EXPECT_EQ(label.shown[10], (std::pair<std::string, int>{"95%", 200}));
    EXPECT_EQ(timers.count(), 0u);
}

TEST_F(StringUtilsRoll, CountsDownAndHoldsAnEqualTarget) {
    FakeLabel down;
    FakeLabel same;
    StringUtils::rollToTargetNum(timers, setterOf(&down), -5);
    StringUtils::rollToTargetNum(timers, setterOf(&same), 7, 7);
    runMs(300);
    std::vector<std::string> downTexts;
    for (const auto& s : down.shown) downTexts.push_back(s.first);
    // A tenth of -5 is -0.5, which rounds down to -1, so ten steps run to -10 before the last text
    // settles on -5.
    EXPECT_EQ(downTexts, (std::vector<std::string>{"-1", "-2", "-3", "-4", "-5", "-6", "-7", "-8",
                                                   "-9", "-10", "-5"}));
    ASSERT_EQ(same.shown.size(), 11u);
    for (std::size_t i = 0; i < 10; ++i) EXPECT_EQ(same.shown[i].first, "7");
    EXPECT_EQ(same.shown[10].first, "7");
}

TEST_F(StringUtilsRoll, LambdaSetterReachesTarget) {
    const std::size_t before = engine::live::count("CountUp");
    std::vector<std::string> shown;
    StringUtils::rollToTargetNum(timers, engine::Callback::lambda([&shown](const Value& text) {
                                     shown.push_back(text.asText());
                                 }),
                                 50, 0, 5, 20);
    runMs(200);
    // The fifth step of 10 already lands on 50, and the closing text shows the target again.
    EXPECT_EQ(shown, (std::vector<std::string>{"10", "20", "30", "40", "50", "50"}));
    EXPECT_EQ(timers.count(), 0u);
    engine::Graveyard::sweep();
    EXPECT_EQ(engine::live::count("CountUp"), before);
}

TEST_F(StringUtilsRoll, FramesLongerThanAStepStillReachTheTargetOnTime) {
    FakeLabel label;
    StringUtils::rollToTargetNum(timers, setterOf(&label), 100);
    int frames = 0;
    // Reading the last text is valid from the start because the call has already shown one. The
    // limit of 60 ends the loop if the target never comes.
    while (label.shown.back().first != "100" && frames < 60) {
        scheduler.update(1.0 / 60, 1);
        ++frames;
    }
    // The tenth step shows 100 at 180 ms, about 11 frames of 16.7 ms. A timer that lost the time
    // left over after each tick would need two frames a step, 18 in all.
    EXPECT_LE(frames, 13) << "ten steps of 20 ms in about 200 ms at 60 frames a second";
}

TEST_F(StringUtilsRoll, NoTextAfterLabelGoes) {
    testsupport::LogCapture log;
    engine::RefPtr<FakeLabel> label(new FakeLabel);
    StringUtils::rollToTargetNum(timers, setterOf(label.get()), 100);
    runMs(40);
    // Texts came at 0, 20 and 40 ms.
    EXPECT_EQ(label->shown.size(), 3u);
    label = nullptr;
    engine::Graveyard::sweep();
    // The next ticks find the label gone; the timer ends with the count at 200 ms.
    runMs(170);
    // 40 plus 170 ms is just past the count's end at 200 ms.
    EXPECT_EQ(timers.count(), 0u);
    runMs(300);
    EXPECT_EQ(log.count("skipped: its object is gone"), 0u);
}

}  // namespace
