/*
 * Plays a test armature under a parent node and checks when it appears, ends and reports
 * completion. Loading is asynchronous: play() only requests the armature, and load() must run
 * before the tests can look at it. A counter raised by the completion callback tells an ended
 * animation from a held or looping one.
 */
#include <gtest/gtest.h>

#include "UiKitFixture.h"
#include "component/UIAnimation.h"
#include "engine/anim/ArmatureDataManager.h"
#include "support/TestPaths.h"

namespace {

using component::UIAnimation;

// The test armature "test_fx": its "Animation1" lasts half a second.
class UIAnimationTest : public frameworktest::UiKitFixture {
protected:
    UIAnimationTest() {
        stage.files.setSearchPaths({testsupport::sourceDir() + "/tests/data/anim"});
        stage.director.getRunningScene()->addChild(parent);
    }
    engine::RefPtr<UIAnimation> make(bool isLoop) {
        return engine::make<UIAnimation>(armatures, parent.get(), "test_fx", isLoop,
                                         engine::Callback::lambda([this] { ++completed; }));
    }
    // Until the background read has been parsed on the main thread.
    void load() {
        // The wait has to come first: the frame stepped after it runs the main queue, where the
        // finished read is parsed.
        armatures.waitForPending();
        stepMs(10);
    }

    // Uses the stage of the base class, which is built before this member and destroyed after it.
    engine::ArmatureDataManager armatures{stage.files, stage.director.getMainQueue()};
    engine::RefPtr<engine::Node> parent = engine::Node::create();
    int completed = 0;
};

TEST_F(UIAnimationTest, AnAnimationPlayedOnceGoesAtItsEndAndALoopStays) {
    struct Case {
        bool isLoop;
        std::size_t childrenAtEnd;
        int completed;
    } cases[] = {{false, 0, 1}, {true, 1, 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.isLoop);
        completed = 0;
        // Keeps the cases apart, since the child counts below include whatever an earlier case
        // left behind.
        parent->removeAllChildren();
        auto animation = make(c.isLoop);
        animation->play();
        EXPECT_EQ(animation->getArmature(), nullptr);
        load();
        ASSERT_NE(animation->getArmature(), nullptr);
        EXPECT_EQ(animation->getArmature()->getLocalZOrder(), UIAnimation::ARMATURE_Z_ORDER);
        EXPECT_EQ(animation->getArmature()->getPositionX(), 320);
        EXPECT_EQ(parent->getChildrenCount(), 1u);
        // 300 ms is short of the half second, so neither case may have completed; the next 700 ms
        // go past the end.
        stepMs(300);
        EXPECT_EQ(completed, 0);
        stepMs(700);
        EXPECT_EQ(parent->getChildrenCount(), c.childrenAtEnd);
        EXPECT_EQ(completed, c.completed);
    }
}

TEST_F(UIAnimationTest, PauseBeforeTheFileHasLoadedDoesNothingAndAfterItHoldsTheAnimation) {
    auto animation = make(false);
    animation->play("Animation1", false);
    // No armature exists yet, so this call leaves nothing paused; hence the second pause() after
    // load().
    animation->pause();
    load();
    ASSERT_NE(animation->getArmature(), nullptr);
    EXPECT_EQ(animation->getArmature()->getPositionX(), 0);
    animation->pause();
    // Twice the length of the animation, so a count still at 0 shows that it is held.
    stepMs(1000);
    EXPECT_EQ(completed, 0);
    animation->resume();
    stepMs(1000);
    EXPECT_EQ(completed, 1);
}

}  // namespace
