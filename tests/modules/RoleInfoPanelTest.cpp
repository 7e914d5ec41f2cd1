// The role bar's drawing: the energy and experience bars, the abbreviated and
// plain numbers, the resource stores, the name after the level, and the
// sunshine's turn with the city map.
#include "modules/roleInfo/panel/RoleInfoPanel.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

#include "RoleInfoFixture.h"
#include "framework/utils/Printf.h"
#include "game/const/GlobalConfig.h"
#include "support/LogCapture.h"
#include "support/TestPaths.h"

namespace entrytest {
namespace {

// Brings up the role bar, feeds it attribute values or events, and compares what its widgets then
// show: bar percentages, label texts, positions, rotation and running actions. A test calls
// start() before anything else, sends through attrs() or send(), and reads the result by widget
// path with bar(), label() and node(). The widgets keep their state from one step to the next, so
// several loops depend on the value an earlier step left in a bar. Where time matters, the test
// steps the director by sixtieths of a second.
struct RoleInfoPanelTest : RoleInfoFixture {};

TEST_F(RoleInfoPanelTest, EnergyFillsAtTwentyAndExperienceFollowsTheLevelRow) {
    start();
    struct Case {
        int64_t energy, level, exp;
        double energyBar, expBar;
    };
    // Level 80 needs no more experience; level 5's row needs 600.
    const int64_t need79 =
        game->services().configData().getConfigById("CommanderConfig", 79).getInt("exp");
    // Guards the division in the level 79 case below, which a zero requirement would turn into
    // 0/0.
    ASSERT_GT(need79, 0);
    // Energy is a percentage of twenty and stops at 100: 10 gives 50, while 20 and 25 both give
    // 100. For level 79 the halved requirement may lose a remainder, so the expected percentage is
    // computed from the halved number instead of being written as 50.
    for (const Case& c :
         {Case{25, 80, 5000, 100, 0}, Case{20, 5, 300, 100, 50},
          Case{10, 79, need79 / 2, 50, (need79 / 2) * 100.0 / need79}, Case{0, 1, 0, 0, 0}}) {
        SCOPED_TRACE(c.level);
        attrs({{P::POWER_energy, c.energy}, {P::POWER_level, c.level}, {P::POWER_exp, c.exp}});
        EXPECT_DOUBLE_EQ(bar("energyBar"), c.energyBar);
        EXPECT_DOUBLE_EQ(bar("expBarBg/expBar"), c.expBar);
    }
}

TEST_F(RoleInfoPanelTest, ALevelOutsideTheTableLeavesTheExperienceBarAsItWas) {
    start();
    // Half of level 5's requirement sets the bar to 50, a value that neither a reset to zero nor
    // the 10 experience sent next would produce. An untouched bar can therefore be told from a
    // redrawn one.
    attrs({{P::POWER_level, 5}, {P::POWER_exp, 300}});
    ASSERT_DOUBLE_EQ(bar("expBarBg/expBar"), 50);
    // The same number doubles as the VIP level, which shows that the drawing goes on past the bad
    // level: 0 is shown as it is, and 81 is cut to 12.
    for (int64_t level : {0, 81}) {
        attrs({{P::POWER_level, level}, {P::POWER_exp, 10}, {P::POWER_vipLevel, level}});
        EXPECT_DOUBLE_EQ(bar("expBarBg/expBar"), 50) << level;
        EXPECT_EQ(label("vipBtn/vipTxt"), level == 0 ? "0" : "12") << "the rest still drawn";
    }
}

TEST_F(RoleInfoPanelTest, AbsurdAttributesAreShownInsideTheirBoxes) {
    // 2 to the power 62 still fits a signed 64-bit integer, so the value reaches the panel as a
    // valid, very large number.
    constexpr int64_t HUGE_VALUE = int64_t{1} << 62;
    struct Case {
        int64_t sent;
        int64_t level, vip, gold;
    };
    start();
    // Values are pulled to the nearer end of each range: -5 becomes level 1, VIP 0 and gold 0, and
    // the huge value becomes level 80, VIP 12 and gold 999999999.
    for (const Case& c : {Case{-5, 1, 0, 0}, Case{HUGE_VALUE, 80, 12, 999999999}}) {
        SCOPED_TRACE(c.sent);
        // A fresh capture per case keeps the errors logged for -5 from satisfying the checks for
        // the huge value.
        testsupport::LogCapture log;
        attrs({{P::POWER_level, c.sent}, {P::POWER_vipLevel, c.sent}, {P::POWER_gold, c.sent}});
        EXPECT_EQ(label("playerLevel"),
                  *framework::formatPrintf(panel().getTextWord(game::RoleInfoPanel::LEVEL_TEXT),
                                           {engine::Value(c.level)}));
        EXPECT_EQ(label("vipBtn/vipTxt"), std::to_string(c.vip));
        EXPECT_EQ(label("monryBtn/heavey"), std::to_string(c.gold));
        for (const char* what : {"level ", "VIP level ", "gold "})
            EXPECT_TRUE(log.contains(engine::LogLevel::Error, what)) << what;
    }
}

TEST_F(RoleInfoPanelTest, TheFightingCapacityIsShownInsideItsBox) {
    constexpr int64_t LARGEST = game::RoleInfoPanel::MAX_SHOWN_CAPACITY;
    struct Case {
        int64_t sent;
        const char* shown;
        bool logged;
    };
    start();
    // Both ends of the range are legal: 0 and the largest shown capacity are drawn without a
    // message. The largest capacity and the huge value both read 999G, so only the log count tells
    // the legal value from the cut one.
    for (const Case& c : {Case{-1, "0", true}, Case{0, "0", false}, Case{LARGEST, "999G", false},
                          Case{int64_t{1} << 62, "999G", true}}) {
        SCOPED_TRACE(c.sent);
        testsupport::LogCapture log;
        attrs({{P::POWER_highestCapacity, c.sent}});
        EXPECT_EQ(label("fightBtn/fightTxt"), c.shown);
        EXPECT_EQ(log.count("fighting capacity "), c.logged ? 1u : 0u);
    }
}

TEST_F(RoleInfoPanelTest, ALevelRowWithoutExperienceShowsAnEmptyBar) {
    // A table whose level 2 needs nothing, and which lacks level 3.
    const auto overlay = temp.path() / "overlay";
    std::filesystem::create_directories(overlay / "excelConfig");
    // Level 1 needs 80, so 40 experience half fills its bar. The stream is a temporary that closes
    // at the end of this statement, so the file is complete before the panel starts.
    std::ofstream(overlay / "excelConfig" / "CommanderConfig.json")
        << R"({"columns": ["ID", "leve", "exp", "command"],
              "rows": [[1, 1, 1, 80, 5], [2, 2, 2, 0, 6]]})";
    // The overlay stands first, so its CommanderConfig is found ahead of the generated one, while
    // other files still come from the later folders.
    files.setSearchPaths({overlay.string(), testsupport::binaryDir() + "/generated-res",
                          testsupport::sourceDir() + "/res"});
    start();
    for (int64_t level : {1, 2, 3}) {
        // Going back to level 1 puts the bar at 50 before each level is tried. The 0 expected for
        // levels 2 and 3 then comes from their own drawing and not from the round before.
        attrs({{P::POWER_level, 1}, {P::POWER_exp, 40}});
        ASSERT_DOUBLE_EQ(bar("expBarBg/expBar"), 50);
        attrs({{P::POWER_level, level}, {P::POWER_exp, 40}});
        EXPECT_DOUBLE_EQ(bar("expBarBg/expBar"), level == 1 ? 50 : 0) << level;
    }
}

