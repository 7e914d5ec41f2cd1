// The rules the animation tunings carry beyond their plain values.
#include "game/const/PresentationTunings.h"

#include <gtest/gtest.h>

namespace {

// The speed is 540 below 300 and 2160 from 300 on, so 299 takes about 0.55 seconds but 300 only
// about 0.14. The pair 599 and 600 shows that no second step follows.
TEST(PresentationTunings, HighlightSpeedStepsUpAtThreeHundredPoints) {
    struct Case {
        double distance, seconds;
    };
    for (const Case& c : {Case{299, 299.0 / 540}, Case{300, 300.0 / 2160}, Case{599, 599.0 / 2160},
                          Case{600, 600.0 / 2160}}) {
        EXPECT_DOUBLE_EQ(c.distance / game::GuideParams::highlightSpeed(c.distance), c.seconds) << c.distance;
    }
}

TEST(PresentationTunings, CapacityChangeOfZeroIsRed) {
    using Cap = game::FightingActionCapConfig;
    // Zero gets no sign but shares no color with a gain: the plus and the green start above it.
    EXPECT_EQ(Cap::changeText(0).text, "0");
    EXPECT_EQ(Cap::changeText(0).color, (engine::Color3B{255, 0, 0}));
    EXPECT_EQ(Cap::changeText(-12).text, "-12");
    EXPECT_EQ(Cap::changeText(35).text, "+35");
    EXPECT_EQ(Cap::changeText(35).color, (engine::Color3B{0, 255, 0}));
}

TEST(PresentationTunings, RewardsOfABatchAlternateSides) {
    using Reward = game::RewardActionConfig;
    // The index's parity picks x, 200 for even and 350 for odd, while y stays 400, so index 2
    // lands where 0 did.
    EXPECT_EQ(Reward::startPosition(0), (engine::Vec2{200, 400}));
    EXPECT_EQ(Reward::startPosition(1), (engine::Vec2{350, 400}));
    EXPECT_EQ(Reward::startPosition(2), (engine::Vec2{200, 400}));
}

}  // namespace
