// The property actions and easing: where the target is at given times.
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "engine/action/Actions.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// One checkpoint on the timeline. A time should be a multiple of 0.125, because the stepping loop
// would otherwise run past it before reading. Time 0 takes no step and so reads the state right
// after the start.
struct Probe {
    double time;  // seconds since the start, reached by steps of 0.125
    double expected;
};

// One row of the table below. It holds a factory and not a ready action, so the action is built
// inside the running test and different action types fit in one table.
struct Case {
    const char* name;
    // May be null when a freshly created node already has the right starting state, as for
    // FadeOut.
    std::function<void(Node&)> setUp;
    std::function<RefPtr<Action>()> make;
    // Reduces the node's state to the one number that the probes compare.
    std::function<double(const Node&)> read;
    // Times must ascend, since the clock is not reset between probes, and the last must lie at or
    // past the action's end, because the test then expects it to be done.
    std::vector<Probe> probes;
};

// Plain functions that fit Case::read, shared by the rows that watch one coordinate.
double x(const Node& n) { return n.getPositionX(); }
double y(const Node& n) { return n.getPositionY(); }

class ActionIntervalTest : public ::testing::TestWithParam<Case> {};

TEST_P(ActionIntervalTest, PutsTheTargetWhereItBelongsAtEachTime) {
    const Case& c = GetParam();
    auto node = Node::create();
    // Calling an empty std::function would throw, so rows with a null setUp skip this.
    if (c.setUp) c.setUp(*node);
    RefPtr<Action> action = c.make();
    // The set-up has to come before this, since actions such as MoveBy and ScaleBy work from the
    // state the node has at the start.
    action->startWithTarget(node.get());
    double now = 0;
    for (const Probe& p : c.probes) {
        // 0.125 is exact in binary, so the sum carries no rounding error and meets the probe time
        // exactly: 0.25 takes two steps, 1.5 takes twelve.
        while (now < p.time) {
            action->step(0.125);
            now += 0.125;
        }
        EXPECT_NEAR(c.read(*node), p.expected, 1e-6) << c.name << " at " << p.time;
    }
    EXPECT_TRUE(action->isDone()) << c.name;
}

// Neither coordinate is zero, so an action that ignored the starting position would miss the
// expected values.
const Vec2 START(10, 20);
void atStart(Node& n) { n.setPosition(START); }

