// The buffs list: the nine standing rows with their default strengths, a
// running buff's strength, bar and time, the special rows on top while they
// run, the ruin row, and the bars of a zero duration or ruin total.
#include "modules/gain/panel/GainInfoPanel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "GainFixture.h"
#include "support/LogCapture.h"
#include "support/TestPaths.h"

namespace entrytest {
namespace {

using engine::Value;

struct GainPanelTest : GainFixture {};

TEST_F(GainPanelTest, WithoutBuffsTheNineStandingRowsShowTheirDefaults) {
    enter();
    openGain();
    EXPECT_EQ(list().getShownTypes(), (std::vector<int64_t>{11, 12, 13, 14, 15, 16, 17, 18, 19}));
    struct Row {
        int64_t type;
        const char* text;
    };
    for (const Row r : {Row{11, "增加己方部队的伤害20%"}, Row{12, "降低敌方部队的伤害20%"},
                        Row{13, "在世界地图行军速度提升100%"}, Row{14, "保护期不会被攻击和侦查"},
                        Row{15, "增加银币50%的基础产量"}, Row{19, "增加粮食50%的基础产量"}}) {
        SCOPED_TRACE(r.type);
        EXPECT_EQ(desc(r.type), r.text);
        EXPECT_FALSE(progressShown(r.type));
        // Standing rows offer the button even without a buff, unlike the special rows.
        EXPECT_TRUE(list().getEntry(r.type)->getChildByName("Button_upgrate")->isVisible());
    }
}

TEST_F(GainPanelTest, ARunningBuffShowsItsStrengthItsElapsedShareAndItsTimeLeft) {
    struct Case {
        int64_t powerId, value, time, remain;
        // The row's type in the list, not the type field of the buff record, which keeps its
        // default of 1 here.
        int64_t type;
        const char* text;
        double bar;
        const char* left;
    };
    // The bar is the elapsed share: (3600 - 900) / 3600 gives 75, and (200000 - 90060) / 200000
    // gives 54.97. A duration of 0 counts as full instead of being divided by. The damage row's
    // value is scaled down by 100, so 1550 reads 15.5%, while the resource rows show 30 as it is.
    // The time keeps its two largest units: 90060 seconds are 1d1h1m and read 1d1h.
    const Case cases[] = {
        {28, 2500, 3600, 900, 11, "增加己方部队的伤害25%", 75, "15m0s"},
        {28, 1550, 7200, 7200, 11, "增加己方部队的伤害15.5%", 0, "2h0m"},
        {69, 30, 200000, 90060, 15, "增加银币30%的基础产量", 54.97, "1d1h"},
        {70, 30, 0, 600, 16, "增加铁矿30%的基础产量", 100, "10m0s"},
    };
    enter();
    openGain();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.text);
        buff(buffRecord(3071, c.powerId, c.value, c.time, c.remain));
        list().update(1000);  // the once-a-second update, before a second has passed
        EXPECT_EQ(desc(c.type), c.text);
        EXPECT_TRUE(progressShown(c.type));
        EXPECT_NEAR(bar(c.type), c.bar, 0.1);
        EXPECT_EQ(timeLabel(c.type), c.left);
    }
    // Adds a special row above the running standing ones, so the rendered picture shows both
    // kinds.
    buff(buffRecord(3391, 309, 0, 7200, 5400, 2));
    step(0.5);
    stage.render("GainPanel-buffs");
}