TEST_F(RoleInfoPanelTest, GoldIsWholeWhileCapacityAndResourcesAreAbbreviated) {
    start();
    attrs({{P::POWER_gold, 456789},
           {P::POWER_highestCapacity, 456789},
           {P::POWER_vipLevel, 3},
           {P::POWER_tael, 1500},
           {P::POWER_tael_Capacity, 3000},
           {P::POWER_iron, 25400},
           {P::POWER_iron_Capacity, 25400},
           {P::POWER_stones, 999},
           {P::POWER_stones_Capacity, 0},
           {P::POWER_wood, 0},
           {P::POWER_wood_Capacity, 0},
           {P::POWER_food, 0},
           {P::POWER_food_Capacity, 100}});
    EXPECT_EQ(label("monryBtn/heavey"), "456789");
    EXPECT_EQ(label("monryBtn/Label_23"),
              panel().getTextWord(game::RoleInfoPanel::GOLD_LABEL_TEXT));
    // The same 456789 was sent as gold and as capacity, so the two labels differ purely by their
    // formatting: whole for gold, rounded to 457K here.
    EXPECT_EQ(label("fightBtn/fightTxt"), "457K");
    EXPECT_EQ(label("vipBtn/vipTxt"), "3");
    // The fill is the stored amount as a percentage of its capacity: 1500 of 3000 is 50. A
    // capacity of zero counts as full, even for the empty wood store, whereas 0 food of 100 is
    // empty. Abbreviated numbers keep three digits, as in 1.50K and 25.4K, and 999 stays plain.
    struct Slot {
        const char* number;
        double fill;
    };
    // Slots in the order tael, iron, stones, wood, food.
    const Slot slots[] = {{"1.50K", 50}, {"25.4K", 100}, {"999", 100}, {"0", 100}, {"0", 0}};
    for (int i = 0; i < game::RoleInfoPanel::RESOURCE_SLOTS; ++i) {
        // The slot widgets are numbered from 1, the array from 0.
        const std::string slot = "resPanel/res" + std::to_string(i + 1);
        SCOPED_TRACE(slot);
        EXPECT_EQ(label(slot + "/number"), slots[i].number);
        EXPECT_DOUBLE_EQ(bar(slot + "/barBG/bar"), slots[i].fill);
    }
    for (int i = 0; i < 3; ++i) stage.director.stepFrame(1.0 / 60);
    stage.render("RoleInfoPanel");
}

