// Actions as the director runs them: the engine time scale, pausing and
// stopping per target, and CallFunc inside sequences (order, exceptions).
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "engine/action/ActionManager.h"
#include "engine/action/Actions.h"
#include "engine/core/ErrorBoundary.h"

#include "support/SceneStage.h"

namespace engine {
namespace {

// Two nodes in a live scene, with reported errors collected in reports. The scene and the director
// come from SceneStage, a base class, so they exist before the constructor adds the nodes.
class ActionOnDirectorTest : public ::testing::Test, protected testsupport::SceneStage {
protected:
    ActionOnDirectorTest() {
        scene->addChild(a);
        scene->addChild(b);
        // The lambda holds this, so the replaced reporter is kept and put back in the destructor;
        // left in place, it would write into a dead fixture.
        previousReporter = setErrorReporter(
            [this](std::string_view where, std::string_view message, std::string_view) {
                reports.push_back(std::string(where) + ": " + std::string(message));
            });
    }
    ~ActionOnDirectorTest() override { setErrorReporter(previousReporter); }

    RefPtr<CallFunc> mark(std::string name) {
        return CallFunc::create(Callback::lambda([this, name] { calls.push_back(name); }));
    }

    RefPtr<Node> a = Node::create();
    RefPtr<Node> b = Node::create();
    std::vector<std::string> calls;
    std::vector<std::string> reports;
    ErrorReporter previousReporter;
};

TEST_F(ActionOnDirectorTest, ActionsFollowTheEngineTimeScale) {
    // The move lasts 1 s of scaled time: 0.5 s at scale 0.5 counts as 0.25 s (x 25), 0.25 s at
    // scale 2 adds 0.5 s (x 75), and at scale 0 no time passes.
    a->runAction(MoveBy::create(1, {100, 0}));
    director.getClock().setTimeScale(0.5);
    director.stepFrame(0.5);
    EXPECT_DOUBLE_EQ(a->getPositionX(), 25);
    director.getClock().setTimeScale(2);
    director.stepFrame(0.25);
    EXPECT_DOUBLE_EQ(a->getPositionX(), 75);
    director.getClock().setTimeScale(0);
    director.stepFrame(1);
    EXPECT_DOUBLE_EQ(a->getPositionX(), 75);
}

TEST_F(ActionOnDirectorTest, PauseResumeAndStopActOnOneTargetOnly) {
    // Both nodes run clones, so pausing or stopping one leaves the progress of the other alone.
    RefPtr<Action> pattern = MoveBy::create(1, {100, 0});
    a->runAction(pattern->clone());
    b->runAction(pattern->clone());
    director.stepFrame(0.25);
    a->pause();
    director.stepFrame(0.25);
    EXPECT_DOUBLE_EQ(a->getPositionX(), 25);
    EXPECT_DOUBLE_EQ(b->getPositionX(), 50);
    a->resume();
    director.stepFrame(0.25);
    EXPECT_DOUBLE_EQ(a->getPositionX(), 50);  // went on from where it stopped
    // Stopping drops the action but leaves b at x 75, where 0.75 s of the move had brought it.
    b->stopAllActions();
    director.stepFrame(0.25);
    EXPECT_DOUBLE_EQ(a->getPositionX(), 75);
    EXPECT_DOUBLE_EQ(b->getPositionX(), 75);
    EXPECT_EQ(b->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionOnDirectorTest, CallFuncsOfASequenceRunInOrderBetweenTheMoves) {
    a->runAction(Sequence::create(mark("start"), MoveBy::create(0.5, {10, 0}), mark("moved"),
                                  DelayTime::create(0.5), mark("waited")));
    // The steps reach 0.25, 0.75 and 1.0 s. The second passes the end of the move at 0.5 s with
    // 0.25 s left over for the delay, so the third ends the delay.
    director.stepFrame(0.25);
    EXPECT_EQ(calls, std::vector<std::string>{"start"});
    director.stepFrame(0.5);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "moved"}));
    director.stepFrame(0.25);
    EXPECT_EQ(calls, (std::vector<std::string>{"start", "moved", "waited"}));
    EXPECT_EQ(a->getNumberOfRunningActions(), 0u);
}

TEST_F(ActionOnDirectorTest, AThrowingCallFuncIsReportedAndTheFrameGoesOn) {
    // The exception ends that one call: the sequence still reaches "after" in the same frame, and
    // b's move covers its half.
    a->runAction(Sequence::create(
        CallFunc::create(Callback::lambda([] { throw GameError("no such row"); })), mark("after")));
    b->runAction(MoveBy::create(1, {100, 0}));
    director.stepFrame(0.5);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_NE(reports[0].find("no such row"), std::string::npos);
    EXPECT_EQ(calls, std::vector<std::string>{"after"});
    EXPECT_DOUBLE_EQ(b->getPositionX(), 50);
    director.stepFrame(0.5);
    EXPECT_DOUBLE_EQ(b->getPositionX(), 100);
}

TEST_F(ActionOnDirectorTest, ACallFuncMayRemoveItsOwnTarget) {
    // The callback receives the target and detaches it while its sequence is being stepped. The
    // fixture's own reference keeps the node alive for the checks.
    a->runAction(Sequence::create(CallFunc::create(Callback::lambda([](const Value& target) {
                                      static_cast<Node*>(target.asObject())->removeFromParent();
                                  })),
                                  mark("after removal")));
    director.stepFrame(0.1);
    EXPECT_EQ(a->getParent(), nullptr);
    EXPECT_TRUE(reports.empty());
}

}  // namespace
}  // namespace engine
