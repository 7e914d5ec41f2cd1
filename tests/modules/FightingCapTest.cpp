// The fighting-capacity screen over the city's real stores: the areas rated
// by their formulas (the level-17 ordnance divisor, the main force, the
// prosperity), a level of 0 before the role data rating nothing instead of
// dividing by it, the fight value and rank line, the rows with their advice
// and buttons, and the buttons checking the level then jumping.
#include "modules/fightingCap/FightingCapModule.h"

#include <gtest/gtest.h>

#include "CityScreenFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/const/PlayerPowerDefine.h"
#include "modules/fightingCap/FightingCapSnapshot.h"
#include "modules/fightingCap/panel/FightingCapMainPanel.h"
#include "modules/fightingCap/view/FightingCapView.h"

namespace entrytest {
namespace {

using engine::Value;
namespace P = game::PlayerPowerDefine;
using Panel = game::FightingCapMainPanel;

// Drives the real screen through the city fixture. The helpers read the open module's panel afresh
// on each call, so they are valid only once openScreen has run.
struct FightingCapTest : CityScreenFixture {
    // The attributes go in with the login, before the module opens, so the first drawing already
    // rates from them. An empty map leaves the level at 0.
    void openScreen(const std::map<int, int64_t>& attrs, std::vector<Value> buildings = {buildingRecord(1, 1, 5)}) {
        start();
        login(buildings, attrs);
        step(0.25);
        // The record is cloned because the test reads it after the callback has returned. The
        // lambda captures the fixture and appends in order of arrival.
        game->getMsgCenter().addEventListener(
            std::string(game::AppEvent::MODULE_EVENT), std::string(game::AppEvent::MODULE_OPEN_EVENT),
            engine::Callback::lambda([this](const Value& record) { opened.push_back(record.clone()); }));
        openModule("FightingCapModule");
        // Opening the screen may itself raise events and toasts, so both lists are emptied here.
        // Whatever a test finds in them later came from its own taps.
        opened.clear();
        toasts.clear();
    }
    Panel& panel() {
        auto* module = dynamic_cast<game::FightingCapModule*>(state()->getModule("FightingCapModule"));
        return *module->getFightingCapView()->getMainPanel();
    }
    std::string rowText(int64_t type, const char* path) {
        auto* text = framework::BasicPanel::child<engine::Text>(panel().getRow(type), path);
        return text ? text->getString() : "<none>";
    }
    // The advice line's segments joined.
    std::string advice(int64_t type) {
        // The segments sit at varying depths under con_tip, so the whole subtree is walked. A row
        // without con_tip gives an empty string.
        std::string joined;
        collect(framework::BasicPanel::child(panel().getRow(type), "con_tip"), joined);
        return joined;
    }
    static void collect(const engine::Node* node, std::string& out) {
        if (!node) return;
        for (const auto& c : node->getChildren()) {
            if (!c) continue;
            // A node's own text is added before its children's, so the joined line follows the
            // tree order from first to last.
            if (auto* text = dynamic_cast<const engine::Text*>(c.get())) out += text->getString();
            collect(c.get(), out);
        }
    }
    engine::Button* upgrade(int64_t type) {
        return framework::BasicPanel::child<engine::Button>(panel().getRow(type), "Button_upgrate");
    }
    // Expected advice is looked up in the same table by type, so a change of wording there does
    // not break the tests.
    std::string info(int64_t type, const char* column) {
        return services->configData().getInfoFindByOneKey("FightvalueConfig", "type", Value(type)).getText(column);
    }