TEST_F(GainPanelTest, ARowWithoutAChangeShowsTheValueItselfAndWarnsOnce) {
    // The damage row alone, its change left at 0.
    const auto overlay = temp.path() / "overlay";
    std::filesystem::create_directories(overlay / "excelConfig");
    std::ofstream(overlay / "excelConfig" / "BuffMessageConfig.json")
        << R"({"columns": ["ID", "type", "power", "value", "change", "icon", "info", "showtype", "sort"],
              "rows": [[1, 1, 11, "[28]", "[20]", 0, 10601, "增加己方部队的伤害%s", 1, 1]]})";
    // The overlay stands first so that its one-row table is found before the regular one, while
    // other files still come from the later folders. It is set before enter() so that the game
    // starts with it.
    files.setSearchPaths({overlay.string(), testsupport::binaryDir() + "/generated-res",
                          testsupport::sourceDir() + "/res"});
    enter();
    // The logger belongs to the running game, so this follows enter(); it precedes openGain() so
    // that no warning from the screen is lost.
    game->services().logger().setLevel("WARN");  // the test host keeps only errors otherwise
    testsupport::LogCapture log(engine::LogLevel::Warn);
    openGain();
    // With a change of 0 there is nothing to divide by, so 25 reads 25%. The second value repeats
    // the situation to show that the warning does not come again.
    for (int64_t value : {25, 30}) {
        buff(buffRecord(3071, 28, value, 3600, 900));
        step(1);
        EXPECT_EQ(desc(11), "增加己方部队的伤害" + std::to_string(value) + "%");
    }
    EXPECT_EQ(log.count("数值除数为0: change"), 1u);
}

TEST_F(GainPanelTest, SpecialRowsStandOnTopWhileTheyRunTheLatestFirst) {
    enter();
    openGain();
    // Three seconds remain, so this buff is still running for the checks below and is over after
    // the step of four.
    buff(buffRecord(3391, 309, 0, 100, 3, 2));
    EXPECT_EQ(list().getShownTypes().front(), 28);
    EXPECT_EQ(desc(28), "茅草屋基地外形生效中");
    EXPECT_FALSE(list().getEntry(28)->getChildByName("Button_upgrate")->isVisible());
    // The buff pushed second puts row 29 above row 28, and the nine standing rows keep their order
    // underneath. With 50 seconds left it outlives the first one.
    buff(buffRecord(3392, 310, 0, 100, 50, 3));
    EXPECT_EQ(list().getShownTypes(),
              (std::vector<int64_t>{29, 28, 11, 12, 13, 14, 15, 16, 17, 18, 19}));
    step(4);  // the first one ends
    EXPECT_EQ(list().getShownTypes(),
              (std::vector<int64_t>{29, 11, 12, 13, 14, 15, 16, 17, 18, 19}));
}

TEST_F(GainPanelTest, AStandingRowWhoseBuffEndsGoesBackToItsDefault) {
    enter();
    openGain();
    // Two seconds remain: after one second the progress still shows, and after four in all the
    // buff has ended.
    buff(buffRecord(3031, 70, 30, 240, 2));
    step(1);
    EXPECT_TRUE(progressShown(16));
    step(3);
    // The pushed 30% is gone and the default 50% is back.
    EXPECT_EQ(desc(16), "增加铁矿50%的基础产量");
    EXPECT_FALSE(progressShown(16));
    // The bar is emptied as well as hidden, so no old share is left in it.
    EXPECT_EQ(bar(16), 0);
    EXPECT_EQ(list().getShownTypes().size(), 9u);
}

TEST_F(GainPanelTest, TheRuinRowStandsOnTopWhileTheCityIsRuined) {
    // Prosperity 100 of a ceiling of 2000: below the threshold of 600.
    enter({{P::POWER_boom, 100}, {P::POWER_boomUpLimit, 2000}});
    openGain();
    // The ruin row needs no buff push; the two prosperity values from the login are enough to
    // bring it up.
    EXPECT_EQ(list().getShownTypes().front(), 37);
    EXPECT_EQ(desc(37), "废墟中，5种资源产量-100%");
    EXPECT_TRUE(progressShown(37));
    // One second lets the periodic update fill the bar and the time before they are read.
    step(1);
    EXPECT_GT(bar(37), 0);
    EXPECT_LE(bar(37), 100);
    EXPECT_NE(timeLabel(37), "");
}

}  // namespace
}  // namespace entrytest
