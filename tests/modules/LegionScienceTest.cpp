// The legion science over the real stores and an in-process server: the
// window's techs by their place with their levels, bars and locks, the
// leader's level-up, the tips, and the contribution dialog on the science's
// own daily counts.
#include "modules/legionScienceTech/LegionScienceTechModule.h"

#include <gtest/gtest.h>

#include "LegionScreenFixture.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "modules/legionScienceTech/panel/LegionScienceTechPanel.h"
#include "modules/legionScienceTech/panel/ScienceTechUpgratePanel.h"
#include "modules/legionScienceTech/view/LegionScienceTechView.h"
#include "support/LogCapture.h"

namespace entrytest {
namespace {

using engine::Value;
namespace P = game::PlayerPowerDefine;

Value tech(int64_t id, int64_t level, int64_t experience) {
    return Value::map({{"subTechId", id}, {"subTechLv", level}, {"subTechExp", experience}});
}

// Builds the answer to both the query and a gift; for a gift the test adds techId. With the
// defaults 100 of 500 points are gathered, too few for a level-up, and the player's own share is
// fixed at 37.
Value scienceReply(int64_t level, std::initializer_list<Value> techs, Value resInfo = Value::list(),
                   int64_t need = 500, int64_t gathered = 100) {
    return Value::map({{"rs", 0},
                       {"techInfo", Value::map({{"techLv", level}, {"buildNeed", need}, {"allBuild", gathered},
                                                {"myContribute", 37}, {"subTech", Value::list(techs)}})},
                       {"resInfo", resInfo}});
}

// Reads the science window and its dialog through their widgets, looked up anew at each call
// because a reply may redraw the rows.
struct LegionScienceTest : LegionScreenFixture {
    // The attributes are handed over on entering the legion, so the stocks are there before the
    // window draws.
    void openScience(std::map<int, int64_t> attrs = {}) {
        enterLegion(1, attrs);
        openModule("LegionScienceTechModule");
    }
    game::LegionScienceTechView& view() {
        auto* module = dynamic_cast<game::LegionScienceTechModule*>(state()->getModule("LegionScienceTechModule"));
        return *module->getLegionScienceTechView();
    }
    game::LegionScienceTechPanel& panel() { return *view().getSciencePanel(); }
    game::ScienceTechUpgratePanel& dialog() { return *view().getUpgratePanel(); }
    std::string top(const std::string& name) { return text(panel().getChildByName("topPanel"), name); }
    bool topShown(const std::string& name) { return visible(panel().getChildByName("topPanel"), name); }
    // Leaves out hidden items, so that positions in the result match the entries on show.
    std::vector<engine::Widget*> rowsOf(engine::ListView* list) {
        std::vector<engine::Widget*> shown;
        for (const auto& item : list->getItems())
            if (item->isVisible()) shown.push_back(item.get());
        return shown;
    }
    // The row of a tech id, by the list's order of entries.
    engine::Widget* row(int64_t id) {
        // Pairs the n-th entry with the n-th visible row. With the order 1, 2, 3, 4, 5, 13, 6 the
        // row of tech 13 is the sixth. The loop stops at the shorter of the two lists, and an id
        // that is not found gives a null pointer.
        const Value entries = panel().getEntries();
        const auto rows = rowsOf(panel().child<engine::ListView>("ListView_1"));
        for (std::size_t i = 0; i < entries.size() && i < rows.size(); ++i)
            if (entries.at(i)["subTechId"].asInt() == id) return rows[i];
        return nullptr;
    }
    // A missing bar gives -1, which no real fill can be, so it is not mistaken for an empty bar.
    static double percent(engine::Node* from, const std::string& path) {
        auto* bar = framework::BasicPanel::child<engine::LoadingBar>(from, path);
        return bar ? bar->getPercent() : -1;
    }
    // A button counts as usable when it is both enabled and open to touches; a missing one counts
    // as not usable.
    static bool enabled(engine::Node* from, const std::string& path) {
        auto* widget = framework::BasicPanel::child(from, path);
        return widget && widget->isEnabled() && widget->isTouchEnabled();
    }
    void openDialog(int64_t id) {
        tap(row(id)->getChildByName("upBtn"));
        step(0.5);
    }
    std::vector<engine::Widget*> dialogRows() {
        return rowsOf(dialog().child<engine::ListView>("mainPanel/ListView_1"));
    }
};

TEST_F(LegionScienceTest, TheWindowListsEveryTechByItsPlaceWithItsLevelBarAndLock) {
    openScience();
    EXPECT_EQ(sent(220010), (std::vector<std::string>{R"({"opt":0})", R"({"opt":0})"}));
    // The reply names three techs, and not in their order on screen. The window must add the
    // remaining ones itself and sort them all by place: 13 belongs between 5 and 6.
    reply(220010, scienceReply(5, {tech(1, 3, 60), tech(13, 5, 10), tech(6, 0, 400)}));
    std::vector<int64_t> order;
    for (const Value& entry : panel().getEntries().items()) order.push_back(entry["subTechId"].asInt());
    EXPECT_EQ(order, (std::vector<int64_t>{1, 2, 3, 4, 5, 13, 6, 7, 8, 9, 10, 11, 12}));

    EXPECT_EQ(top("val1"), word(3200, {Value(5)}));
    EXPECT_EQ(top("val2"), "500");
    EXPECT_EQ(top("val3"), "100");
    EXPECT_EQ(top("val4"), "37");

    // In these cases bar -1 stands for a row without a bar, and an empty locked text for a tech
    // that is open. Tech 1 at level 3 needs 50 x 4 = 200, so 60 fills 30 percent. Tech 13 has
    // reached the building's level 5 and cannot be raised, while techs 7 and 12 wait for levels 6
    // and 12.
    struct Case {
        int64_t id;
        std::string value, locked, barText;
        double bar;
        bool up;
    };
    // Type 1 needs 50 x (level + 1); type 6 at level 0 needs 300, so 400 fills the bar.
    for (const Case& c : {Case{1, word(3200, {Value(3)}), "", "60/200", 30, true},
                          Case{13, word(3200, {Value(5)}), "", "10/3900", 1000.0 / 3900, false},
                          Case{6, word(3200, {Value(0)}), "", "400/300", 100, true},
                          Case{7, word(3201), word(3202, {Value(6)}), "", -1, false},
                          Case{12, word(3201), word(3202, {Value(12)}), "", -1, false}}) {
        // The row is checked for null before use, because the reads below need a real widget.
        engine::Widget* r = row(c.id);
        ASSERT_NE(r, nullptr) << c.id;
        EXPECT_EQ(text(r, "itemValue"), c.value) << c.id;
        EXPECT_EQ(visible(r, "itemLocked") ? text(r, "itemLocked") : "", c.locked) << c.id;
        EXPECT_EQ(visible(r, "barbg"), c.bar >= 0) << c.id;
        if (c.bar >= 0) {
            EXPECT_NEAR(percent(r, "barbg/progressbar"), c.bar, 0.01) << c.id;
            EXPECT_EQ(text(r, "barbg/progressbar/barValue"), c.barText) << c.id;
        }
        EXPECT_EQ(enabled(r, "upBtn"), c.up) << c.id;
    }
    step(1);
    stage.render("LegionScienceTechPanel");
}

// Tech 99 stands between two known ones on purpose. If states were paired with rows by position,
// skipping it would shift the level of tech 13.
TEST_F(LegionScienceTest, ATechTheTableLacksIsPassedOverAndTheTechsAfterItKeepTheirStates) {
    openScience();
    reply(220010, scienceReply(5, {tech(1, 2, 0), tech(99, 4, 0), tech(13, 4, 0)}));
    EXPECT_EQ(text(row(1), "itemValue"), word(3200, {Value(2)}));
    EXPECT_EQ(text(row(13), "itemValue"), word(3200, {Value(4)}));
}

// At level 30 the required experience is 0, so the share cannot be worked out by a division. The
// bar counts as full instead.
TEST_F(LegionScienceTest, ATopLevelTechNeedsNoExperienceAndShowsItsBarFullWithOneWarning) {
    openScience();
    game->services().logger().setLevel("WARN");  // the test host keeps only errors otherwise
    testsupport::LogCapture log(engine::LogLevel::Warn);
    reply(220010, scienceReply(30, {tech(1, 30, 0), tech(2, 30, 0)}));
    reply(220010, scienceReply(30, {tech(1, 30, 0), tech(2, 30, 0)}));
    EXPECT_DOUBLE_EQ(percent(row(1), "barbg/progressbar"), 100);
    EXPECT_DOUBLE_EQ(percent(row(2), "barbg/progressbar"), 100);
    EXPECT_EQ(text(row(1), "barbg/progressbar/barValue"), "0/0");
    // Two techs in two replies meet the zero four times, yet the warning is logged once, so a
    // redraw does not flood the log.
    EXPECT_EQ(log.count("数值除数为0: LegionLevelConfig.reqexp"), 1u);
}

// Two buttons share the job of showing the level-up: a live one when the points suffice and a grey
// one when they do not. For jobs other than 7 both stay hidden.
TEST_F(LegionScienceTest, OnlyTheLeaderSeesTheLevelUpGreyUntilThePointsSufficeAndAtTheTopLevel) {
    openScience();
    struct Case {
        int64_t job, level, need, gathered;
        bool up, grey;
    };
    // 500 of 500 is enough and 499 is not. At level 30 the need is 0, so comparing points alone
    // would light the button; the top level has to be checked on its own.
    for (const Case& c : {Case{7, 5, 500, 500, true, false}, Case{7, 5, 500, 499, false, true},
                          Case{7, 30, 0, 900, false, true}, Case{6, 5, 500, 900, false, false},
                          Case{5, 30, 0, 900, false, false}}) {
        mineJob(c.job);
        reply(220010, scienceReply(c.level, {}, Value::list(), c.need, c.gathered));
        EXPECT_EQ(topShown("upBtn"), c.up) << c.job << " at " << c.level;
        EXPECT_EQ(topShown("greyUpBtn"), c.grey) << c.job << " at " << c.level;
        EXPECT_EQ(top("val2"), c.level >= 30 ? word(3027) : std::to_string(c.need));
    }
    // The last case left the player with job 5, so the leader's job is set again before the
    // upgrade.
    mineJob(7);
    reply(220010, scienceReply(5, {}, Value::list(), 500, 600));
    forgetSent();
    panel().onUpgradeTouch();
    step(0.25);
    // The upgrade asks first. The request with opt 1 follows the confirmation, not the touch.
    EXPECT_EQ(boxText(), word(3211));
    tapBox("okBtn");
    EXPECT_EQ(sent(220010), std::vector<std::string>{R"({"opt":1})"});
}

// The hall and the science count the day's gifts separately. Prices in this dialog must follow the
// science's counts, and a gift here must leave the hall's untouched.
TEST_F(LegionScienceTest, TheDialogGivesOnTheSciencesOwnCountsAndRedrawsFromTheReply) {
    openScience({{201, 20000}, {202, 5}, {P::POWER_gold, 100}});
    // The hall has used up a day of gold; the science has not.
    legion().updateHallCurCount(Value::list({Value::map({{"resType", 200}, {"curCount", 31}})}));
    // Builds the daily counts for the three resources; iron stays at 1 because no gift of it
    // succeeds here.
    auto counts = [](int64_t gold, int64_t tael) {
        return Value::list({Value::map({{"resType", 200}, {"curCount", gold}}),
                            Value::map({{"resType", 201}, {"curCount", tael}}),
                            Value::map({{"resType", 202}, {"curCount", 1}})});
    };
    reply(220010, scienceReply(5, {tech(1, 3, 60)}, counts(1, 1)));
    openDialog(1);
    ASSERT_TRUE(dialog().isVisible());
    EXPECT_EQ(text(dialog().getChildByName("mainPanel"), "itemName"), "负重技术");
    EXPECT_NEAR(percent(dialog().getChildByName("mainPanel"), "barbg/ProgressBar"), 30, 0.01);
    std::vector<engine::Widget*> rows = dialogRows();
    // The rows are read by index below, so their number is settled first.
    ASSERT_EQ(rows.size(), 3u);
    EXPECT_EQ(text(rows[0], "needValue"), "5");  // the science's first gold of the day
    EXPECT_EQ(text(rows[1], "curValue"), "20.0K");
    EXPECT_EQ(text(rows[2], "contribute"), "+1");
    EXPECT_TRUE(visible(rows[2], "no"));
    EXPECT_EQ(legion().getHallCurCount().at(200).curCount, 31);

    forgetSent();
    toasts.clear();
    // Too little iron ends in a toast. No request goes out, as the next check on 220009 finds just
    // the gift of tael.
    tap(rows[2]->getChildByName("upBtn"));  // 5 iron of 10000
    step(0.25);
    EXPECT_EQ(toasts, std::vector<std::string>{word(3208)});
    tap(rows[1]->getChildByName("upBtn"));
    EXPECT_EQ(sent(220009), std::vector<std::string>{R"({"techId":1,"power":201})"});
    // The server's answer to the gift: experience up from 60 to 61 and the tael count from 1 to 2.
    // The dialog must redraw from these values.
    Value answer = scienceReply(5, {tech(1, 3, 61)}, counts(1, 2));
    answer.set("techId", 1);
    reply(220009, answer);
    EXPECT_EQ(toasts.back(), word(3216, {Value(1), Value("负重技术"), Value(1)}));
    EXPECT_EQ(text(dialog().getChildByName("mainPanel/barbg/ProgressBar"), "barValue"), "61/200");
    // The rows are fetched again after the reply. The second gift of tael moved the price on to
    // the next step.
    EXPECT_EQ(text(dialogRows()[1], "needValue"), "100K");
    EXPECT_EQ(legion().getSciCurCount().at(201).curCount, 2);
    EXPECT_EQ(legion().getHallCurCount().at(200).curCount, 31);
}

// A tech may not pass the level of its building. At level 4 under a building of level 5 the gift
// is open; the reply lifts the tech to 5 and closes it.
TEST_F(LegionScienceTest, ATechAtTheBuildingsLevelGivesNothingInTheDialog) {
    openScience({{201, 20000}});
    reply(220010, scienceReply(5, {tech(1, 4, 10)},
                               Value::list({Value::map({{"resType", 201}, {"curCount", 1}})})));
    openDialog(1);
    EXPECT_TRUE(enabled(dialogRows()[0], "upBtn"));
    Value answer = scienceReply(5, {tech(1, 5, 0)}, Value::list({Value::map({{"resType", 201}, {"curCount", 2}})}));
    answer.set("techId", 1);
    tap(dialogRows()[0]->getChildByName("upBtn"));
    // Gives the tap time to be handled before the answer arrives.
    step(0.25);
    reply(220009, answer);
    // The new level starts with 0 experience, so the bar falls back to empty and does not keep its
    // old fill.
    EXPECT_DOUBLE_EQ(percent(dialog().getChildByName("mainPanel"), "barbg/ProgressBar"), 0);
    for (engine::Widget* r : dialogRows()) EXPECT_FALSE(enabled(r, "upBtn"));
    // The row in the window behind the dialog must follow the same reply, or it would still offer
    // the upgrade.
    EXPECT_FALSE(enabled(row(1), "upBtn"));
}

}  // namespace
}  // namespace entrytest
