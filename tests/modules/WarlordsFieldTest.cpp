// The legion melee battlefield over the real stores: a duel's row with its
// result and the player's own mark, the eliminated and winner lines, the
// personal tab without the winner's rows and its pop-up of the player's
// duels, the whole server's progress with a countdown anchored once, and
// pushes redrawing the tab on show.
#include "modules/warlordsField/WarlordsFieldModule.h"

#include <gtest/gtest.h>

#include "ShopFixture.h"
#include "engine/ui/TextAtlas.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "game/proxy/BattleActivityProxy.h"
#include "modules/warlordsField/panel/WarlordsFieldListPanels.h"
#include "modules/warlordsField/panel/WarlordsFieldPanel.h"
#include "modules/warlordsField/panel/WarlordsFieldPerFightPanel.h"
#include "modules/warlordsField/view/WarlordsFieldView.h"

namespace entrytest {
namespace {

using engine::Value;

// One side of a duel; percent is the number shown in brackets beside the name.
Value team(const char* legion, const char* player, int64_t percent) {
    return Value::map({{"legionName", legion}, {"playerName", player}, {"percent", percent}});
}

// A report of type 1, a plain duel. wins speaks for the attacker: 0 is a defeat, 1 a win, and 3
// shows as a streak. The sides always stand at 80 and 0 percent.
Value duel(const char* attacker, const char* defender, int64_t wins, int64_t battleId = 1) {
    return Value::map({{"type", 1},
                       {"fightInfo", Value::map({{"attackTeam", team("西凉铁骑", attacker, 80)},
                                                 {"defendTeam", team("虎豹骑", defender, 0)},
                                                 {"time", 1767225600}, {"wins", wins}, {"battleId", battleId}})}});
}

// A report of type 3, which carries a duel, an eliminated player and the winning legion at once.
// It draws as three rows in the whole server's tab and as two in the personal tab.
Value won() {
    return Value::map({{"type", 3},
                       {"fightInfo", Value::map({{"attackTeam", team("西凉铁骑", "马超", 50)},
                                                 {"defendTeam", team("虎豹骑", "曹仁", 0)},
                                                 {"time", 1767225600}, {"wins", 4}, {"battleId", 9}})},
                       {"eliminateInfo", Value::map({{"legionName", "虎豹骑"}, {"playerName", "马超"}, {"rank", 2},
                                                     {"time", 1767225600}})},
                       {"winnerLegionInfo", Value::map({{"legionName", "西凉铁骑"}, {"time", 1767225600}})}});
}

// Opens the battlefield with given reports and reads its rows as the player would see them.
struct WarlordsFieldTest : ShopFixture {
    void openField(const Value& reports, const Value& progress) {
        start();
        login({buildingRecord(1, 1, 5)});
        step(0.5);
        // The same reports go to all three tabs, so a difference between tabs comes from how each
        // one draws them. The screen is not opened by hand: this answer brings it up.
        gameServer.push(33, 330005,
                        Value::map({{"rs", 0}, {"allReportInfos", reports}, {"legionReportInfos", reports},
                                    {"personalReportInfos", reports}, {"combatProgress", progress}}));
        step(1);
    }
    // Requires that openField has run, since the module is used without a check.
    game::WarlordsFieldView& view() {
        return *dynamic_cast<game::WarlordsFieldModule*>(state()->getModule("WarlordsFieldModule"))
                    ->getWarlordsFieldView();
    }
    game::WarlordsFieldAllPanel& all() { return *view().getWarlordsFieldAllPanel(); }
    void selectTab(const char* name) {
        // Goes through the tab control and not straight to the panel, so that the hiding and
        // showing of a real tab change takes place.
        view().getWarlordsFieldPanel()->getTabs()->setTabSelectByName(name);
        step(0.5);
    }
    engine::Widget* row(game::WarlordsFieldListPanel& tab, std::size_t i) {
        // The index counts the list's items from the top, hidden ones included.
        return dynamic_cast<engine::ListView*>(tab.getFightInfos()->getChildByName("PanelTop/ListView"))->getItem(i);
    }
    std::size_t rows(game::WarlordsFieldListPanel& tab) {
        auto* list = dynamic_cast<engine::ListView*>(tab.getFightInfos()->getChildByName("PanelTop/ListView"));
        std::size_t n = 0;
        // Only visible items count, because the list may hold items that are not on show.
        for (std::size_t i = 0; i < list->getItems().size(); ++i) n += list->getItem(i)->isVisible();
        return n;
    }
    static bool shown(engine::Widget* from, const char* path) {
        engine::Widget* w = framework::BasicPanel::child(from, path);
        // A path that leads nowhere reads as not shown, so an expected false does not prove that
        // the widget exists.
        return w && w->isVisible();
    }
    static std::string text(engine::Widget* from, const char* path) {
        auto* t = framework::BasicPanel::child<engine::Text>(from, path);
        return t ? t->getString() : "<none>";
    }
    // Progress in the waiting state, where the round label shows seconds left instead of a round.
    static Value waiting(int64_t seconds) {
        return Value::map({{"showState", 2}, {"totalRound", 0}, {"allRound", 5}, {"roundTime", seconds}});
    }
};

TEST_F(WarlordsFieldTest, ADuelShowsItsResultAndThePlayersOwnSide) {
    struct Case {
        const char* what;
        Value row;
        bool lose, win, streak, selfLeft, selfRight;
    };
    // Exactly one of the three result images shows per row. The result is told from the attacker's
    // side: in the last case the player defends, so the mark is on the right while the streak
    // belongs to the opponent.
    const Case cases[] = {
        {"a loss of another player", duel("马超", "曹仁", 0), true, false, false, false, false},
        {"the player's win", duel("赵云", "曹仁", 1), false, true, false, true, false},
        {"a streak of three against the player", duel("马超", "赵云", 3), false, false, true, false, true},
    };
    Value reports = Value::list();
    // The rows keep the order of the answer, so case i is found again at row i.
    for (const Case& c : cases) reports.push(c.row);
    openField(reports, Value::map({{"showState", 1}, {"totalRound", 3}, {"allRound", 9}}));
    // Nothing below makes sense on a hidden tab, so the test stops here if it did not open.
    ASSERT_TRUE(all().isVisible()) << "the answer opens the whole server's tab";
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        engine::Widget* r = row(all(), i);
        EXPECT_EQ(shown(r, "Panel_1/loseImg"), c.lose);
        EXPECT_EQ(shown(r, "Panel_1/winImg"), c.win);
        EXPECT_EQ(shown(r, "Panel_1/streakImg"), c.streak);
        EXPECT_EQ(shown(r, "Panel_1/selfLeft"), c.selfLeft);
        EXPECT_EQ(shown(r, "Panel_1/selfRight"), c.selfRight);
        EXPECT_EQ(text(r, "Panel_1/attackRate"), "(80%)");
    }
    auto* streak = dynamic_cast<engine::TextAtlas*>(framework::BasicPanel::child(row(all(), 2), "Panel_1/streakImg/streakNum"));
    // The number beside the streak image is the duel's wins.
    EXPECT_EQ(streak->getString(), "3");
    // In state 1 the same label shows the round reached and the number of rounds, here 3 of 9.
    EXPECT_EQ(dynamic_cast<engine::Text*>(all().child("PanelDown/roundCount"))->getString(), "3/9");
    stage.render("WarlordsFieldPanel");
}

TEST_F(WarlordsFieldTest, ThePersonalTabLeavesOutTheWinnerAndItsPopUpKeepsTheDuels) {
    // Four rows are expected from two reports: three from the first and one from the second. The
    // second duel gets battle id 7 to tell it from the 9 inside the first.
    openField(Value::list({won(), duel("赵云", "曹仁", 1, 7)}), Value::map());
    EXPECT_EQ(rows(all()), 4u) << "winner, eliminated and duel rows, then the duel";
    selectTab(game::WarlordsFieldPerPanel::NAME);
    game::WarlordsFieldPerPanel& personal = *view().getWarlordsFieldPerPanel();
    EXPECT_EQ(rows(personal), 3u) << "no winner's row";
    tap(personal.child("PanelDown/signBtn"));
    step(0.5);
    game::WarlordsFieldPerFightPanel& fights = *view().getWarlordsFieldPerFightPanel();
    ASSERT_TRUE(fights.isVisible());
    // Both reports contain a duel, so the pop-up counts 2 although the tab behind it has three
    // rows.
    EXPECT_EQ(dynamic_cast<engine::Text*>(fights.child("countLab"))->getString(), "2");
    // Forgets the requests made so far, so that only the one caused by the button is compared.
    forgetSent();
    auto* list = fights.child<engine::ListView>("ListView");
    // Item 1 is the second duel, so its button must ask for battle 7 and not for 9.
    tap(framework::BasicPanel::child(list->getItem(1), "goBtn"));
    step(0.5);
    EXPECT_EQ(sent(330009), std::vector<std::string>{R"({"battleId":7})"});
}

// The remaining time is worked out from a stored starting moment, so neither a push nor a hidden
// tab may move it.
TEST_F(WarlordsFieldTest, TheCountdownKeepsItsFirstAnchorAcrossHideAndShow) {
    openField(Value::list(), waiting(10));
    // Looks the label up at every call, so it reads what is on show at that moment.
    auto count = [this] { return dynamic_cast<engine::Text*>(all().child("PanelDown/roundCount"))->getString(); };
    EXPECT_EQ(count(), "10");
    step(3);
    // Says 10 seconds again, as the first answer did. If it restarted the count, the label would
    // be near 10 and not at most 7.
    gameServer.push(33, 330101, Value::map({{"combatProgress", waiting(10)}}));
    step(0.5);
    const int afterPush = std::stoi(count());
    EXPECT_LE(afterPush, 7) << "a waiting push does not restart the countdown";
    selectTab(game::WarlordsFieldLegionPanel::NAME);
    // These two seconds pass while the tab is hidden, and they must be missing from the count when
    // it comes back.
    step(2);
    selectTab(game::WarlordsFieldAllPanel::NAME);
    EXPECT_LE(std::stoi(count()), afterPush - 2) << "counted from the first anchor";
    // The steps since the first reading now add up to more than ten seconds, so the countdown has
    // run out. The next showing finds no running one and begins again from the stored 10.
    step(6);
    selectTab(game::WarlordsFieldLegionPanel::NAME);
    selectTab(game::WarlordsFieldAllPanel::NAME);
    EXPECT_EQ(count(), "10") << "after the end a new countdown starts";
}

TEST_F(WarlordsFieldTest, APushRedrawsOnlyTheTabOnShow) {
    openField(Value::list({duel("马超", "曹仁", 1)}), Value::map());
    selectTab(game::WarlordsFieldLegionPanel::NAME);
    game::WarlordsFieldLegionPanel& legion = *view().getWarlordsFieldLegionPanel();
    EXPECT_EQ(rows(legion), 1u);
    // A push brings a single report, not a list. The hidden tab gains this one as well: both tabs
    // end at two rows.
    gameServer.push(33, 330006, Value::map({{"type", 2}, {"reportInfos", duel("关羽", "曹仁", 2)}}));
    step(0.5);
    EXPECT_EQ(rows(legion), 2u);
    // A pushed report goes before the older ones, so row 0 is the new one.
    EXPECT_EQ(text(row(legion, 0), "Panel_1/attackName"), "关羽") << "the new report on top";
    selectTab(game::WarlordsFieldAllPanel::NAME);
    EXPECT_EQ(rows(all()), 2u) << "the other tab is drawn fresh when shown";
}

}  // namespace
}  // namespace entrytest