// Some expected values need working out. ScaleBy multiplies, so 2 by 3 ends at 6. RotateTo from
// 350 to 10 turns 20 degrees forward and ends at 370, not wrapped back to 10. Opacity is a whole
// number: half of 255 is 127.5 and reads 128, a quarter is 63.75 and reads 64. EaseBackOut passes
// the end at half time, with about 108.8 of its 100 units covered, before it returns to 110.
INSTANTIATE_TEST_SUITE_P(
    Actions, ActionIntervalTest,
    ::testing::Values(Case{"MoveTo",
                           atStart,
                           [] {
                               // The target is absolute: from x = 10 the way is 100, so a quarter
                               // of the time gives 35. The probe at 1.5 checks that steps after
                               // the end leave the node at 110.
                               return MoveTo::create(1, {110, 20});
                           },
                           x,
                           {{0, 10}, {0.25, 35}, {0.5, 60}, {1, 110}, {1.5, 110}}},
                      Case{"MoveBy",
                           atStart,
                           [] {
                               // The offset is relative: y goes from 20 through 0 at half time to
                               // -20.
                               return MoveBy::create(0.5, {0, -40});
                           },
                           y,
                           {{0.25, 0}, {0.5, -20}}},
                      Case{"ScaleTo",
                           [](Node& n) { n.setScale(2); },
                           [] { return ScaleTo::create(1, 4); },
                           [](const Node& n) { return n.getScaleX(); },
                           {{0.5, 3}, {1, 4}}},
                      Case{"ScaleTo xy",
                           nullptr,
                           [] { return ScaleTo::create(1, 3, 5); },
                           [](const Node& n) { return n.getScaleY(); },
                           {{0.5, 3}, {1, 5}}},
                      Case{"ScaleBy",
                           [](Node& n) { n.setScale(2); },
                           [] { return ScaleBy::create(1, 3); },
                           [](const Node& n) { return n.getScaleY(); },
                           {{0.5, 4}, {1, 6}}},
                      Case{"RotateTo the short way",
                           [](Node& n) { n.setRotation(350); },
                           [] { return RotateTo::create(1, 10); },
                           [](const Node& n) { return n.getRotation(); },
                           {{0.5, 360}, {1, 370}}},
                      Case{"RotateBy",
                           [](Node& n) { n.setRotation(30); },
                           [] { return RotateBy::create(1, 360); },
                           [](const Node& n) { return n.getRotation(); },
                           {{0.25, 120}, {1, 390}}},
                      Case{"FadeTo",
                           [](Node& n) { n.setOpacity(200); },
                           [] { return FadeTo::create(1, 100); },
                           [](const Node& n) { return double(n.getOpacity()); },
                           {{0.5, 150}, {1, 100}}},
                      Case{"FadeOut",
                           nullptr,
                           [] { return FadeOut::create(1); },
                           [](const Node& n) { return double(n.getOpacity()); },
                           {{0.5, 128}, {1, 0}}},
                      Case{"FadeIn",
                           [](Node& n) { n.setOpacity(0); },
                           [] { return FadeIn::create(1); },
                           [](const Node& n) { return double(n.getOpacity()); },
                           {{0.25, 64}, {1, 255}}},
                      Case{"TintTo",
                           [](Node& n) {
                               // Red rises and blue falls by the same amount, which shows that the
                               // channels are blended independently.
                               n.setColor({0, 100, 200});
                           },
                           [] { return TintTo::create(1, 200, 100, 0); },
                           [](const Node& n) {
                               // Packs two channels into one number. A channel is at most 255, so
                               // red times 1000 never mixes with blue: halfway both are 100,
                               // giving 100100, and the end gives 200000.
                               return double(n.getColor().r) * 1000 + n.getColor().b;
                           },
                           {{0.5, 100100}, {1, 200000}}},
                      Case{"BezierBy",
                           atStart,
                           [] {
                               // Two control points and the end point, all relative to the start.
                               // At half time the control points weigh 0.375 each, so y is 20 +
                               // 0.375 * 100 + 0.375 * 100 = 95.
                               return BezierBy::create(1, {{0, 100}, {100, 100}, {100, 0}});
                           },
                           y,
                           {{0.5, 95}, {1, 20}}},
                      Case{"BezierTo",
                           atStart,
                           [] {
                               // The same curve in absolute coordinates. Halfway, x = 10 and x =
                               // 110 carry half the weight each, which gives 60.
                               return BezierTo::create(1, {{10, 120}, {110, 120}, {110, 20}});
                           },
                           x,
                           {{0.5, 60}, {1, 110}}},
                      Case{"DelayTime leaves the target alone",
                           atStart,
                           [] { return DelayTime::create(0.5); },
                           x,
                           {{0.25, 10}, {0.5, 10}}},
                      Case{"Speed doubles the pace",
                           atStart,
                           [] {
                               // Twice the pace ends the one-second move after 0.5 seconds, so
                               // 0.25 seconds already cover half the way.
                               return Speed::create(MoveBy::create(1, {100, 0}), 2);
                           },
                           x,
                           {{0.25, 60}, {0.5, 110}}},
                      Case{"EaseIn",
                           atStart,
                           [] {
                               // The rate is the exponent: 0.5 squared is 0.25, hence 10 + 25 =
                               // 35.
                               return EaseIn::create(MoveBy::create(1, {100, 0}), 2);
                           },
                           x,
                           {{0.5, 35}, {1, 110}}},
                      Case{"EaseOut",
                           atStart,
                           [] {
                               // Here the exponent is 1 / 2: the square root of 0.25 is 0.5, hence
                               // 60.
                               return EaseOut::create(MoveBy::create(1, {100, 0}), 2);
                           },
                           x,
                           {{0.25, 60}, {1, 110}}},
                      Case{"EaseInOut",
                           atStart,
                           [] {
                               // Each half is eased on its own. At 0.25 the share is 0.5 * (2 *
                               // 0.25)^2 = 0.125, giving 22.5, and 0.75 mirrors it with 0.875,
                               // giving 97.5.
                               return EaseInOut::create(MoveBy::create(1, {100, 0}), 2);
                           },
                           x,
                           {{0.25, 22.5}, {0.75, 97.5}, {1, 110}}},
                      Case{"EaseSineOut",
                           atStart,
                           [] {
                               // sin(45 degrees) is 0.70710678 at half time.
                               return EaseSineOut::create(MoveBy::create(1, {100, 0}));
                           },
                           x,
                           {{0.5, 80.710678}, {1, 110}}},
                      Case{"EaseSineIn",
                           atStart,
                           [] {
                               // 1 - cos(45 degrees) is 0.29289322 at half time, the mirror image
                               // of EaseSineOut.
                               return EaseSineIn::create(MoveBy::create(1, {100, 0}));
                           },
                           x,
                           {{0.5, 39.289322}, {1, 110}}},
                      Case{"EaseSineInOut",
                           atStart,
                           [] {
                               // The curve is symmetric about its middle, so half the time gives
                               // half the way.
                               return EaseSineInOut::create(MoveBy::create(1, {100, 0}));
                           },
                           x,
                           {{0.5, 60}, {1, 110}}},
                      Case{"EaseBackOut overshoots then settles",
                           atStart,
                           [] { return EaseBackOut::create(MoveBy::create(1, {100, 0})); },
                           x,
                           {{0.5, 118.76975}, {1, 110}}}),
    [](const ::testing::TestParamInfo<Case>& info) {
        // GoogleTest accepts only letters, digits and underscores in these names and needs them
        // unique, so "ScaleTo xy" becomes "ScaleToxy" and still differs from "ScaleTo".
        std::string name;
        // The cast matters because std::isalnum is undefined for negative char values.
        for (const char* p = info.param.name; *p; ++p)
            if (std::isalnum(static_cast<unsigned char>(*p))) name += *p;
        return name;
    });

