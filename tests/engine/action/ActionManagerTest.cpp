/*
 * Drives an ActionManager through a Director's frames and checks which actions get stepped,
 * stopped and kept. Probe actions count their steps and stops and can run a callback in mid-step,
 * which lets the tests change the manager while it is walking its targets. Tests start probes on
 * nodes of a running scene, advance time by whole frames, then compare the counters with what the
 * manager reports. Several depend on the order in which targets first got an action, since that is
 * the order they are stepped in.
 */
#include "engine/action/ActionManager.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

#include "support/LogCapture.h"
#include "support/ProbeAction.h"

namespace {

using engine::Director;
using engine::Node;
using engine::RefPtr;
using testsupport::ProbeAction;

class ActionManagerTest : public ::testing::Test {
protected:
    // The members below are already built when this body runs, so the nodes can be put straight
    // into the running scene.
    ActionManagerTest() {
        director.runWithScene(engine::Scene::create());
        director.getRunningScene()->addChild(a);
        director.getRunningScene()->addChild(b);
    }
    // The returned reference keeps the probe alive after the manager lets go of it, so its
    // counters can still be read. The default duration lasts four default frames.
    RefPtr<ProbeAction> run(Node* target, double duration = 1.0) {
        auto p = engine::make<ProbeAction>(duration);
        target->runAction(p);
        return p;
    }
    void frame(double dt = 0.25) { director.stepFrame(dt); }
    engine::ActionManager& manager() { return director.getActionManager(); }

