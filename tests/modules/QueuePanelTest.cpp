// The slide-out march queue: own task teams with their idle and VIP rows,
// speed-up and recall, the attacks on the player and the garrisons helping
// the player with their defend and go-home orders.
#include "modules/toolbar/panel/QueuePanel.h"

#include <gtest/gtest.h>

#include "ToolbarFixture.h"
#include "engine/ui/Button.h"
#include "engine/ui/ListView.h"
#include "engine/ui/LoadingBar.h"
#include "support/LogCapture.h"

namespace entrytest {
namespace {

using Strings = std::vector<std::string>;

// The id also gives the name and the key of the countdown, teamTask1 for id 1. The type decides
// how a row is drawn: in these tests 3 collects, 5 is stationed and 6 is a garrison. Product and
// load are 0 until a test sets them.
Value team(int64_t id, int64_t type, int64_t totalTime = 300) {
    return Value::map({{"id", id},
                       {"type", type},
                       {"name", "队伍" + std::to_string(id)},
                       {"level", 10},
                       {"x", 120},
                       {"y", 88},
                       {"totalTime", totalTime},
                       {"alreadyTime", 0},
                       {"product", 0},
                       {"load", 0},
                       {"state", 0},
                       {"icon", 101}});
}

struct QueuePanelTest : ToolbarFixture {
    game::QueuePanel& queue() { return *module()->getToolbarView()->getQueuePanel(); }
    // The wait lets the panel slide in before its rows are read or tapped.
    void openQueue() {
        press("mainPanel/queueBtnBg/queueBtn");
        seconds(0.5);
    }
    // Tab 1 holds the marches, 2 the attacks and 3 the garrisons.
    engine::ListView* list(int tab) {
        return dynamic_cast<engine::ListView*>(
            queue().getChildByName("bgPanel/mainPanel/queueList0" + std::to_string(tab)));
    }
    engine::Widget* row(int tab, std::size_t i) { return list(tab)->getItems().at(i).get(); }
    static std::string text(engine::Node* root, const std::string& path) {
        auto* label = dynamic_cast<engine::Text*>(find(root, path));
        return label ? label->getString() : "<none>";
    }
    static bool visible(engine::Node* root, const std::string& name) {
        engine::Node* n = find(root, name);
        return n && n->isVisible();
    }
    // Returns -1 for a missing bar, so it cannot pass for an empty one at 0.
    static double percent(engine::Node* root) {
        auto* bar = dynamic_cast<engine::LoadingBar*>(find(root, "proBar"));
        return bar ? bar->getPercent() : -1;
    }
    // The title is spread over two labels; joined, they read like "0/3)", which is why the
    // expected texts end in a lone bracket.
    std::string tabTitle(int tab) {
        engine::Node* button =
            queue().getChildByName("bgPanel/mainPanel/tabBtn0" + std::to_string(tab));
        return text(button, "btnTxt02") + text(button, "btnTxt03");
    }
    // What each march row is: a team's name, "idle" or its VIP text.
    Strings marchRows() {
        Strings rows;
        for (const auto& item : list(1)->getItems()) {
            // The order of the questions matters: a row counts as idle only when neither the
            // team's panel nor the VIP hint is showing.
            if (visible(item.get(), "itemPanel")) {
                rows.push_back(text(item.get(), "nameTxt"));
            } else if (visible(item.get(), "tipPanel")) {
                rows.push_back(text(item.get(), "vipTxt"));
            } else {
                rows.push_back(text(item.get(), "idleTxt"));
            }
        }
        return rows;
    }
    void tapIn(engine::Node* root, const std::string& name) {
        tap(find(root, name));
        seconds(0.5);
    }
};

TEST_F(QueuePanelTest, IdleRowsFillUpToTheVipLimitWithAVipRowBeyond) {
    struct Case {
        int64_t vip;
        int teams;
        Strings rows;
        const char* title;
    };
    // VIP 0 has three places and a hint at VIP2. VIP 11 fills eight with no hint after them. Five
    // teams against a limit of three all keep their rows, with no idle row or hint, and the title
    // reads 5/3.
    const Case cases[] = {
        {0, 0, {"空闲队列", "空闲队列", "空闲队列", "VIP2"}, "0/3)"},
        {11, 0, Strings(8, "空闲队列"), "0/8)"},
        {0, 5, {"队伍1", "队伍2", "队伍3", "队伍4", "队伍5"}, "5/3)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.vip);
        start();
        attrs({{P::POWER_vipLevel, c.vip}});
        // The teams go in with falling ids, so rows in rising order prove that the panel sorts
        // them.
        for (int i = c.teams; i >= 1; --i) soldier().ownTeams.push(team(i, 1));
        openQueue();
        EXPECT_EQ(marchRows(), c.rows) << "sorted by id";
        EXPECT_EQ(tabTitle(1), c.title);
        endGame();
    }
}

TEST_F(QueuePanelTest, ASpeedUpCostsAGoldPieceForEachStartedMinute) {
    // The price is the time left in minutes, rounded up: 125 s are two minutes and 5 s, so 3
    // pieces, 60 s are exactly 1, and 0 s cost nothing.
    const std::pair<int64_t, const char*> cases[] = {{125, "是否花费3元宝加速行军？"},
                                                     {60, "是否花费1元宝加速行军？"},
                                                     {0, "是否花费0元宝加速行军？"}};
    start();
    attrs({{P::POWER_gold, 100}});
    soldier().ownTeams.push(team(1, 2));
    openQueue();
    for (const auto& [left, box] : cases) {
        SCOPED_TRACE(left);
        // The time changes while the panel is open, and the box must name the price for the time
        // left at the tap.
        soldier().pushRemainTime("teamTask1", left);
        tapIn(row(1, 0), "gotoBtn");
        EXPECT_TRUE(onLayer("uiTopLayer", box));
        tapBox("cancelBtn");
        seconds(0.5);
    }
    EXPECT_TRUE(calls.empty()) << "cancel sends nothing";
}

TEST_F(QueuePanelTest, ASpeedUpShortOfGoldOpensTheRechargeScreenInstead) {
    start();
    attrs({{P::POWER_gold, 2}});
    soldier().ownTeams.push(team(7, 1));
    // 125 s cost 3 pieces, one more than the player has.
    soldier().pushRemainTime("teamTask7", 125);
    openQueue();
    // Clears what the run has opened so far, so the list holds only what the tap brings.
    opened.clear();
    tapIn(row(1, 0), "gotoBtn");
    tapBox("okBtn");
    EXPECT_EQ(opened, Strings{"RechargeModule"});
    EXPECT_TRUE(calls.empty());
    // Exactly the price is enough: the same tap now sends the speed-up, and no earlier call is in
    // the list.
    attrs({{P::POWER_gold, 3}});
    tapIn(row(1, 0), "gotoBtn");
    tapBox("okBtn");
    EXPECT_EQ(calls, Strings{R"(Soldier.onTriggerNet80004Req {"id":7})"});
}

TEST_F(QueuePanelTest, RowsShowTimeCollectionOrStayByTeamType) {
    start();
    // The figures on this row follow 5000 - 2 x the time left. With 1000 s left that is 3000 of a
    // load of 4000, or 75 percent.
    Value collecting = team(1, 3, 5000);
    collecting.set("product", 2);
    collecting.set("load", 4000);
    soldier().ownTeams = Value::list({collecting, team(2, 5), team(3, 4, 0)});
    openQueue();
    soldier().pushRemainTime("teamTask1", 1000);
    soldier().pushRemainTime("teamTask3", 90);
    // The countdowns were set after the rows were drawn, so the panel is updated by hand before
    // reading them.
    queue().update(1000);
    EXPECT_EQ(text(row(1, 0), "proTxt"), "3.0K/4.0K");
    EXPECT_DOUBLE_EQ(percent(row(1, 0)), 75);
    EXPECT_EQ(text(row(1, 1), "proTxt"), "驻扎中");
    EXPECT_DOUBLE_EQ(percent(row(1, 1)), 0);
    EXPECT_EQ(text(row(1, 2), "proTxt"), "1m30s");
    EXPECT_DOUBLE_EQ(percent(row(1, 2)), 0) << "no total time: an empty bar, not a division by 0";
    auto* recall = dynamic_cast<engine::Button*>(find(row(1, 1), "gotoBtn"));
    ASSERT_NE(recall, nullptr);
    EXPECT_EQ(recall->getTitleText(), "召回");

    soldier().pushRemainTime("teamTask1", 400);  // 4200 collected, past the load
    // 400 s left would give 4200, so the text and the bar both stop at the load.
    queue().update(1000);
    EXPECT_EQ(text(row(1, 0), "proTxt"), "4.0K/4.0K");
    EXPECT_DOUBLE_EQ(percent(row(1, 0)), 100);

    // The stationed team is recalled first and the collecting one second, and both use the same
    // request as a speed-up. Its order in the list shows which row was tapped.
    tapIn(row(1, 1), "gotoBtn");
    tapIn(row(1, 0), "gotoBtn");
    EXPECT_EQ(calls, (Strings{R"(Soldier.onTriggerNet80004Req {"id":2})",
                              R"(Soldier.onTriggerNet80004Req {"id":1})"}))
        << "recalls go at once, with no box";
}

TEST_F(QueuePanelTest, ACollectionShowsBetweenNothingAndItsLoad) {
    // 5000 s of collecting at 2 a second with a load of 4000.
    struct Case {
        int64_t remain;
        const char* proTxt;
        double bar;
    };
    start();
    Value collecting = team(1, 3, 5000);
    collecting.set("product", 2);
    collecting.set("load", 4000);
    soldier().ownTeams = Value::list({collecting});
    openQueue();
    // The first case gives 5000 - 5016 = -16 and is held at 0, the second gives exactly 0, the
    // third 1000 or a quarter of the load. The last gives 5000 and is held at 4000.
    for (const Case& c : {Case{2508, "0/4.0K", 0}, Case{2500, "0/4.0K", 0},
                          Case{2000, "1.0K/4.0K", 25}, Case{0, "4.0K/4.0K", 100}}) {
        SCOPED_TRACE(c.remain);
        soldier().pushRemainTime("teamTask1", c.remain);
        queue().update(1000);
        EXPECT_EQ(text(row(1, 0), "proTxt"), c.proTxt);
        EXPECT_DOUBLE_EQ(percent(row(1, 0)), c.bar);
    }
}

TEST_F(QueuePanelTest, BarsWithoutATotalOrALoadStayEmpty) {
    start();
    soldier().ownTeams = Value::list({team(1, 3, 0), team(2, 1, 0)});
    game->services().logger().setLevel("WARN");  // the test host keeps only errors otherwise
    // Listens from before the opening, so a warning from the first drawing is counted too.
    testsupport::LogCapture log(engine::LogLevel::Warn);
    openQueue();
    soldier().pushRemainTime("teamTask1", 10);  // the march has arrived: 0 s left of 0
    queue().update(1000);
    EXPECT_DOUBLE_EQ(percent(row(1, 0)), 0) << "a collection with load 0";
    EXPECT_DOUBLE_EQ(percent(row(1, 1)), 0) << "a march with total time 0";
    // A second update with the same zeros must add no message: each name is warned about once, not
    // at every tick.
    queue().update(1000);
    EXPECT_EQ(log.count("数值除数为0: load"), 1u);
    EXPECT_EQ(log.count("数值除数为0: totalTime"), 1u);
}

TEST_F(QueuePanelTest, AttacksNameTheirTarget) {
    start();
    soldier().attacks = Value::list({Value::map({{"key", 5},
                                                 {"iconId", 101},
                                                 {"name", "敌将"},
                                                 {"level", 9},
                                                 {"id", 0},
                                                 {"x", 3},
                                                 {"y", 4},
                                                 {"totalTime", 200}})});
    openQueue();
    // The countdown of an attack is found by the record's key, 5, and not by its id, which is 0
    // here and makes the row name the main city.
    soldier().pushRemainTime("teamBeAttactionTask5", 50);
    queue().update(1000);
    EXPECT_EQ(text(row(2, 0), "targetTxt"), "主城");
    EXPECT_EQ(text(row(2, 0), "proTxt"), "0m50s");
    // 50 s left of 200 means that 150 have passed, or 75 percent.
    EXPECT_DOUBLE_EQ(percent(row(2, 0)), 75);
    // Attacks have no limit, so the title holds the count alone.
    EXPECT_EQ(tabTitle(2), "1)");
}

TEST_F(QueuePanelTest, ASecondDefenderSwitchesTheFirstBack) {
    start();
    Value first = team(1, 6);
    // State 1 marks the garrison that is defending when the panel opens.
    first.set("state", 1);
    soldier().garrisons = Value::list({first, team(2, 6)});
    openQueue();
    auto defendLabel = [this](std::size_t i) {
        auto* b = dynamic_cast<engine::Button*>(find(row(3, i), "btn01"));
        return b ? b->getTitleText() : "<none>";
    };
    ASSERT_EQ(defendLabel(0), "取消防守");
    EXPECT_EQ(text(row(3, 0), "stateTxt"), "防守中");
    // Drops the earlier messages so that the tap's own can be counted.
    sent.clear();
    tapIn(row(3, 1), "btn01");
    EXPECT_EQ(defendLabel(0), "驻");
    EXPECT_EQ(defendLabel(1), "取消防守");
    EXPECT_EQ(soldier().garrisons[0]["state"].asInt(), 2) << "written into the proxy's records";
    // One request covers the change: the first garrison is switched back locally, without a
    // message of its own.
    ASSERT_EQ(sent.size(), 1u);
    EXPECT_EQ(sent[0]["cmdId"].asInt(), 80014);
}

TEST_F(QueuePanelTest, SendingAGarrisonHomeDropsItsRowAtOnce) {
    start();
    soldier().garrisons = Value::list({team(1, 6), team(2, 6)});
    openQueue();
    ASSERT_EQ(tabTitle(3), "2/5)");
    // No answer is delivered after this tap, so the row and the count must change without waiting
    // for one. The limit of 5 stays.
    tapIn(row(3, 0), "btn02");
    EXPECT_EQ(list(3)->getItems().size(), 1u);
    EXPECT_EQ(text(row(3, 0), "nameTxt"), "队伍2");
    EXPECT_EQ(tabTitle(3), "1/5)");
}

TEST_F(QueuePanelTest, AGarrisonOnTheWayCannotBeOpened) {
    start();
    soldier().garrisons = Value::list({team(1, 6)});
    // A garrison uses the same teamTask countdowns as the player's own teams. Time left on it
    // means it has not arrived, which hides the defend button and blocks the opening.
    soldier().pushRemainTime("teamTask1", 30);
    openQueue();
    EXPECT_EQ(text(row(3, 0), "stateTxt"), "行军中");
    EXPECT_FALSE(visible(row(3, 0), "btn01"));
    opened.clear();
    tap(row(3, 0));
    EXPECT_TRUE(toast("驻军还在路上"));
    EXPECT_TRUE(opened.empty());
}

TEST_F(QueuePanelTest, ChangesWhileClosedMoveOnlyTheBadgeUntilTheNextOpening) {
    start();
    openQueue();
    // The panel has a queue button of its own, which closes it; openQueue() presses the one on the
    // toolbar.
    tap(queue().getChildByName("bgPanel/mainPanel/queueBtnBg/queueBtn"));
    seconds(0.5);
    ASSERT_FALSE(queue().isVisible());
    EXPECT_TRUE(shown("mainPanel/queueBtnBg"));
    soldier().ownTeams.push(team(4, 1));
    // The test writes straight into the store, so the change has to be announced by hand for the
    // badge to follow.
    soldier().sendNotification(std::string(game::AppEvent::TASK_TEAM_INFO_UPDATE), Value());
    EXPECT_EQ(label("mainPanel/queueBtnBg/redDot/workCountTxt"), "1");
    EXPECT_EQ(tabTitle(1), "0/3)") << "the hidden panel keeps its last drawing";
    // The opening redraws the rows and titles from the store, which is how the panel catches up
    // with what it missed.
    openQueue();
    EXPECT_EQ(tabTitle(1), "1/3)");
    EXPECT_EQ(text(queue().getChildByName("bgPanel/mainPanel/queueBtnBg"), "workCountTxt"), "1");
}

TEST_F(QueuePanelTest, TheBadgeSpellsOutAtMostNinetyNine) {
    struct Case {
        int64_t teams;
        const char* badge;
        bool logged;
    };
    start();
    // The cases lie on both sides of each border: 0 hides the dot, 99 is still spelled out and 100
    // is the first to be cut to "99+".
    for (const Case& c : {Case{0, "", false}, Case{1, "1", false}, Case{99, "99", false},
                          Case{100, "99+", true}, Case{5000, "99+", true}}) {
        SCOPED_TRACE(c.teams);
        soldier().ownTeams = Value::list();
        for (int64_t id = 1; id <= c.teams; ++id) soldier().ownTeams.push(team(id, 1));
        // Made anew for each case, so a message from the case before is not counted.
        testsupport::LogCapture log;
        soldier().sendNotification(std::string(game::AppEvent::TASK_TEAM_INFO_UPDATE), Value());
        EXPECT_EQ(label("mainPanel/queueBtnBg/redDot/workCountTxt"), c.badge);
        EXPECT_EQ(shown("mainPanel/queueBtnBg/redDot"), c.teams > 0);
        // A cut badge leaves one log entry that keeps the real number findable; a count that fits
        // is not logged.
        EXPECT_EQ(log.count("queue count "), c.logged ? 1u : 0u);
    }
}

TEST_F(QueuePanelTest, TheMarchesFrame) {
    start();
    attrs({{P::POWER_vipLevel, 1}});
    Value collecting = team(2, 3, 5000);
    collecting.set("product", 2);
    collecting.set("load", 4000);
    // A plain march beside a collection at 3000 of 4000, so the picture shows both kinds of
    // progress row.
    soldier().ownTeams = Value::list({team(1, 1), collecting});
    soldier().pushRemainTime("teamTask1", 100);
    soldier().pushRemainTime("teamTask2", 1000);
    openQueue();
    stage.render("QueuePanel-marches");
}

}  // namespace
}  // namespace entrytest
