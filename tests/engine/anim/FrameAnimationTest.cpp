/*
 * Builds animations from the numbered frames of a sprite sheet and plays them on a sprite.
 * FrameClip collects the frames in number order, gives them one common delay and wraps them as an
 * action, either looping or with a callback at the end. The tests step the director and compare
 * the sprite's current frame with the one looked up by name.
 */
#include "engine/anim/FrameClip.h"

#include <gtest/gtest.h>

#include "engine/draw/Sprite.h"
#include "support/AnimStage.h"
#include "support/LogCapture.h"

namespace engine {
namespace {

using testsupport::AnimStage;

class FrameAnimationTest : public ::testing::Test {
protected:
    // Returns a bare pointer for comparing identity; it stays valid only as long as the sheet's
    // frame is held elsewhere.
    SpriteFrame* frame(const std::string& n) {
        return stage.graphics.spriteFrames().getSpriteFrameByName("test_clip/" + n).get();
    }
    AnimStage stage;
    RefPtr<Sprite> sprite = Sprite::create();
    FrameAnimationTest() { stage.scene->addChild(sprite); }
};

TEST_F(FrameAnimationTest, FramesAreTakenInNumberOrderSkippingGapsAndNoneFrom0090) {
    // 0004 is missing from the numbers, and the clip closes the gap instead of stopping there.
    auto frames = FrameClip::collectFrames("test_clip");
    ASSERT_EQ(frames.size(), 5u);
    const char* numbers[] = {"0000", "0001", "0002", "0003", "0005"};
    for (int i = 0; i < 5; ++i) EXPECT_EQ(frames[i].get(), frame(numbers[i])) << numbers[i];
    EXPECT_TRUE(frame("0090")) << "in the sheet, yet never part of the clip";
    EXPECT_DOUBLE_EQ(FrameClip::createAnimation("test_clip", 0.1)->getDuration(), 0.5);
}

TEST_F(FrameAnimationTest, PlayedOnceShowsEachFrameForItsDelayThenCallsTheEnd) {
    int ends = 0;
    sprite->runAction(
        FrameClip::createAction("test_clip", 0.1, false, Callback::lambda([&] { ++ends; })));
    std::vector<SpriteFrame*> shown;
    for (int i = 0; i < 6; ++i) {
        stage.director.stepFrame(0.1);
        shown.push_back(sprite->getSpriteFrame());
    }
    // A step of 0.1 s uses up the delay of 0000, so the first frame noted is already 0001. The
    // clip lasts 0.5 s; after that the last frame stays on the sprite.
    EXPECT_EQ(shown, (std::vector<SpriteFrame*>{frame("0001"), frame("0002"), frame("0003"),
                                                frame("0005"), frame("0005"), frame("0005")}));
    EXPECT_EQ(ends, 1);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 0u);
}

TEST_F(FrameAnimationTest, LoopedGoesRoundForEver) {
    sprite->runAction(FrameClip::createAction("test_clip", 0.1, true));
    stage.run(12, 0.1);
    EXPECT_EQ(sprite->getNumberOfRunningActions(), 1u);
    // 12 steps make 1.2 s, two rounds of 0.5 s and 0.2 s more. The extra 0.05 s moves the check to
    // the middle of a frame's delay, where rounding cannot tip it to a neighbour.
    stage.director.stepFrame(0.05);
    EXPECT_EQ(sprite->getSpriteFrame(), frame("0002"));
}

TEST_F(FrameAnimationTest, AClipWithNoFramesIsRefused) {
    testsupport::LogCapture log;
    EXPECT_FALSE(FrameClip::createAction("other", 0.1, true));
    EXPECT_TRUE(log.has("frame clip \"other\": no frames in effect/frame/other.plist"));
}

}  // namespace
}  // namespace engine