    Director director;
    RefPtr<Node> a = Node::create();
    RefPtr<Node> b = Node::create();
};

TEST_F(ActionManagerTest, RemovalsDuringAPassTakeEffectAtOnce) {
    auto first = run(a.get());
    auto sibling = run(a.get());
    auto other = run(b.get());
    // This probe was started first, so it steps before the other two and removes them while their
    // turn is still to come in the same pass.
    first->onStep = [&] {
        manager().removeAction(sibling.get());
        manager().removeAllActionsFromTarget(b.get());
        manager().removeAction(first.get());  // its own removal, mid-step
    };
    frame();
    EXPECT_EQ(first->steps, 1);
    EXPECT_EQ(sibling->steps, 0);
    EXPECT_EQ(other->steps, 0);
    EXPECT_EQ(manager().getNumberOfRunningActions(), 0u);
    // Removal stops each of them once, its own removal mid-step included.
    EXPECT_EQ(first->stops, 1);
    EXPECT_EQ(sibling->stops, 1);
    EXPECT_EQ(other->stops, 1);
}

TEST_F(ActionManagerTest, ARemovedSequenceStopsItsInnerAction) {
    auto inner = engine::make<ProbeAction>(1.0);
    // The sequence lasts two seconds, so after one frame it is still inside its first part.
    auto sequence = engine::Sequence::create(inner, engine::DelayTime::create(1));
    sequence->setTag(4);
    a->runAction(sequence);
    frame();
    // Makes sure the inner action is really running, or the stop count below would prove nothing.
    ASSERT_DOUBLE_EQ(inner->progress, 0.25);
    a->stopActionByTag(4);
    EXPECT_EQ(inner->stops, 1);
    EXPECT_EQ(inner->getTarget(), nullptr);
    EXPECT_EQ(sequence->getTarget(), nullptr);
    // Another frame shows that the inner action no longer advances.
    frame();
    EXPECT_DOUBLE_EQ(inner->progress, 0.25);
}

TEST_F(ActionManagerTest, ActionsAddedDuringAPassStartInTheNext) {
    auto starter = run(a.get());
    RefPtr<ProbeAction> added;
    starter->onStep = [&] {
        // Without the check, the second frame would replace the probe under test with a new one.
        if (!added) added = run(b.get());
    };
    frame();
    EXPECT_EQ(added->steps, 0);
    frame();
    EXPECT_EQ(added->steps, 1);
    // One frame's worth, so the pass in which it was added is not credited to it.
    EXPECT_DOUBLE_EQ(added->progress, 0.25);
}

TEST_F(ActionManagerTest, AFinishedActionIsStoppedOnceAndRemoved) {
    // Two frames long: found by its tag after the first, gone after the second.
    auto p = run(a.get(), 0.5);
    p->setTag(9);
    frame();
    EXPECT_EQ(manager().getActionByTag(9, a.get()), p.get());
    frame();
    EXPECT_DOUBLE_EQ(p->progress, 1.0);
    EXPECT_EQ(p->stops, 1);
    EXPECT_EQ(manager().getActionByTag(9, a.get()), nullptr);
    EXPECT_EQ(p->getTarget(), nullptr);
    // The original target outlasts the stop, while the current target is cleared.
    EXPECT_EQ(p->getOriginalTarget(), a.get());
    frame();
    EXPECT_EQ(p->steps, 2);
}

TEST_F(ActionManagerTest, ARunningActionIsNotStartedTwice) {
    testsupport::LogCapture capture;
    auto p = run(a.get());
    // Both calls are refused with one logged error each, whether the node is another one or the
    // same; the probe stays with its first target.
    b->runAction(p);
    a->runAction(p);
    frame();
    EXPECT_EQ(p->steps, 1);
    EXPECT_EQ(p->getTarget(), a.get());
    EXPECT_EQ(capture.at(engine::LogLevel::Error).size(), 2u);
}

TEST_F(ActionManagerTest, TagsAndPausesArePerTarget) {
    auto onA = run(a.get());
    auto onB = run(b.get());
    // The shared tag shows that removal by tag looks at the given node alone.
    onA->setTag(1);
    onB->setTag(1);
    manager().pauseTarget(a.get());
    frame();
    EXPECT_EQ(onA->steps, 0);
    EXPECT_EQ(onB->steps, 1);
    EXPECT_TRUE(manager().isTargetPaused(a.get()));
    manager().removeActionByTag(1, b.get());
    // A paused action still counts as running.
    EXPECT_EQ(manager().getNumberOfRunningActionsInTarget(a.get()), 1u);
    EXPECT_EQ(manager().getNumberOfRunningActionsInTarget(b.get()), 0u);
    manager().resumeTarget(a.get());
    frame();
    EXPECT_EQ(onA->steps, 1);
}

TEST_F(ActionManagerTest, AThrowingActionIsReportedAndRemovedWhileTheOthersGoOn) {
    testsupport::LogCapture capture;
    auto broken = run(a.get());
    broken->onStep = [] { throw std::runtime_error("missing frame"); };
    auto fine = run(b.get());
    frame();
    // The second frame shows that the broken action is gone: its count stays at 1 while the other
    // reaches 2.
    frame();
    EXPECT_EQ(broken->steps, 1);
    EXPECT_EQ(fine->steps, 2);
    EXPECT_TRUE(capture.contains(engine::LogLevel::Error, "action: missing frame"));
}

TEST_F(ActionManagerTest, ActionsOfAFreedTargetAreDropped) {
    auto p = run(a.get());
    a->removeFromParentAndCleanup(false);  // still holds its actions, paused
    EXPECT_EQ(manager().getNumberOfRunningActionsInTarget(a.get()), 1u);
    // The scene has already released the node, so this gives up the fixture's reference to it. The
    // next frame then drops the action left behind.
    a = nullptr;
    frame();
    EXPECT_EQ(manager().getNumberOfRunningActions(), 0u);
    EXPECT_EQ(engine::live::count("ProbeAction"), 1u);  // only our own reference is left
}

TEST_F(ActionManagerTest, TargetsRemovedOutsideAPassLeaveInBulkAndKeepTheOrder) {
    // Ten targets that got actions in order; each step logs the target's number.
    std::string log;
    std::vector<RefPtr<Node>> targets;
    std::vector<RefPtr<ProbeAction>> probes;
    // The index is captured by value because the callback outlives this call. The long duration
    // keeps probes from finishing during the test.
    auto start = [&](int i) {
        auto p = run(targets[i].get(), 100);
        p->onStep = [&log, i] { log += std::to_string(i) + " "; };
        probes.push_back(p);
    };
    for (int i = 0; i < 10; ++i) {
        targets.push_back(Node::create());
        director.getRunningScene()->addChild(targets.back());
        start(i);
    }
    // Removing 0 to 5 one by one compacts once removed targets outnumber the rest;
    // 2 gets an action again in between and, like any newcomer, runs last.
    for (int i = 0; i < 6; ++i) {
        manager().removeAllActionsFromTarget(targets[i].get());
        // At this point 3 to 9 are left, so 2 queues up behind 9. Removing 3, 4 and 5 then leaves
        // 6 7 8 9 2.
        if (i == 2) start(2);
    }
    // The probe was never given a tag, so it matches INVALID_TAG. Losing its only action costs 7
    // its place, and the restart puts it behind 2.
    manager().removeActionByTag(engine::Action::INVALID_TAG, targets[7].get());  // 7's only action
    start(7);
    EXPECT_EQ(manager().getNumberOfRunningActionsInTarget(targets[2].get()), 1u);
    EXPECT_EQ(manager().getNumberOfRunningActions(), 5u);
    frame();
    EXPECT_EQ(log, "6 8 9 2 7 ");
    // Taking out a target from the middle must leave the order of the others unchanged.
    targets[2]->stopAllActions();
    EXPECT_EQ(manager().getNumberOfRunningActionsInTarget(targets[2].get()), 0u);
    log.clear();
    frame();
    EXPECT_EQ(log, "6 8 9 7 ");
}

}  // namespace