// Two moves on one node add up instead of fighting over the position.
TEST(MoveByTest, StacksWithAnotherMoveAndWithHandSetPositions) {
    auto node = Node::create();
    auto right = MoveBy::create(1, {100, 0});
    auto up = MoveBy::create(1, {0, 100});
    right->startWithTarget(node.get());
    up->startWithTarget(node.get());
    right->step(0.5);
    up->step(0.5);
    // If a move wrote its own start plus its share, the second step would set x back to 0. Adding
    // just the change since the previous step keeps both.
    EXPECT_EQ(node->getPosition(), Vec2(50, 50));
    // The nudge must survive the remaining half: 50 + 5 + 50 = 105.
    node->setPositionX(node->getPositionX() + 5);
    right->step(0.5);
    EXPECT_EQ(node->getPosition(), Vec2(105, 50));
}

// Frame times summed in floating point fall just short of the duration; the
// action must still end on the frame that reaches it, not one frame later.
TEST(ActionIntervalFramesTest, EndsOnTheFrameThatReachesItsDuration) {
    // Durations of 0.5, 1 and 1.5 seconds, each given exactly as many steps as it has frames.
    for (int frames : {30, 60, 90}) {
        auto node = Node::create();
        auto move = MoveTo::create(frames / 60.0, {100, 0});
        move->startWithTarget(node.get());
        for (int i = 0; i < frames; ++i) move->step(1.0 / 60.0);
        EXPECT_TRUE(move->isDone()) << frames << " frames";
        // Compared exactly, because the final step has to land on the end value itself and not a
        // rounding error short of it.
        EXPECT_EQ(node->getPositionX(), 100) << frames << " frames";
    }
}

TEST(InstantActionsTest, ShowHideAndPlaceApplyOnTheirFirstStep) {
    auto node = Node::create();
    RefPtr<Action> hide = Hide::create();
    hide->startWithTarget(node.get());
    // Starting alone changes nothing; the effect belongs to the first step.
    EXPECT_TRUE(node->isVisible());
    // A step of zero seconds is enough, as an instant action has no duration to wait for.
    hide->step(0);
    EXPECT_FALSE(node->isVisible());
    EXPECT_TRUE(hide->isDone());

    RefPtr<Action> show = Show::create();
    show->startWithTarget(node.get());
    show->step(0);
    EXPECT_TRUE(node->isVisible());

    RefPtr<Action> place = Place::create({7, 8});
    place->startWithTarget(node.get());
    place->step(0.1);
    EXPECT_EQ(node->getPosition(), Vec2(7, 8));
}

}  // namespace
}  // namespace engine
