// Sequence, Spawn, Repeat and RepeatForever: timing at the boundaries and the
// order in which the instant actions inside them run.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/action/Actions.h"
#include "engine/scene/Node.h"

namespace engine {
namespace {

// Records the calls of the CallFuncs it makes, in order.
struct Calls {
    // The CallFuncs made by mark() hold a pointer to this struct, so it must outlive the actions
    // and stay at its address.
    std::vector<std::string> log;
    RefPtr<CallFunc> mark(std::string name) {
        return CallFunc::create(Callback::lambda([this, name] { log.push_back(name); }));
    }
};

// Drives one action by hand, with no director or manager: the constructor starts it on a fresh
// node at the origin, and time passes only through step(). The action must be started before it is
// stepped, which the constructor ensures.
struct Running {
    RefPtr<Node> node = Node::create();
    RefPtr<Action> action;
    explicit Running(RefPtr<Action> a) : action(std::move(a)) {
        action->startWithTarget(node.get());
    }
    void step(double dt) { action->step(dt); }
    Vec2 position() const { return node->getPosition(); }
};

TEST(SequenceTest, StartsEachActionWhereThePreviousEnded) {
    Calls calls;
    // Two moves of 0.5 s with instant actions after them. The instants add no time, so the whole
    // lasts 1.0 s, and the second move adds its y to the x reached by the first.
    Running r(Sequence::create(MoveBy::create(0.5, {100, 0}), calls.mark("a"),
                               MoveBy::create(0.5, {0, 100}), calls.mark("b")));
    // getDuration() is called through ActionInterval, hence the cast; it holds because a Sequence
    // is one.
    EXPECT_DOUBLE_EQ(static_cast<ActionInterval&>(*r.action).getDuration(), 1.0);
    r.step(0.25);
    EXPECT_EQ(r.position(), Vec2(50, 0));
    EXPECT_TRUE(calls.log.empty());
    r.step(0.25);  // exactly on the boundary: the first move is finished, "a" has run
    EXPECT_EQ(r.position(), Vec2(100, 0));
    EXPECT_EQ(calls.log, std::vector<std::string>{"a"});
    r.step(0.25);
    EXPECT_EQ(r.position(), Vec2(100, 50));
    EXPECT_FALSE(r.action->isDone());
    r.step(0.25);
    EXPECT_EQ(r.position(), Vec2(100, 100));
    EXPECT_EQ(calls.log, (std::vector<std::string>{"a", "b"}));
    EXPECT_TRUE(r.action->isDone());
}

TEST(SequenceTest, OneLongStepFinishesEveryActionItCrossesInOrder) {
    Calls calls;
    // Timed parts add up to 0.5 s, so a step of 5 s passes the end of them all. The delay of
    // length zero must neither hold up the step nor swallow the "3" behind it, and the surplus
    // time must not carry x past 20.
    Running r(Sequence::create(calls.mark("1"), MoveBy::create(0.25, {10, 0}), calls.mark("2"),
                               DelayTime::create(0), calls.mark("3"), MoveBy::create(0.25, {10, 0}),
                               calls.mark("4")));
    r.step(5);
    EXPECT_EQ(calls.log, (std::vector<std::string>{"1", "2", "3", "4"}));
    EXPECT_EQ(r.position(), Vec2(20, 0));
    EXPECT_TRUE(r.action->isDone());
}

TEST(SequenceTest, FrameTimesThatMissABoundaryByRoundingStillCrossIt) {
    Calls calls;
    Running r(Sequence::create(DelayTime::create(0.3), calls.mark("at 0.3"), DelayTime::create(1)));
    // 0.1 and 0.3 have no exact binary form, so the summed steps need not equal the boundary. The
    // sequence has to treat a difference of that size as having arrived, or the mark would come a
    // frame late.
    for (int i = 0; i < 3; ++i) r.step(0.1);  // 0.1 + 0.1 + 0.1 is just under 0.3
    EXPECT_EQ(calls.log, std::vector<std::string>{"at 0.3"});
}

TEST(SequenceTest, InstantActionsOnlyRunOnTheirFirstStep) {
    Calls calls;
    // This sequence has a total length of zero, so progress cannot be worked out as elapsed time
    // over duration. A step of 0 must already run the mark and finish it.
    Running r(Sequence::create(calls.mark("now")));
    r.step(0);
    EXPECT_EQ(calls.log, std::vector<std::string>{"now"});
    EXPECT_TRUE(r.action->isDone());
}

TEST(SpawnTest, RunsTogetherAndLastsAsLongAsTheLongest) {
    Calls calls;
    Running r(
        Spawn::create(MoveBy::create(1, {100, 0}), RotateBy::create(0.5, 90), calls.mark("x")));
    // A quarter second is half of the 0.5 s rotation, hence 45 degrees, and a quarter of the move.
    // The instant action runs on this first step.
    r.step(0.25);
    EXPECT_EQ(calls.log, std::vector<std::string>{"x"});
    EXPECT_DOUBLE_EQ(r.node->getRotation(), 45);
    // At 0.75 s the rotation has been over for 0.25 s and must hold at 90, while the move goes on
    // and keeps the spawn from being done.
    r.step(0.5);
    EXPECT_DOUBLE_EQ(r.node->getRotation(), 90);  // finished, not carried past its end
    EXPECT_EQ(r.position(), Vec2(75, 0));
    EXPECT_FALSE(r.action->isDone());
    r.step(0.25);
    EXPECT_EQ(r.position(), Vec2(100, 0));
    EXPECT_TRUE(r.action->isDone());
    // Still one entry: an instant child that has run is not run again by later steps.
    EXPECT_EQ(calls.log.size(), 1u);
}

TEST(RepeatTest, FinishesEachRoundOnceIncludingRoundsCrossedInOneStep) {
    Calls calls;
    Running r(
        Repeat::create(Sequence::create(MoveBy::create(0.25, {10, 0}), calls.mark("round")), 3));
    // Three rounds of 0.25 s each; the mark inside a round adds nothing to its length.
    EXPECT_DOUBLE_EQ(static_cast<ActionInterval&>(*r.action).getDuration(), 0.75);
    r.step(0.125);
    EXPECT_EQ(r.position(), Vec2(5, 0));
    r.step(0.125);
    EXPECT_EQ(calls.log.size(), 1u);
    EXPECT_EQ(r.position(), Vec2(10, 0));
    // Goes from 0.25 s to 0.75 s, so rounds two and three both end inside this step. Each must run
    // its mark and add its 10 to x, which makes 30.
    r.step(0.5);  // both remaining rounds at once
    EXPECT_EQ(calls.log.size(), 3u);
    EXPECT_EQ(r.position(), Vec2(30, 0));
    EXPECT_TRUE(r.action->isDone());
}

TEST(RepeatTest, ForeverCarriesTheTimePastARoundIntoTheNext) {
    Running r(RepeatForever::create(MoveBy::create(1, {10, 0})));
    r.step(0.5);
    EXPECT_EQ(r.position(), Vec2(5, 0));
    // 0.5 s and 2 s make two and a half rounds of 1 s. The half second left over belongs to round
    // three, so x is 10 + 10 + 5 = 25.
    r.step(2);  // through the end of round one and all of round two
    EXPECT_EQ(r.position(), Vec2(25, 0));
    EXPECT_FALSE(r.action->isDone());
}

// One template, cloned onto several nodes: each copy has its own progress and
// start, and the template can still be cloned afterwards.
TEST(ActionCloneTest, CopiesAreIndependentOfEachOtherAndOfTheTemplate) {
    Calls calls;
    RefPtr<Action> pattern = Sequence::create(MoveBy::create(1, {100, 0}), calls.mark("end"));
    auto a = Node::create();
    auto b = Node::create();
    b->setPosition(0, 50);
    // Clones are taken from a pattern that is never started, and each is started on its own node.
    RefPtr<Action> first = pattern->clone();
    RefPtr<Action> second = pattern->clone();
    first->startWithTarget(a.get());
    second->startWithTarget(b.get());
    first->step(0.5);
    second->step(1);
    EXPECT_EQ(a->getPosition(), Vec2(50, 0));
    EXPECT_EQ(b->getPosition(), Vec2(100, 50));
    EXPECT_FALSE(first->isDone());
    EXPECT_TRUE(second->isDone());
    // One entry, although both clones were stepped: they write to the same log, but only the
    // second has reached the end of its move.
    EXPECT_EQ(calls.log, std::vector<std::string>{"end"});

    auto c = Node::create();
    // A clone taken after the others have run starts from zero: a quarter of the move, x 25.
    RefPtr<Action> third = pattern->clone();
    third->startWithTarget(c.get());
    third->step(0.25);
    EXPECT_EQ(c->getPosition(), Vec2(25, 0));
}

TEST(ActionCloneTest, EveryKindClonesToTheSameBehaviour) {
    // One action of each kind, mostly 1 s long, so that a single step time suits them all. A new
    // kind of action belongs in this list.
    std::vector<RefPtr<Action>> kinds = {
        MoveTo::create(1, {100, 100}),
        MoveBy::create(1, {100, 100}),
        ScaleTo::create(1, 2),
        ScaleBy::create(1, 2),
        RotateTo::create(1, 90),
        RotateBy::create(1, 90),
        FadeTo::create(1, 0),
        FadeIn::create(1),
        FadeOut::create(1),
        TintTo::create(1, 0, 0, 0),
        DelayTime::create(1),
        Show::create(),
        Hide::create(),
        Place::create({3, 4}),
        BezierTo::create(1, {{0, 50}, {50, 50}, {100, 100}}),
        BezierBy::create(1, {{0, 50}, {50, 50}, {100, 100}}),
        Speed::create(MoveBy::create(1, {100, 100}), 2),
        Repeat::create(RotateBy::create(0.25, 10), 4),
        EaseIn::create(MoveBy::create(1, {100, 100}), 2),
        EaseOut::create(ScaleTo::create(1, 2), 2),
        EaseInOut::create(RotateBy::create(1, 90), 2),
        EaseSineIn::create(FadeTo::create(1, 0)),
        EaseSineOut::create(MoveBy::create(1, {100, 100})),
        EaseSineInOut::create(MoveBy::create(1, {100, 100})),
        EaseBackOut::create(MoveBy::create(1, {100, 100})),
        Spawn::create(MoveBy::create(1, {100, 100}), RotateBy::create(1, 30))};
    // Puts the properties these actions change into one text, so a mismatch shows them together.
    // std::to_string prints floating values with six decimals, so smaller differences do not
    // count.
    auto describe = [](const Node& n) {
        return std::to_string(n.getPositionX()) + "," + std::to_string(n.getPositionY()) + "," +
               std::to_string(n.getScaleX()) + "," + std::to_string(n.getRotation()) + "," +
               std::to_string(n.getOpacity()) + "," + std::to_string(n.getColor().r) + "," +
               std::to_string(n.isVisible());
    };
    for (const auto& original : kinds) {
        auto a = Node::create();
        auto b = Node::create();
        // The copy is taken before the original is started, so it cannot pick up a target or
        // progress from it.
        RefPtr<Action> copy = original->clone();
        original->startWithTarget(a.get());
        copy->startWithTarget(b.get());
        // 0.625 s falls in the middle of the 1 s actions and at two and a half rounds of the
        // Repeat. Speed has by then given its move 1.25 s, so that one is compared at its end.
        original->step(0.625);
        copy->step(0.625);
        EXPECT_EQ(describe(*a), describe(*b)) << original->liveKind();
        EXPECT_EQ(copy->liveKind(), original->liveKind());
    }
}

}  // namespace
}  // namespace engine