TEST_F(RoleInfoPanelTest, TheGoldButtonCarriesOneLoopingEffectAcrossReopenings) {
    start();
    // Searches the button's direct children anew on each call, so no effect pointer is kept across
    // the closing and reopening.
    auto effects = [this] {
        std::vector<engine::TimelineEffect*> found;
        for (const auto& child : node("monryBtn")->getChildren())
            if (auto* effect = dynamic_cast<engine::TimelineEffect*>(child.get()))
                found.push_back(effect);
        return found;
    };
    // Closing and reopening shows the panel a second time; an effect added per show would then be
    // counted twice.
    send(game::AppEvent::MODULE_EVENT, game::AppEvent::MODULE_CLOSE_EVENT,
         engine::Value::map({{"moduleName", "RoleInfoModule"}}));
    open("RoleInfoModule");
    for (int i = 0; i < 5 * 60; ++i) stage.director.stepFrame(1.0 / 60);  // past several loops
    // The check has to stop the test on failure, because the next line indexes the first element.
    ASSERT_EQ(effects().size(), 1u);
    EXPECT_EQ(effects()[0]->getPosition(), game::RoleInfoPanel::GOLD_EFFECT_POSITION);
}

TEST_F(RoleInfoPanelTest, TheNameStartsWhereTheLevelEndsHoweverLong) {
    start("司马懿之后人诸葛亮之友");
    // One digit and two digits give level texts of different widths, so the name has to move with
    // the level's measured width.
    for (int64_t level : {1, 80}) {
        attrs({{P::POWER_level, level}});
        auto* levelLabel = dynamic_cast<engine::Text*>(node("playerLevel"));
        ASSERT_NE(levelLabel, nullptr);
        EXPECT_EQ(levelLabel->getString(), "Lv." + std::to_string(level));
        // The gap between level and name is the leading space inside the name's own text, which is
        // why the position below needs no extra margin.
        EXPECT_EQ(label("playerName"), " 司马懿之后人诸葛亮之友");
        EXPECT_DOUBLE_EQ(node("playerName")->getPositionX(),
                         levelLabel->getPositionX() + levelLabel->getMeasuredSize().width);
    }
}

