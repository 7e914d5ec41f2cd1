// The marches tab: each kind of task team's row (bar, text, buttons), the
// speed-up price of the moment and what it sends, the call-back questions,
// the not-enough-gold prompt, and the detail a row opens.
#include "modules/team/panel/TeamWorkPanel.h"

#include <gtest/gtest.h>

#include "TeamScreenFixture.h"
#include "component/shop/GoldCheck.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "game/const/PlayerPowerDefine.h"
#include "support/NodeBounds.h"

namespace entrytest {
namespace {

using engine::Value;
namespace P = game::PlayerPowerDefine;

// Tests call openWith first: it sets tab, which the row helpers read. Positions count from 0 in
// the order the teams were handed in.
struct TeamWorkPanelTest : TeamScreenFixture {
    // The default 1000 gold covers each price asked in these tests, so a case about gold passes
    // its own amount. For three teams the loop runs four times. Each pass hands the teams in again
    // and then steps 0.25 s, so a check made right after opening sees times a quarter of a second
    // old.
    void openWith(const std::vector<Value>& teams, int64_t gold = 1000) {
        start();
        login({buildingRecord(1, 1, 5)}, {{P::POWER_gold, gold}});
        tab = &openPanel<game::TeamWorkPanel>();
        // The screen hands every task-team update to the tab. The list gains
        // a spare row with each drawing, so the teams come once per row and
        // the last time with their full times.
        for (std::size_t drawn = 0; drawn <= teams.size(); ++drawn) {
            marches(teams);
            tab->onUpdateData(soldiers().getSelfTaskTeamInfo());
            step(0.25);
        }
    }
    // Gives null past the end of the list, and the list keeps ownership. The list can hold a row
    // more than there are teams, so a row's presence does not prove that a team stands behind it.
    engine::Widget* row(std::size_t position) {
        const auto& items = tab->child<engine::ListView>("workListView")->getItems();
        return position < items.size() ? items[position].get() : nullptr;
    }
    // A row without a loading bar reads as -1, which no expected percentage equals; a missing bar
    // therefore cannot pass for an empty one at 0.
    double bar(std::size_t position) {
        auto* loading = framework::BasicPanel::child<engine::LoadingBar>(row(position), "proImg");
        return loading ? loading->getPercent() : -1;
    }
    // The row must exist, since its pointer is followed without a check; press below relies on the
    // same.
    bool shows(std::size_t position, const char* name) {
        return shown(row(position)->getChildByName(name));
    }
    // The 0.3 s step gives the panel time to act on the tap before the caller reads the question
    // box or the sent requests.
    void press(std::size_t position, const char* button) {
        tap(row(position)->getChildByName(button));
        step(0.3);
    }
    // The sentence is put together from the same word table the game uses, with the price between
    // two entries, so a reworded table does not break the tests, while a wrong price does.
    static std::string speedUpAsk(int64_t price) {
        return word(7055) + std::to_string(price) + word(7068);
    }
    // Points at a panel the screen owns; null until openWith has run.
    game::TeamWorkPanel* tab = nullptr;
};

// The first team has 600 - 150 = 450 s left, hence 7m30s and a bar at 150 / 600 = 25%. The
// garrisoned one still has 500 s to go, yet its row shows neither time nor bar progress.
TEST_F(TeamWorkPanelTest, EachKindOfTeamShowsItsProgress) {
    openWith({taskTeam(1, 1, 600, 150),
              // 200 s left at 2 a second of 5000: 4600 gathered, at most the load of 4000.
              taskTeam(2, 3, 5000, 4600, Value::map({{"product", 2}})),
              taskTeam(3, 5, 600, 100, Value::map({{"level", -1}}))});
    struct Row {
        const char* name;
        const char* perTxt;
        double bar;
        const char* status;
        // Each expected row offers one of the two buttons, not both.
        bool speed, back;
    };
    // The third team is sent with level -1, which drops the Lv suffix from its name. The full
    // collection stops at its load of 4000, so its bar reads 100 although 4600 of 5000 are
    // gathered.
    Row expected[] = {
        {"黄巾营Lv5", "7m30s", 25, "", true, false},
        {"黄巾营Lv5", "4.0K/4.0K", 100, "", false, true},
        {"黄巾营", "", 0, "驻扎中", false, true},
    };
    // The second pass checks the rows again after the countdown has moved on: the marching row
    // changes, and the other two must read exactly as before.
    for (int pass = 0; pass < 2; ++pass) {
        SCOPED_TRACE(pass == 0 ? "first display" : "after a refresh");
        for (std::size_t i = 0; i < std::size(expected); ++i) {
            SCOPED_TRACE(i);
            EXPECT_EQ(label(row(i), "name"), expected[i].name);
            EXPECT_EQ(label(row(i), "posLable"), "(12,34)");
            EXPECT_EQ(label(row(i), "perTxt"), expected[i].perTxt);
            EXPECT_DOUBLE_EQ(bar(i), expected[i].bar);
            EXPECT_EQ(label(row(i), "status"), expected[i].status);
            EXPECT_EQ(shows(i, "speedBtn"), expected[i].speed);
            EXPECT_EQ(shows(i, "backBtn"), expected[i].back);
        }
        // With the 0.25 s from opening, 1.45 s have now passed: 448.55 s are left, rounded up to
        // 449, which is 7m29s. That makes 151 of 600 s done. The step after the second pass has no
        // check behind it.
        step(1.2);
        expected[0] = {"黄巾营Lv5", "7m29s", 100.0 * 151 / 600, "", true, false};
    }
}

// Guards both ends of the gathered amount. In the first case 5000 / 3 rounds up to 1667 s, and
// 1667 times 3 is 5001, so the plain difference would be -1; the row must show 0 instead.
TEST_F(TeamWorkPanelTest, ACollectionShowsBetweenNothingAndItsLoad) {
    // The countdown rounds a collection's seconds up, so right after arrival
    // the seconds left at the team's rate can come to more than its total.
    struct Case {
        // For a collection alreadyTime counts gathered units, not seconds: with 3000 of 5000 done
        // at 2 a second, 2000 units or 1000 s remain.
        int64_t product, alreadyTime;
        const char* perTxt;
        double bar;
    };
    // The text and the bar measure against the load of 4000, not the total of 5000, so 3000
    // gathered gives 75%.
    const Case cases[] = {
        {3, 0, "0/4.0K", 0},         // 1667 s left at 3: 5001 of 5000
        {2, 0, "0/4.0K", 0},         // 2500 s left at 2: all 5000
        {2, 3000, "3.0K/4.0K", 75},  // 1000 s left at 2: 2000 of 5000
    };
    std::vector<Value> teams;
    // The ids run 1, 2, 3 from the size of the list so far, which keeps the teams distinct.
    for (const Case& c : cases)
        teams.push_back(taskTeam(static_cast<int64_t>(teams.size()) + 1, 3, 5000, c.alreadyTime,
                                 Value::map({{"product", c.product}})));
    openWith(teams);
    for (std::size_t i = 0; i < std::size(cases); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(label(row(i), "perTxt"), cases[i].perTxt);
        EXPECT_DOUBLE_EQ(bar(i), cases[i].bar);
    }
    stage.render("TeamWorkPanel-collecting");
}

// The detail badge stands after the target's name, short or long, and
// every button of a row carries its caption.
TEST_F(TeamWorkPanelTest, TheDetailBadgeStandsAfterTheTargetsNameAndTheButtonsAreCaptioned) {
    // The default name, a seven-character one and a single character without a level give three
    // widths, so a badge set at a fixed place would overlap the long name or fail to follow it.
    openWith({taskTeam(1, 1, 600, 150), taskTeam(2, 3, 5000, 100, Value::map({{"name", "黄巾营山寨大寨"}})),
              taskTeam(3, 5, 600, 100, Value::map({{"name", "农"}, {"level", -1}}))});
    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        auto* detail = dynamic_cast<engine::Button*>(row(i)->getChildByName("infoBtn"));
        ASSERT_NE(detail, nullptr);
        EXPECT_EQ(detail->getTitleText(), "详情");
        // Comparing boxes in world space makes the check independent of each node's own parent and
        // anchor.
        EXPECT_TRUE(testsupport::apart(testsupport::worldBox(*row(i)->getChildByName("name")),
                                       testsupport::worldBox(*detail)));
        // Visibility is not asked here, so the button a row currently hides has its caption and
        // place checked too.
        for (const auto& [button, caption] : {std::pair{"speedBtn", "加速"}, std::pair{"backBtn", "召回"}}) {
            auto* shown = dynamic_cast<engine::Button*>(row(i)->getChildByName(button));
            ASSERT_NE(shown, nullptr);
            EXPECT_EQ(shown->getTitleText(), caption);
            EXPECT_TRUE(testsupport::apart(testsupport::worldBox(*detail), testsupport::worldBox(*shown)));
        }
    }
    stage.render("TeamWorkPanel-names");
}

// A started minute counts whole: 90 s left is 1.5 minutes and costs 2, and 30 s left costs 1.
TEST_F(TeamWorkPanelTest, ASpeedUpCostsTheStartedMinutesShownAndSendsTheTeam) {
    openWith({taskTeam(7, 1, 600, 600 - 90), taskTeam(8, 2, 600, 600 - 30)});
    struct Case {
        std::size_t row;
        int64_t price;
        const char* sent;
    };
    for (const Case& c : {Case{0, 2, R"(addspeed_req {"id":7})"},
                          Case{1, 1, R"(addspeed_req {"id":8})"}}) {
        SCOPED_TRACE(c.price);
        press(c.row, "speedBtn");
        EXPECT_EQ(boxText(), speedUpAsk(c.price));
        EXPECT_TRUE(raised().empty()) << "nothing goes out before OK";
        tapBox("okBtn");
        // raised() also empties the record it returns; otherwise the second case would find the
        // first team's request before its own OK.
        EXPECT_EQ(raised(), std::vector<std::string>{c.sent});
    }
}

// All 600 s are left, so the price is 10 and the player's 9 gold is one short. The question still
// appears; gold is checked after OK.
TEST_F(TeamWorkPanelTest, ShortOfGoldTheRechargePromptShowsAndNothingIsSent) {
    openWith({taskTeam(7, 1, 600, 0)}, 9);
    press(0, "speedBtn");
    EXPECT_EQ(boxText(), speedUpAsk(10));
    tapBox("okBtn");
    step(0.3);
    EXPECT_TRUE(raised().empty());
    EXPECT_NE(game::GoldCheck::getRechargeUI(tab->getParent()), nullptr);
}

TEST_F(TeamWorkPanelTest, CallingBackAsksOnlyWhileThereIsSomethingToLose) {
    struct Case {
        const char* what;
        Value team;
        // Otherwise the number of the word entry that the question must show.
        int ask;  // 0: sent at once
    };
    // At 1 a second 1000 units are gathered, below the load of 4000, so leaving loses something;
    // 4600 exceeds the load and nothing more can be gained. The garrison has 500 s left in one
    // case and none in the other.
    const std::vector<Case> cases = {
        {"collecting, not full", taskTeam(1, 3, 5000, 1000, Value::map({{"product", 1}})), 7067},
        {"collecting, full", taskTeam(2, 3, 5000, 4600, Value::map({{"product", 2}})), 0},
        {"garrisoned with time left", taskTeam(3, 5, 600, 100), 7071},
        {"garrisoned, time up", taskTeam(4, 5, 600, 600), 0},
    };
    std::vector<Value> teams;
    for (const Case& c : cases) teams.push_back(c.team);
    openWith(teams);
    for (std::size_t i = 0; i < cases.size(); ++i) {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        press(i, "backBtn");
        // Calling back uses the same request name as the speed-up, with the team's id alone.
        const std::string sent =
            R"(addspeed_req {"id":)" + std::to_string(c.team["id"].asInt()) + "}";
        if (c.ask != 0) {
            EXPECT_EQ(boxText(), word(c.ask));
            EXPECT_TRUE(raised().empty());
            tapBox("okBtn");
        } else {
            // An empty text means that no question box is up.
            EXPECT_EQ(boxText(), "");
        }
        EXPECT_EQ(raised(), std::vector<std::string>{sent});
        // The test hands in no new team data after the press, so the row must change its buttons
        // from the call-back itself.
        EXPECT_TRUE(shows(i, "speedBtn")) << "the called-back row offers the speed-up";
        EXPECT_FALSE(shows(i, "backBtn"));
    }
}

// The collection is full, so its call-back goes out without a question, and the speed-up that
// follows must neither ask nor name a price.
TEST_F(TeamWorkPanelTest, ACalledBackCollectionSpeedsUpForNothingAndWithoutAsking) {
    openWith({taskTeam(2, 3, 5000, 4600, Value::map({{"product", 2}}))});
    press(0, "backBtn");
    // Drops the call-back's own request, so that the last check sees the speed-up alone.
    raised();
    press(0, "speedBtn");
    EXPECT_EQ(boxText(), "");
    EXPECT_EQ(raised(), (std::vector<std::string>{R"(addspeed_req {"id":2})"}));
}

// The second row is tapped, not the first, so a detail that always took the first team would show
// the wrong status.
TEST_F(TeamWorkPanelTest, ARowOpensTheTeamsDetail) {
    openWith({taskTeam(1, 1, 600, 100), taskTeam(5, 5, 600, 100)});
    tap(row(1));
    step(0.5);
    auto& detail = host().panel<game::TeamInfosPanel>();
    ASSERT_TRUE(detail.isVisible());
    EXPECT_EQ(label(detail, "Panel_2/status"), word(7053));
    detail.onClosePanelHandler();
    step(0.5);
    EXPECT_FALSE(detail.isVisible());
    EXPECT_TRUE(tab->isVisible()) << "closing the detail leaves the marches";
}

}  // namespace
}  // namespace entrytest
