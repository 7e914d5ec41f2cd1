// The legion hall over the real stores and an in-process server: the top
// record with the leader's level-up, each kind's next contribution priced by
// the day's count, the contribution taps with their checks, and the record
// the legion store holds from the scene's entry request.
#include "modules/legionHall/LegionHallModule.h"

#include <gtest/gtest.h>

#include "LegionScreenFixture.h"
#include "engine/ui/ListView.h"
#include "modules/legionHall/panel/LegionHallPanel.h"
#include "modules/legionHall/view/LegionHallView.h"

namespace entrytest {
namespace {

using engine::Value;
namespace P = game::PlayerPowerDefine;

// Pairs of resource kind and count. The count is the number of the contribution that comes next
// and not of those already made, so a kind at 1 has its first one ahead.
Value counts(std::initializer_list<std::pair<int, int>> kinds) {
    Value list = Value::list();
    for (auto [kind, count] : kinds) list.push(Value::map({{"resType", kind}, {"curCount", count}}));
    return list;
}

// A good answer as the server sends it; hallReply(4, 250, 249) is a level 4 legion one point short
// of its next level. Without counts the resource list is empty.
Value hallReply(int64_t level, int64_t need, int64_t gathered, const Value& resInfo = counts({})) {
    return Value::map({{"rs", 0},
                       {"armyInfo", Value::map({{"armyName", "西凉铁骑"}, {"armyLv", level}, {"buildNeed", need},
                                                {"allBuild", gathered}})},
                       {"resInfo", resInfo}});
}

struct LegionHallTest : LegionScreenFixture {
    // The attributes go in with the login, before the window opens, so the first drawing already
    // compares prices with what the player holds.
    void openHall(std::map<int, int64_t> attrs = {}) {
        enterLegion(1, attrs);
        openModule("LegionHallModule");
    }
    game::LegionHallPanel& panel() {
        auto* module = dynamic_cast<game::LegionHallModule*>(state()->getModule("LegionHallModule"));
        return *module->getLegionHallView()->getLegionHallPanel();
    }
    std::string top(const std::string& name) { return text(panel().getChildByName("topPanel"), name); }
    bool topShown(const std::string& name) { return visible(panel().getChildByName("topPanel"), name); }
    std::vector<engine::Widget*> rows() {
        std::vector<engine::Widget*> shown;
        for (const auto& item : panel().child<engine::ListView>("ListView_1")->getItems())
            if (item->isVisible()) shown.push_back(item.get());
        return shown;
    }
    // Each row as "need have +build +contribution", with "grey" when used up.
    std::vector<std::string> rowTexts() {
        // The plus signs are part of the labels' own text; only the spaces and the "grey" are
        // added here.
        std::vector<std::string> texts;
        for (engine::Widget* row : rows())
            texts.push_back(text(row, "needValue") + " " + text(row, "curValue") + " " + text(row, "buildValue") +
                            " " + text(row, "contribute") + (visible(row, "greyUpBtn") ? " grey" : ""));
        return texts;
    }
    // The row counts from 0 among the rows shown, so its kind depends on the counts in the last
    // reply.
    void contribute(std::size_t row) {
        tap(rows().at(row)->getChildByName("upBtn"));
        step(0.25);
    }
};

TEST_F(LegionHallTest, OnlyTheLeaderSeesTheLevelUpGreyUntilThePointsSufficeAndAtTheTopLevel) {
    openHall();
    struct Case {
        int64_t job, level, need, gathered;
        bool up, grey;
        std::string needText;
    };
    // 250 of 250 is enough and 249 is not. At level 30 the need is 0 and 900 points would pass the
    // comparison, yet the button must stay grey, so the level has to be checked as well. Jobs 6
    // and 5 see neither button, whatever the points.
    for (const Case& c : {Case{7, 4, 250, 300, true, false, "250"}, Case{7, 4, 250, 250, true, false, "250"},
                          Case{7, 4, 250, 249, false, true, "250"}, Case{7, 30, 0, 900, false, true, word(3027)},
                          Case{6, 4, 250, 300, false, false, "250"}, Case{5, 4, 250, 10, false, false, "250"},
                          Case{5, 30, 0, 900, false, false, word(3027)}}) {
        // The job is set before the reply, so the drawing that the reply brings already uses it.
        mineJob(c.job);
        reply(220007, hallReply(c.level, c.need, c.gathered));
        const std::string label = "job " + std::to_string(c.job) + " level " + std::to_string(c.level) + " " +
                                  std::to_string(c.gathered) + "/" + std::to_string(c.need);
        EXPECT_EQ(topShown("upBtn"), c.up) << label;
        EXPECT_EQ(topShown("greyUpBtn"), c.grey) << label;
        EXPECT_EQ(top("val3"), c.needText) << label;
        EXPECT_EQ(top("val2"), word(3200, {Value(c.level)})) << label;
        EXPECT_EQ(top("val4"), std::to_string(c.gathered)) << label;
    }
    EXPECT_EQ(top("val1"), "西凉铁骑");

    // The last case left job 5 at level 30, so the leader and a sufficient count are put back
    // before the level-up.
    mineJob(7);
    reply(220007, hallReply(4, 250, 300));
    forgetSent();
    panel().onUpgradeTouch();
    step(0.25);
    EXPECT_EQ(boxText(), word(3212));
    tapBox("okBtn");
    // Nothing but the confirmed box sends the level-up. Its opt is 1, while the request made on
    // opening has opt 0.
    EXPECT_EQ(sent(220007), std::vector<std::string>{R"({"opt":1})"});
}

TEST_F(LegionHallTest, EachKindsNextContributionIsPricedByTheDaysCountAndGreysOnceUsedUp) {
    openHall({{P::POWER_gold, 15}, {201, 40000000}, {204, 9999}, {203, 123456}, {205, 0}});
    // Six kinds give five rows, since iron at 0 gets none. Tael at 7 is past its sixth and turns
    // grey, still showing the sixth one's price. Gold at 11 costs 15, which is exactly what the
    // player has.
    reply(220007, hallReply(4, 250, 10, counts({{200, 11}, {201, 7}, {202, 0}, {204, 1}, {203, 3}, {205, 6}})));
    // Gold, tael, (iron not yet counted), stones, wood, food.
    EXPECT_EQ(rowTexts(), (std::vector<std::string>{"15 15 +3 +3", "40.0M 40.0M +6 +6 grey", "10.0K 10.0K +1 +1",
                                                    "800K 123K +3 +3", "40.0M 0 +6 +6"}));
    EXPECT_TRUE(visible(rows()[0], "yes"));
    EXPECT_FALSE(visible(rows()[0], "no"));
    // With iron left out, row 2 is the stones. Both numbers read 10.0K, but the player holds 9999,
    // so the mark must come from the exact amounts and not from the shortened text.
    EXPECT_TRUE(visible(rows()[2], "no"));
    step(1);
    stage.render("LegionHallPanel");

    // Gold up to its thirtieth of the day; resources up to their sixth.
    reply(220007, hallReply(4, 250, 10, counts({{200, 30}, {201, 6}})));
    // 15 gold doesn't cover the price of 30, yet the row isn't grey: grey means that the day's
    // count is used up, not that the player is short.
    EXPECT_EQ(rowTexts().at(0), "30 15 +6 +6");
    EXPECT_EQ(rowTexts().at(1), "40.0M 40.0M +6 +6");
    reply(220007, hallReply(4, 250, 10, counts({{200, 31}})));
    EXPECT_EQ(rowTexts().at(0), "30 15 +6 +6 grey");
}

TEST_F(LegionHallTest, AResourceGoesAtOnceGoldAsksFirstAndAShortfallSendsNothing) {
    openHall({{P::POWER_gold, 6}, {201, 10000}, {202, 9999}});
    // Three counted kinds give three rows: gold at 0, tael at 1 and iron at 2.
    reply(220007, hallReply(4, 250, 10, counts({{200, 1}, {201, 1}, {202, 1}})));
    forgetSent();
    toasts.clear();

    contribute(1);  // the tael, exactly the cost
    EXPECT_EQ(sent(220008), std::vector<std::string>{R"({"power":201})"});
    contribute(2);  // the iron, one short
    EXPECT_EQ(toasts, std::vector<std::string>{word(3208)});
    // Still the tael's request alone; the iron ended in a toast.
    EXPECT_EQ(sent(220008).size(), 1u);

    contribute(0);  // gold: 5 of 6
    EXPECT_EQ(boxText(), word(3213, {Value(5)}));
    tapBox("okBtn");
    step(0.25);
    EXPECT_EQ(sent(220008), (std::vector<std::string>{R"({"power":201})", R"({"power":200})"}));
    // The answer to a contribution carries the whole hall record again, so it moves gold on to its
    // second contribution as well as bringing the toast.
    reply(220008, hallReply(4, 250, 11, counts({{200, 2}, {201, 1}, {202, 1}})));
    EXPECT_EQ(toasts.back(), word(3217, {Value(1), Value(1)}));

    // Too little gold opens the recharge prompt without asking.
    attrs({{P::POWER_gold, 4}});
    reply(220007, hallReply(4, 250, 11, counts({{200, 2}})));
    contribute(0);
    // The shortfall is found before the question is put, so no confirm box appears and the two
    // earlier requests remain the only ones.
    EXPECT_EQ(boxText(), "");
    EXPECT_EQ(prompts(), 1);
    EXPECT_EQ(sent(220008).size(), 2u);
}

TEST_F(LegionHallTest, TheRecordHeldFromTheScenesEntryIsDrawnAtOnceAndThenAskedAgain) {
    enterLegion();
    // This reply comes while the window is closed, so only the store can keep it.
    reply(220007, hallReply(6, 1050, 77));
    forgetSent();
    openModule("LegionHallModule");
    EXPECT_EQ(top("val4"), "77");
    // The held record is used once: drawing it empties the store's copy, and the request below
    // fetches a newer one.
    EXPECT_TRUE(legion().getInitHallData().isNull());
    EXPECT_EQ(sent(220007), std::vector<std::string>{R"({"opt":0})"});
    // A refused reply leaves the window as it was.
    reply(220007, Value::map({{"rs", -2}, {"armyInfo", Value::map({{"allBuild", 5}})}}));
    // The refused reply carries 5 points on purpose, so a window that drew it without looking at
    // rs would show 5 here.
    EXPECT_EQ(top("val4"), "77");
}

}  // namespace
}  // namespace entrytest
