// The experience bar's run: through each level gained to 100 and again from
// 0, the level steps in order, the end callback once at the end, one sine
// ease-out over the whole run, and at least half a second without a level.
#include "modules/equip/panel/EquipLoadingBar.h"

#include <gtest/gtest.h>

#include <cmath>

#include "EquipScreenFixture.h"
#include "engine/ui/LoadingBar.h"
#include "modules/equip/panel/EquipUpNewPanel.h"

namespace entrytest {
namespace {

using engine::Value;

struct EquipLoadingBarTest : EquipScreenFixture {
    EquipLoadingBarTest() {
        login(20, Value::list({item(1, 11, 0, 12)}), Value::list());
        openEquip();
        up().show();
        step(0.1);
        // A bar of its own on the running screen, with an end of its own.
        auto widget = engine::LoadingBar::create();
        up().getChildByName("mainPanle/topPanel")->addChild(widget);
        _bar = engine::make<game::EquipLoadingBar>(
            game->uiServices(), widget.get(), game::EquipUpNewPanel::BAR_IMAGE,
            engine::Callback::lambda([this] { ends.push_back(clock); }));
    }
    game::EquipUpNewPanel& up() { return panel<game::EquipUpNewPanel>(); }
    game::EquipLoadingBar& bar() { return *_bar; }
    // Runs the bar and records the level steps with the time they came.
    void run(double from, double to, int levels) {
        bar().stopAllActions();
        bar().setPercentage(from);
        bar().runActions(to, levels, engine::Callback::lambda([this](const Value& level) {
                             steps.emplace_back(level.asInt(), clock);
                         }));
    }
    // Advances in frames of 10 ms, as a phone's frames come.
    void advanceTo(double seconds) {
        while (clock < seconds - 1e-9) {
            stage.director.stepFrame(0.01);
            clock += 0.01;
        }
    }
    // The time at which a sine ease-out over `total` seconds reaches `inner` seconds.
    static double eased(double inner, double total) {
        return total * std::asin(inner / total) / (M_PI / 2);
    }

    double clock = 0;
    std::vector<std::pair<int64_t, double>> steps;
    std::vector<double> ends;
    engine::RefPtr<game::EquipLoadingBar> _bar;
};

TEST_F(EquipLoadingBarTest, ThreeLevelsFromFortyToTwentyFiveTakeTheirSecondsUnderOneEaseOut) {
    run(40, 25, 3);
    const double total = 0.6 + 1 + 1 + 0.25;
    advanceTo(total - 0.03);
    ASSERT_EQ(steps.size(), 3u);
    EXPECT_GT(bar().getCurrentPercent(), 24.0);
    EXPECT_LT(bar().getCurrentPercent(), 25.0) << "still moving just before the end";
    const double inner[] = {0.6, 1.6, 2.6};
    for (std::size_t k = 0; k < 3; ++k) {
        SCOPED_TRACE(k + 1);
        EXPECT_EQ(steps[k].first, static_cast<int64_t>(k + 1));
        // Eased, the first step comes at 0.39 s, not at 0.6 s as without.
        EXPECT_NEAR(steps[k].second, eased(inner[k], total), 0.02);
    }
    EXPECT_TRUE(ends.empty());
    advanceTo(total + 0.03);
    EXPECT_DOUBLE_EQ(bar().getCurrentPercent(), 25.0);
    EXPECT_EQ(ends.size(), 1u);
}

TEST_F(EquipLoadingBarTest, ARunWithoutALevelLastsHalfASecondAtLeastAndOneLevelPassesThroughAHundred) {
    run(40, 45, 0);
    advanceTo(0.45);
    EXPECT_LT(bar().getCurrentPercent(), 45.0) << "a 5 % move still takes half a second";
    advanceTo(0.53);
    EXPECT_DOUBLE_EQ(bar().getCurrentPercent(), 45.0);
    EXPECT_TRUE(steps.empty());
    EXPECT_EQ(ends.size(), 1u);

    clock = 0;
    run(50, 30, 1);
    const double total = 0.5 + 0.3;
    advanceTo(eased(0.5, total) - 0.02);
    EXPECT_GT(bar().getCurrentPercent(), 90.0);
    EXPECT_TRUE(steps.empty());
    advanceTo(eased(0.5, total) + 0.02);
    ASSERT_EQ(steps.size(), 1u);
    EXPECT_LT(bar().getCurrentPercent(), 10.0) << "the next level starts from 0";
    advanceTo(total + 0.02);
    EXPECT_DOUBLE_EQ(bar().getCurrentPercent(), 30.0);
}

}  // namespace
}  // namespace entrytest
