// The details tab's header and list frame: experience at and below the top
// level, energy with its countdown, the legion line, and four rows from a
// list laid out with one.
#include "modules/personInfo/panel/PersonInfoDetailsPanel.h"

#include <gtest/gtest.h>

#include "PersonInfoFixture.h"

namespace entrytest {
namespace {

using engine::Value;
namespace P = game::PlayerPowerDefine;

// Adds nothing to the fixture; the separate type gives these tests a suite name of their own.
struct PersonInfoDetailsPanelTest : PersonInfoFixture {};

// Each pass logs in a fresh role, opens the details tab and reads the header. The level 80 case is
// the top level: its current figure is the experience of level 79 and its maximum reads "/0".
// Energy of 25 fills the bar to 100 just as 20 does, and the countdown shows only in the case with
// 0 energy, where 1799 seconds read as 29 minutes 59 seconds.
TEST_F(PersonInfoDetailsPanelTest, ExperienceAndEnergyShowAgainstTheirCaps) {
    struct Case {
        int64_t level, exp, energy;
        std::string cur, max;
        double expPercent, energyPercent;
        std::string countdown;  // "" when hidden
    };
    for (const Case& c : {Case{80, 0, 25, "", "/0", 0, 100, ""},
                          Case{10, 0, 20, "0", "", 0, 100, ""},
                          Case{10, 0, 0, "0", "", 0, 0, "(29m59s)"}}) {
        // Level times 100 plus energy gives each case its own number in a failure message: 8025,
        // 1020 and 1000.
        SCOPED_TRACE(c.level * 100 + c.energy);
        login({{P::POWER_level, c.level}, {P::POWER_exp, c.exp}, {P::POWER_energy, c.energy}}, 0,
              Value::map({{"energyRefTime", 1799}}));
        openCommander();
        // Reads the experience from the same config table the game loads, so a change to the
        // table's numbers doesn't break the test.
        auto exp = [this](int64_t level) {
            return services->configData().getConfigById("CommanderConfig", Value(level)).getInt("exp");
        };
        // The empty cur of the level 80 case and the empty max of the level 10 cases are
        // placeholders; these two lines compute the real expectations.
        const std::string cur = c.level == 80 ? std::to_string(exp(79)) : c.cur;
        const std::string max = c.level == 80 ? c.max : "/" + std::to_string(exp(c.level));
        EXPECT_EQ(header("curExp"), cur);
        EXPECT_EQ(header("maxExp"), max);
        // percent() gives -1 when the bar is missing, so even the cases expecting 0 fail if the
        // widget is gone.
        EXPECT_DOUBLE_EQ(percent(details().child("Panel_42/expBarBg/expBar")), c.expPercent);
        EXPECT_EQ(header("curEnergy"), std::to_string(c.energy));
        EXPECT_DOUBLE_EQ(percent(details().child("Panel_42/energyBarBg/energyBar")), c.energyPercent);
        EXPECT_EQ(details().child("Panel_42/energyTime")->isVisible(), !c.countdown.empty());
        if (!c.countdown.empty()) {
            EXPECT_EQ(header("energyTime"), c.countdown);
        }
        // The next pass logs in again, so the running game and its records must go first.
        endRun();
    }
}

TEST_F(PersonInfoDetailsPanelTest, TheHeaderNamesTheCommanderAndFourRowsAreDrawn) {
    login({{P::POWER_level, 12}, {P::POWER_highestCapacity, 15000}, {P::POWER_honour, 33}, {P::POWER_vipLevel, 3},
           {P::POWER_militaryRank, 2}, {P::POWER_boom, 300}, {P::POWER_boomUpLimit, 1000}, {P::POWER_commandLevel, 5},
           {P::POWER_prestigeLevel, 1}, {P::POWER_prestige, 150}, {P::POWER_tael, 20000}},
          2, Value::map({{"worldTileX", 12}, {"worldTileY", 34}, {"fameState", 0}}));
    openCommander();
    EXPECT_EQ(header("Label_name"), "赵云");
    EXPECT_EQ(header("Label_pos"), "(12,34)");
    EXPECT_EQ(header("vipTxt"), "3");
    EXPECT_EQ(header("Label_lv"), "Lv.12");
    EXPECT_EQ(header("fightValue"), "15.0K");
    EXPECT_EQ(header("Label_score_value"), "33");
    // Compared with the panel's own text entry, so rewording it leaves the test valid. The login
    // record sets no legionId.
    EXPECT_EQ(header("Label_union_value"), details().getTextWord(game::PersonInfoDetailsPanel::NO_LEGION_TEXT));
    for (int position = 0; position < 4; ++position) {
        // Stops the test on a missing row, before the next line dereferences it.
        ASSERT_NE(row(position), nullptr) << position;
        EXPECT_TRUE(row(position)->isVisible()) << position;
    }
    EXPECT_EQ(label(0, "Label_name"), "孝廉");
    // The second row shows the boom against its limit, here POWER_boomUpLimit of 1000.
    EXPECT_EQ(label(1, "Label_detail123R"), "/1000");
    stage.render("PersonInfoPanel-details");
}

}  // namespace
}  // namespace entrytest