TEST_F(RoleInfoPanelTest, TheCityMapTurnsTheSunshineAgainstItsScroll) {
    start();
    // The rotation is the scroll divided by 600 with its sign turned: x of -600 gives 1 degree and
    // 1200 gives -2.
    for (const auto& [x, degrees] : {std::pair{-600.0, 1.0}, {0.0, 0.0}, {1200.0, -2.0}}) {
        send(game::AppEvent::SCENE_EVENT, game::AppEvent::SCENEMAP_MOVE_UPDATE,
             engine::Value::map({{"x", x}, {"y", 0.0}}));
        EXPECT_DOUBLE_EQ(node("sunshineImg")->getRotation(), degrees) << x;
    }
}

TEST_F(RoleInfoPanelTest, AnUnnamedRoleGetsNoSunshineUntilTheTutorialRewardSucceeds) {
    start("");
    engine::Node* sunshine = node("sunshineImg");
    ASSERT_NE(sunshine, nullptr);
    EXPECT_FALSE(sunshine->isVisible()) << "shipped hidden";
    EXPECT_EQ(sunshine->getAnchorPoint(), game::GlobalConfig::ancPoint);
    // Delivers the reply through the message centre, then runs 200 ms of frames so that a delayed
    // start has already happened when the caller looks.
    auto reply = [this](int64_t rs) {
        game->getMsgCenter().sendNotification(engine::Value(int64_t{2}),
                                              engine::Value(int64_t{20301}),
                                              engine::Value::map({{"rs", rs}}));
        for (int i = 0; i < 12; ++i) stage.director.stepFrame(1.0 / 60);  // past the 90 ms
    };
    reply(0);
    EXPECT_EQ(sunshine->getNumberOfRunningActions(), 0u) << "still no name";
    // Names the role directly, without a reply of its own. The refused reply that follows then
    // shows that having a name is not enough to start the sunshine.
    role().initSyncData(engine::Value::map(
        {{"actorInfo",
          engine::Value::map({{"name", "赵云"}, {"attrInfos", engine::Value::list()}})}}));
    reply(-1);
    EXPECT_EQ(sunshine->getNumberOfRunningActions(), 0u) << "a refused reply";
    reply(0);
    EXPECT_EQ(sunshine->getNumberOfRunningActions(), 1u);
    // Five seconds in: the fade has reached its low point, the scale has barely grown.
    for (int i = 0; i < 5 * 60; ++i) stage.director.stepFrame(1.0 / 60);
    // The animation has already run for part of the reply's own 200 ms as well, so opacity and
    // scale are compared with a small margin.
    EXPECT_NEAR(sunshine->getOpacity(), game::GlobalConfig::sunshine2Fade0, 2);
    EXPECT_NEAR(sunshine->getScale(), 1.02, 0.005);
    reply(0);
    EXPECT_EQ(sunshine->getNumberOfRunningActions(), 1u) << "restarted, not doubled";
}

TEST_F(RoleInfoPanelTest, ANamedRoleStartsTheSunshineAtTheFirstShow) {
    start();
    // No tutorial reply is sent here: with a name present from the start, 200 ms of frames are
    // enough for the action to run.
    for (int i = 0; i < 12; ++i) stage.director.stepFrame(1.0 / 60);
    EXPECT_EQ(node("sunshineImg")->getNumberOfRunningActions(), 1u);
    EXPECT_FALSE(node("sunshinePanel")->isVisible());
}

}  // namespace
}  // namespace entrytest
