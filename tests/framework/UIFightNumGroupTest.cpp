/*
 * Rolls a power number from an old value to a new one in simulated time and reads back what each
 * digit place shows. The fixture owns the parent node that the digits hang on, and make() builds a
 * group on it, which then advances only as stepMs moves the clock. Since the cases of a loop share
 * that parent, each one clears it before building its own group.
 */
#include "component/UIFightNumGroup.h"

#include <gtest/gtest.h>

#include "UiKitFixture.h"

namespace {

using component::UIFightNumGroup;

class UIFightNumGroupTest : public frameworktest::UiKitFixture {
protected:
    UIFightNumGroupTest() { stage.director.getRunningScene()->addChild(parent); }
    engine::RefPtr<UIFightNumGroup> make(int64_t oldPower, int64_t newPower) {
        return engine::make<UIFightNumGroup>(timers, reader, random, parent.get(), oldPower,
                                             newPower);
    }
    // What each place shows and whether its digit image shows.
    static std::string shown(const UIFightNumGroup& group) {
        std::string text;
        // A hidden place becomes "_" instead of being skipped, so "999_" says that a fourth place
        // exists but is not visible.
        for (const auto& item : group.getNumItemList()) {
            text += item->getAtlas()->isVisible() ? item->getAtlas()->getString() : "_";
        }
        return text;
    }

    engine::RefPtr<engine::Node> parent = engine::Node::create();
};

TEST_F(UIFightNumGroupTest, DigitsAppearOneByOneWithTheOldValueThenRollToTheNewOne) {
    struct Case {
        int64_t oldPower, newPower;
        std::string placed;  // after the appearance, before the roll
        std::string rolled;
    } cases[] = {
        {999, 1000, "999_", "1000"},  // the fourth place comes hidden with a random digit
        {1000, 999, "1000", "999_"},  // and here goes hidden when the roll starts
        {1000, 1250, "1000", "1250"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.oldPower);
        parent->removeAllChildren();
        auto group = make(c.oldPower, c.newPower);
        // At 30 ms just one digit has been placed; by 120 ms all four are there and the roll has
        // not begun.
        stepMs(30);
        EXPECT_EQ(group->getNumItemList().size(), 1u);
        stepMs(90);
        EXPECT_EQ(shown(*group), c.placed);
        const auto& first = *group->getNumItemList()[0];
        // Places count from 1 in the position formula, so the first digit stands at 25 + 20 = 45.
        EXPECT_EQ(first.getAtlas()->getPositionX(), 1 * 25 + 20);
        EXPECT_EQ(first.getAtlas()->getPositionY(), -23);
        EXPECT_EQ(first.getAtlas()->getParent(), parent.get()) << "beside the layout, not in it";
        stepMs(1000);
        EXPECT_EQ(shown(*group), c.rolled);
        // The new list counts only digits that stay visible: "999_" has four places less one
        // hidden, so 3.
        EXPECT_EQ(group->newListSize(),
                  c.rolled.size() - std::count(c.rolled.begin(), c.rolled.end(), '_'));
    }
}

TEST_F(UIFightNumGroupTest, ADigitStepsThreeOnEvery30MsFromOldPlusSixUntilItsTarget) {
    struct Case {
        int64_t oldPower, newPower;
        std::vector<std::string> steps;  // after the random first digit
    } cases[] = {
        {2, 2, {"8", "1", "4", "7", "0", "3", "6", "9", "2"}},
        {3, 9, {"9"}},  // old + 6: done at the first step
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.oldPower);
        parent->removeAllChildren();
        auto group = make(c.oldPower, c.newPower);
        std::vector<std::string> seen;
        // Sampling every 10 ms is finer than the 30 ms step, so no digit can slip by between two
        // looks.
        for (int ms = 0; ms < 800; ms += 10) {
            stepMs(10);
            if (group->getNumItemList().empty()) continue;
            const std::string now = group->getNumItemList()[0]->getAtlas()->getString();
            // Only changes are kept. The random digit may equal its neighbour and merge with it,
            // which is why the length is checked as a range and only the tail is compared.
            if (seen.empty() || seen.back() != now) seen.push_back(now);
        }
        // This must stop the test when too few digits were seen, because the tail below is taken
        // by stepping back from the end.
        ASSERT_GE(seen.size(), c.steps.size());
        EXPECT_LE(seen.size(), c.steps.size() + 2)
            << "the old digit, the random one, then the steps";
        EXPECT_EQ(std::vector<std::string>(seen.end() - c.steps.size(), seen.end()), c.steps);
        EXPECT_EQ(timers.count(), 0u) << "nothing rolls after the target";
    }
}

TEST_F(UIFightNumGroupTest, RemoveFromParentTakesEveryDigitOff) {
    auto group = make(120, 4500);
    stepMs(200);
    ASSERT_GT(parent->getChildrenCount(), 0u);
    group->removeFromParent();
    EXPECT_EQ(parent->getChildrenCount(), 0u);
    EXPECT_EQ(UIFightNumGroup::toSingle(12), 2);
    EXPECT_EQ(UIFightNumGroup::toSingle(9), 9);
}

}  // namespace
