// The details tab's prestige level row: the progress inside the level, the
// top level, a level the table has no step for, and the button that glows
// while the day's bestowal is open.
#include <gtest/gtest.h>

#include "PersonInfoFixture.h"

namespace entrytest {
namespace {

using engine::Value;
namespace P = game::PlayerPowerDefine;

struct PrestigeRowTest : PersonInfoFixture {};

TEST_F(PrestigeRowTest, TheBarShowsTheProgressInsideTheLevel) {
    struct Case {
        int64_t level, prestige;
        std::string shown;
        double percent;
    };
    for (const Case& c : {Case{1, 150, "50/200", 25}, Case{0, 40, "40/100", 40}, Case{10, 0, "0/1100", 0},
                          // No step for the level: the bar stands full rather than dividing by 0.
                          Case{-1, 0, "0/0", 100}}) {
        SCOPED_TRACE(c.level);
        login({{P::POWER_prestigeLevel, c.level}, {P::POWER_prestige, c.prestige}, {P::POWER_level, 10}});
        openCommander();
        EXPECT_EQ(label(3, "Image_97/ProgressBar_98/Label_99"), c.shown);
        EXPECT_DOUBLE_EQ(percent(rowWidget(3, "Image_97/ProgressBar_98")), c.percent);
        EXPECT_FALSE(rowWidget(3, "Label_max")->isVisible());
        endRun();
    }
}

TEST_F(PrestigeRowTest, TheTopLevelShowsItsWordInsteadOfTheBar) {
    login({{P::POWER_prestigeLevel, 80}, {P::POWER_prestige, 324000}, {P::POWER_level, 10}});
    openCommander();
    EXPECT_TRUE(rowWidget(3, "Label_max")->isVisible());
    EXPECT_EQ(label(3, "Label_max"), "声望已满级");
    EXPECT_FALSE(rowWidget(3, "Image_97")->isVisible());
}

TEST_F(PrestigeRowTest, TheButtonGlowsWhileTheDaysBestowalIsOpenAndOpensThePage) {
    login({{P::POWER_level, 10}}, 0, Value::map({{"fameState", 0}}));
    openCommander();
    game->netChannel().deliver(2, 20010, Value::map({{"rs", 0}, {"state", 0}}));
    step(0.1);
    details().onUpdateDetailsInfo();
    EXPECT_TRUE(glowing(rowWidget(3, "upBtn")));
    tap(rowWidget(3, "upBtn"));
    step(0.5);
    EXPECT_TRUE(rewards().isVisible());
    game->netChannel().deliver(2, 20005, Value::map({{"rs", 0}, {"type", 1}}));
    step(0.1);
    tap(rewards().getCloseBtn());
    step(0.5);
    ASSERT_TRUE(details().isVisible()) << "closing the page shows the details again";
    EXPECT_FALSE(glowing(rowWidget(3, "upBtn")));
    tap(rowWidget(3, "upBtn"));
    step(0.5);
    EXPECT_TRUE(rewards().isVisible()) << "a used day still opens the page";
}

}  // namespace
}  // namespace entrytest
