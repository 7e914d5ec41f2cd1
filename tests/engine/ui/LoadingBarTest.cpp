/*
 * Checks that a loading bar clamps its percent to 0..100, both on creation and in the setter, and
 * that a clone keeps percent and direction.
 */
#include "engine/ui/LoadingBar.h"

#include <gtest/gtest.h>

namespace {

using engine::RefPtr;

TEST(LoadingBarTest, ThePercentStaysWithinBounds) {
    RefPtr<engine::LoadingBar> bar = engine::LoadingBar::create({"bar.png"}, 150);
    EXPECT_EQ(bar->getPercent(), 100);
    bar->setPercent(-1);
    EXPECT_EQ(bar->getPercent(), 0);
    // A fraction must survive unrounded, in the clone too.
    bar->setPercent(37.5);
    bar->setDirection(engine::LoadingBarDirection::Right);
    RefPtr<engine::Widget> copy = bar->clone();
    auto* b = dynamic_cast<engine::LoadingBar*>(copy.get());
    EXPECT_EQ(b->getPercent(), 37.5);
    EXPECT_EQ(b->getDirection(), engine::LoadingBarDirection::Right);
}

}  // namespace
