/*
 * Moves a node along a line frame by frame and checks where it stops, after how many frames, and
 * that the arrival callback runs once or, after finalize, not at all. The director is stepped by
 * hand at 60 frames a second, and an empty scheduler is taken as the sign that the movement has
 * ended.
 */
#include "framework/physics/Motion.h"

#include <gtest/gtest.h>

#include "engine/scene/Director.h"

namespace {

using engine::Callback;
using engine::Vec2;
using framework::Motion;

class MotionTest : public ::testing::Test {
protected:
    // Steps frames until the mover is done or `maxFrames` have run; gives the frames run.
    int runFrames(int maxFrames) {
        int frames = 0;
        // The limit keeps a movement that never ends from hanging the test; the result is then
        // maxFrames.
        while (frames < maxFrames && director.getScheduler().count() > 0) {
            director.stepFrame(1.0 / 60);
            ++frames;
        }
        return frames;
    }

    engine::Director director;
    engine::RefPtr<engine::Node> node = engine::Node::create();
    int arrived = 0;
    Callback onArrive = Callback::lambda([this] { ++arrived; });
};

TEST_F(MotionTest, StopsWithinReachOrOncePastTheDestination) {
    struct Case {
        const char* what;
        Vec2 destination;
        double speed;  // per frame: speed / 30
        double timeScale;
        double stopX;
        int frames;
    };
    // The stop is decided on the squared distance. Steps of 7 reach 98 after 14 frames, where 2 *
    // 2 = 4 is below 5. Steps of 10 towards 95 are 5 away at both 90 and 100, which is not near
    // enough, and the stop comes at 110 in frame 11. Speed 105 at time scale 2 gives 105 / 30 * 2
    // = 7 again.
    const Case cases[] = {
        {"speed 30 moves 1 a frame", {3, 0}, 30, 1, 1, 1},  // at 1: 4 < 5
        {"step 7 towards 100 stops at 98", {100, 0}, 210, 1, 98, 14},
        {"step 10 towards 95 passes to 110", {95, 0}, 300, 1, 110, 11},
        {"the time scale lengthens the step", {100, 0}, 105, 2, 98, 14},
    };
    for (const auto& c : cases) {
        // Node, counter and director are shared by the cases, so each case sets its own start
        // values.
        node->setPosition(0, 0);
        arrived = 0;
        director.getClock().setTimeScale(c.timeScale);
        Motion motion(director, node, {0, 0}, c.destination, c.speed, onArrive);
        motion.start();
        EXPECT_EQ(runFrames(100), c.frames) << c.what;
        EXPECT_DOUBLE_EQ(node->getPositionX(), c.stopX) << c.what;
        EXPECT_EQ(node->getPositionY(), 0) << c.what;
        EXPECT_EQ(arrived, 1) << c.what;
    }
}

TEST_F(MotionTest, MovesFromWhereTheNodeIsAlongTheLine) {
    node->setPosition(10, 10);
    Motion motion(director, node, {0, 0}, {30, 40}, 150, onArrive);  // 5 a frame along (0.6, 0.8)
    motion.start();
    director.stepFrame(1.0 / 60);
    // The direction comes from the two points given, the start from the node itself: 10 + 5 * 0.6
    // = 13 and 10 + 5 * 0.8 = 14.
    EXPECT_DOUBLE_EQ(node->getPositionX(), 13);
    EXPECT_DOUBLE_EQ(node->getPositionY(), 14);
}

TEST_F(MotionTest, FinalizeEndsTheMovementWithoutCallingBack) {
    Motion motion(director, node, {0, 0}, {100, 0}, 30, onArrive);
    motion.start();
    director.stepFrame(1.0 / 60);
    motion.finalize();
    // The scheduler still counts the ended entry until one more frame has run; the node stays at 1
    // during it.
    EXPECT_EQ(runFrames(5), 1);
    EXPECT_EQ(arrived, 0);
    EXPECT_DOUBLE_EQ(node->getPositionX(), 1);
}

// Start and destination coincide, so the line has no length and no direction; the first frame must
// still report the arrival.
TEST_F(MotionTest, ADestinationOnTheStartArrivesAtOnce) {
    Motion motion(director, node, {5, 5}, {5, 5}, 30, onArrive);
    node->setPosition(5, 5);
    motion.start();
    EXPECT_EQ(runFrames(5), 1);
    EXPECT_EQ(arrived, 1);
}

}  // namespace