    std::vector<Value> opened;
};

TEST_F(FightingCapTest, EachAreaRatesByItsFormulaCappedAtAHundred) {
    // Each case sets only the fields its formula reads. Main force, for example, is 1500 / (1000 *
    // 2) = 75%, and with no open position the divisor becomes 1, giving 250 / 1000 = 25%. Skills
    // at 30 / 20 would be 150% and stop at 100.
    struct Case {
        const char* what;
        int64_t type;
        std::function<void(game::FightingCapSnapshot&)> set;
        double percent;
    } cases[] = {
        {"command level 10 at level 20", 1, [](auto& s) { s.level = 20, s.commanderLv = 10; }, 50},
        {"skills past the level stop at 100", 2, [](auto& s) { s.level = 20, s.avgSkillLv = 30; }, 100},
        {"no heroes placed", 3, [](auto& s) { s.allQualitys = 0; }, 0},
        {"hero levels", 4, [](auto& s) { s.equipLvs = 30, s.allEquipLvs = 120; }, 25},
        {"level 17: no open slot divides as one", 5, [](auto& s) { s.level = 17, s.partsQualitys = 10; }, 50},
        {"two open slots", 6, [](auto& s) { s.level = 20, s.openPartsNum = 2, s.partsStrenLvs = 40; }, 25},
        {"remoulds", 7, [](auto& s) { s.openPartsNum = 2, s.partsRemLvs = 20; }, 25},
        {"sciences", 8, [](auto& s) { s.level = 20, s.avgScienceLv = 5; }, 25},
        {"main force", 9, [](auto& s) { s.maxSoldiers = 1000, s.openPos = 2, s.strongestSoldiers = 1500; }, 75},
        {"main force with no open position", 9, [](auto& s) { s.maxSoldiers = 1000, s.strongestSoldiers = 250; }, 25},
        {"full troops is never rated", 10, [](auto& s) { s.level = 20; }, 0},
        {"prosperity 3000", 11, [](auto& s) { s.booming = 3000; }, 50},
        {"prosperity past 6000", 11, [](auto& s) { s.booming = 9000; }, 100},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // A new snapshot for each case keeps one case's fields out of the next, and those not set
        // keep their defaults.
        game::FightingCapSnapshot s;
        c.set(s);
        EXPECT_DOUBLE_EQ(s.percent(c.type), c.percent);
    }
}

TEST_F(FightingCapTest, ALevelOfZeroBeforeTheRoleDataRatesNothing) {
    openScreen({});
    ASSERT_EQ(panel().getSnapshot().level, 0);
    for (int64_t type : {1, 2, 6, 8}) {
        SCOPED_TRACE(type);
        EXPECT_EQ(rowText(type, "Label_percent"), "0.0%");
        // An unguarded 0 / 0 would be NaN, which equals nothing, so this comparison would catch
        // it.
        EXPECT_DOUBLE_EQ(panel().getSnapshot().percent(type), 0);
    }
}

TEST_F(FightingCapTest, TheScreenShowsTheFightValueTheRankAndTheRows) {
    openScreen({{P::POWER_level, 20}, {P::POWER_commandLevel, 10}, {P::POWER_boom, 6000},
                {P::POWER_highestCapacity, 15000}});
    // The value is followed by its short form in thousands: 15000 / 1000 = 15.0K.
    EXPECT_EQ(panel().child<engine::Text>("topPanel/Label_fighting")->getString(), "15000(15.0K)");
    EXPECT_EQ(panel().child<engine::Text>("topPanel/Label_ranking")->getString(), word(Panel::NOT_RANKED_TEXT));
    std::size_t rows = 0;
    // Each comparison adds 0 or 1. Of the eleven types only the full-troops one has no row, hence
    // ten.
    for (int64_t type = 1; type <= 11; ++type) rows += panel().getRow(type) != nullptr;
    EXPECT_EQ(rows, 10u);
    EXPECT_EQ(panel().getRow(Panel::FULL_TROOPS_TYPE), nullptr);
    EXPECT_EQ(rowText(1, "Label_name"), "统率等级");
    // Command level 10 at level 20 is half, so the button stays bright. Prosperity 6000 of 6000 is
    // full, which switches the advice to info3 and dims the button.
    EXPECT_EQ(rowText(1, "Label_percent"), "50.0%");
    EXPECT_EQ(advice(1), info(1, "info1") + "0");
    EXPECT_TRUE(upgrade(1)->isBright());
    EXPECT_EQ(rowText(11, "Label_percent"), "100.0%");
    EXPECT_EQ(advice(11), info(11, "info3"));
    EXPECT_FALSE(upgrade(11)->isBright());
    EXPECT_EQ(rowText(8, "Label_percent"), "0.0%");
    EXPECT_EQ(advice(8), info(8, "info1")) << "no combat science to research";
    stage.render("FightingCapPanel");
}

TEST_F(FightingCapTest, AButtonChecksTheLevelThenJumpsToTheScreenThatRaisesTheArea) {
    // Level 17 is one short of the 18 the toast asks for, so the ordnance button must refuse while
    // the science button on the same screen still jumps.
    openScreen({{P::POWER_level, 17}}, {buildingRecord(1, 1, 5), buildingRecord(8, 12, 5)});
    EXPECT_EQ(panel().getSnapshot().openPartsNum, 0);
    tap(upgrade(5));
    step(0.25);
    EXPECT_EQ(toasts, std::vector<std::string>{"主公18级开启"});
    // The refusal has to come before the jump: a toast together with an opened module would be
    // wrong too.
    EXPECT_TRUE(opened.empty());
    tap(upgrade(8));
    step(0.25);
    // Asserted, not merely expected, because the next lines index the first record.
    ASSERT_EQ(opened.size(), 1u);
    EXPECT_EQ(opened[0]["moduleName"].asText(), "ScienceMuseumModule");
    EXPECT_EQ(opened[0]["extraMsg"]["panelName"].asText(), Panel::SCIENCE_UPGRADE_PANEL)
        << "no combat science can be researched further";
}

}  // namespace
}  // namespace entrytest
