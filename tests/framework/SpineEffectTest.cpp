/*
 * Follows an effect from its creation on a parent node to its return to the pool, in stepped time.
 * It goes back by itself after its first completion and two delays, or earlier through finalize,
 * and the next create takes the idle instance.
 */
#include "component/SpineEffect.h"

#include <gtest/gtest.h>

#include "SpineFixture.h"
#include "component/SpineEffectPool.h"

namespace {

using component::SpineEffect;

// "test_burst" plays "animation" for 0.5 s.
class SpineEffectTest : public frameworktest::SpineFixture {};

TEST_F(SpineEffectTest, AForgottenEffectLeavesAbout130MsAfterItsFirstCompletionLoopingOrNot) {
    for (bool isLoop : {false, true}) {
        SCOPED_TRACE(isLoop);
        spineEffects->finalize();
        SpineEffect::create(*spineEffects, "test_burst", parent.get(), isLoop)->setPosition(10, 20);
        ASSERT_EQ(parent->getChildrenCount(), 1u);
        EXPECT_EQ(parent->getChildren()[0]->getPositionX(), 10);
        // Stops 20 ms short of the animation plus both delays; the next 30 ms end 10 ms past that
        // sum.
        stepMs(500 + SpineEffect::COMPLETE_FINALIZE_DELAY_MS + SpineEffect::POOL_DELAY_MS - 20);
        EXPECT_EQ(parent->getChildrenCount(), 1u);
        stepMs(30);
        EXPECT_EQ(parent->getChildrenCount(), 0u);
        EXPECT_EQ(spineEffects->idleCount("test_burst"), 1u);
    }
    engine::Graveyard::sweep();
    // The effect object is gone although its instance was just counted idle in the pool.
    EXPECT_EQ(engine::live::count("SpineEffect"), 0u);
}

TEST_F(SpineEffectTest, FinalizeOnceAndAgainAfterTheEndDoesNothingMore) {
    auto effect = SpineEffect::create(*spineEffects, "test_burst", parent.get());
    effect->finalize();
    effect->finalize();
    effect->setPosition(5, 5);
    stepMs(200);
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    EXPECT_EQ(spineEffects->idleCount("test_burst"), 1u);

    auto reused = SpineEffect::create(*spineEffects, "test_burst", parent.get());
    EXPECT_EQ(spineEffects->idleCount("test_burst"), 0u);
    // Long enough for the effect to end and go back by itself, so the finalize below comes too
    // late to add a second idle entry.
    stepMs(1000);
    reused->finalize();
    stepMs(200);
    EXPECT_EQ(spineEffects->idleCount("test_burst"), 1u);
}

TEST_F(SpineEffectTest, AHandBackCutOffByTheStatesEndLetsTheEffectGo) {
    SpineEffect::create(*spineEffects, "test_burst", parent.get())->finalize();
    parent->removeAllChildren();
    // Ends the timers before the hand-back delay has run, so the instance never reaches the pool.
    timers.finalize();
    engine::Graveyard::sweep();
    EXPECT_EQ(engine::live::count("SpineEffect"), 0u);
    EXPECT_EQ(spineEffects->heldCount(), 0u);
}

}  // namespace
