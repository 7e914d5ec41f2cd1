// The troop screen's module: what each opening shows and sends, the world
// attack with its march time and its queue check, the event fight's
// question and its battle, the saves, and the badges of the tab shell.
#include "modules/team/TeamModule.h"

#include <gtest/gtest.h>

#include "TeamModuleFixture.h"
#include "component/team/UITeamMessPanel.h"

namespace entrytest {
namespace {

using engine::Value;
using game::UITeamMiPanel;

struct TeamModuleTest : TeamModuleFixture {
    // Logs in but leaves the screen closed, so a test can script the server's answers and set the
    // marches or the dungeon before the opening that uses them.
    void enter() {
        startTroops();
        loginTroops(15);
        own({{401, 5000}, {402, 5000}, {403, 5000}});
    }
    // The best line-up sent to fight; returns how many members it has.
    std::size_t fillAndFight() {
        press(setUp(), "maxFightBtn");
        // Counted before the fight button is pressed, because the press may switch to the marches
        // tab, and setUp() throws when the set-up is not showing.
        const std::size_t members = setUp().getMemberList().size();
        press(setUp(), "fightBtn");
        return members;
    }
    // Negative while the screen is still sliding in from the left, 0 once it has arrived.
    double rootX() { return team()->getRootNode()->getPositionX(); }
    void answerMarchTime(int64_t seconds) {
        gameServer.answer(8, 80012,
                          [this, seconds](const testsupport::TestGameServer::Message&, const Value&) {
                              return std::vector<testsupport::TestGameServer::Message>{
                                  gameServer.message(8, 80012,
                                                     Value::map({{"rs", 0}, {"time", seconds}}))};
                          });
    }
    // An rs of 0 is the yes that lets the battle start; the tests use a negative one as the
    // refusal.
    void answerPreFight(int rs) {
        gameServer.answer(6, 60002,
                          [this, rs](const testsupport::TestGameServer::Message&, const Value&) {
                              return std::vector<testsupport::TestGameServer::Message>{
                                  gameServer.message(6, 60002, Value::map({{"rs", rs}}))};
                          });
    }
};

TEST_F(TeamModuleTest, EachOpeningPicksItsModeTabAndSlide) {
    struct Case {
        const char* what;
        Value extraMsg;
        int mode;         // the set-up's mode after the opening (-1: the tab is not shown)
        bool toMarches;   // the marches tab, else the set-up tab
        bool slides;
        const char* marchTimeAsked;  // the 80012 record, or null
        bool clearsExplore;
    };
    // The rows run in sequence on one login, each opening following the close of the one before,
    // so a mode or tab left over from an earlier row would show up as a mismatch.
    const std::vector<Case> cases = {
        {"fight", Value("fight"), 8, false, false, nullptr, true},
        {"limited expedition", Value("limitExp"), 8, false, false, nullptr, true},
        {"sweep", Value("sleep"), 5, false, false, nullptr, true},
        {"world", world(12, 34, "洛阳"), 0, false, false, R"({"x":12,"y":34})", false},
        {"marches", Value("workTarget"), -1, true, false, nullptr, false},
        {"plain", Value(), 2, false, true, nullptr, false},
        {"defence tab", Value::map({{"panelName", "TeamSquirePanel"}}), -1, false, true, nullptr,
         false},
    };
    enter();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Set again for every row: a null afterwards can then only mean that this opening cleared
        // it.
        dungeon->explore = Value(true);
        // Requests add up over the rows, so what counts is the growth since this point.
        const std::size_t asked = sent(80012).size();
        // Just 0.1 seconds, to catch the screen in mid-slide; the longer step below lets it arrive
        // at 0.
        openTeam(c.extraMsg, 0.1);
        EXPECT_EQ(rootX() < 0, c.slides) << "mid-slide the screen stands left of its place";
        step(0.5);
        EXPECT_EQ(rootX(), 0);
        // Rows marked -1 are skipped because setUp() throws while its tab is not showing.
        if (c.mode >= 0) {
            EXPECT_EQ(setUp().getType(), c.mode);
        }
        EXPECT_EQ(tabShown("TeamWorkPanel"), c.toMarches);
        // An opening that names a panel shows neither of these two tabs, hence the extra condition
        // for the defence row.
        EXPECT_EQ(tabShown("TeamSetPanel"), !c.toMarches && !c.extraMsg.has("panelName"));
        const auto marchTimes = sent(80012);
        if (c.marchTimeAsked) {
            ASSERT_EQ(marchTimes.size(), asked + 1);
            EXPECT_EQ(marchTimes.back(), c.marchTimeAsked);
        } else {
            EXPECT_EQ(marchTimes.size(), asked);
        }
        EXPECT_EQ(dungeon->explore.isNull(), c.clearsExplore);
        closeTeam();
    }
    openTeam(Value::map({{"panelName", "TeamSquirePanel"}}));
    EXPECT_TRUE(tabShown("TeamSquirePanel")) << "the panel named is selected after the set-up loads";
    // Tab 1 is the set-up; coming to it from the defence tab finds the plain mode, 2.
    tapTab(1);
    step(0.5);
    EXPECT_EQ(setUp().getType(), 2);
}

// The chooser named as the panel opens over the set-up tab on the slot given, listing the
// soldiers given, and its confirm fills that slot of the set-up.
TEST_F(TeamModuleTest, AChooserOpeningShowsTheSetUpsChooserOnTheSlotNamed) {
    enter();
    openTeam(Value::map({{"panelName", "UITeamMessPanel"},
                         {"list", freeTypes({{402, 70}, {403, 30}})},
                         {"slot", 3}}));
    game::UITeamMessPanel* chooser = setUp().getChooser();
    ASSERT_NE(chooser, nullptr);
    EXPECT_TRUE(chooser->isVisible());
    EXPECT_TRUE(tabShown("TeamSetPanel"));
    // The count comes from the list in the opening message, not from the 5000 owned: its first
    // entry offers 70, well under the command of 1000.
    EXPECT_EQ(label(chooser->getChildByName("useCount"), ""), "70");
    tap(chooser->getChildByName("sureBtn"));
    step(0.5);
    EXPECT_FALSE(chooser->isVisible());
    EXPECT_EQ(members(setUp()), "3:402:70");
}

TEST_F(TeamModuleTest, AWorldAttackGoesToTheLatestTileWithItsMarchTime) {
    enter();
    answerMarchTime(160);
    // The first target is opened and closed just to leave something behind; the second opening
    // must replace its name, its tile and its march time.
    openTeam(world(12, 34, "洛阳"));
    closeTeam();
    openTeam(world(40, 41, "许昌"));
    EXPECT_EQ(lines(setUp())[0], "目标:许昌");
    // 160 seconds are two full minutes and 40 seconds.
    EXPECT_EQ(lines(setUp())[1], "行军时间:2m40s");
    const std::size_t members = fillAndFight();
    const auto attacks = sent(80001);
    ASSERT_EQ(attacks.size(), 1u);
    // The members hold no arrays of their own, so the first "]," closes the team. Adding 1 keeps
    // the bracket and leaves the comma, which makes the remainder start with ,"x". A closing brace
    // then turns the team part back into valid JSON for the count.
    const std::string team = attacks[0].substr(0, attacks[0].find("],") + 1);
    EXPECT_EQ(attacks[0].substr(team.size()), R"(,"x":40,"y":41})");
    EXPECT_EQ(engine::parseJson(team + "}")["team"].size(), members);
    EXPECT_TRUE(tabShown("TeamWorkPanel")) << "the screen stays open on the marches";
    EXPECT_TRUE(teamShown());
}

TEST_F(TeamModuleTest, WithEveryMarchQueueOutTheAttackWaits) {
    enter();
    answerMarchTime(160);
    // Three teams already out fill the queue for this player, so a fourth has no place.
    marches({taskTeam(1, 1, 600, 100), taskTeam(2, 3, 5000, 100), taskTeam(3, 5, 600, 100)});
    openTeam(world(12, 34, "洛阳"));
    // Emptied after the opening, so the comparison below sees just the messages raised by the
    // fight button.
    toasts.clear();
    fillAndFight();
    EXPECT_EQ(toasts, std::vector<std::string>{"出征队列已满"});
    EXPECT_TRUE(sent(80001).empty());
    EXPECT_TRUE(tabShown("TeamSetPanel"));
}

TEST_F(TeamModuleTest, AMarchesOpeningForgetsTheWorldTarget) {
    enter();
    answerMarchTime(160);
    openTeam(world(12, 34, "洛阳"));
    closeTeam();
    openTeam(Value("workTarget"));
    // Back to the set-up tab by hand, since this opening lands on the marches. The mode is still
    // the world attack, but the tile behind it is gone, so pressing fight sends neither the attack
    // nor the event question.
    tapTab(1);
    step(0.5);
    EXPECT_EQ(setUp().getType(), UITeamMiPanel::WORLD_ATTACK) << "the set-up stays as it was";
    fillAndFight();
    EXPECT_TRUE(sent(80001).empty());
    EXPECT_TRUE(sent(60002).empty()) << "a fight with no battle type goes nowhere";
}

TEST_F(TeamModuleTest, AnEventFightIsAskedAboutThenStartsItsBattleAndCloses) {
    enter();
    // The first number of the pair becomes battleType and the event id becomes evendId in the
    // question checked below.
    dungeon->current = {1, 3};
    dungeon->eventId = 101;
    answerPreFight(-3);
    openTeam(Value("fight"));
    fillAndFight();
    EXPECT_EQ(sent(60002), std::vector<std::string>{R"({"battleType":1,"evendId":101})"});
    EXPECT_TRUE(sent(50000).empty()) << "a refused question starts nothing";
    EXPECT_TRUE(teamShown());

    // The line-up from the refused attempt is still in its slots, so pressing fight again is
    // enough and maxFightBtn is not needed.
    answerPreFight(0);
    step(0.5);
    press(setUp(), "fightBtn");
    const auto battles = sent(50000);
    ASSERT_EQ(battles.size(), 1u);
    const Value battle = engine::parseJson(battles[0]);
    EXPECT_EQ(battle["type"].asInt(), 1);
    EXPECT_EQ(battle["id"].asInt(), 101);
    EXPECT_EQ(battle["infos"].size(), setUp().getMemberList().size());
    EXPECT_FALSE(teamShown());

    // A second yes that nobody asked for. The first one used up the pending fight, so the number
    // of battles must stay at one.
    game->netChannel().deliver(6, 60002, Value::map({{"rs", 0}}));
    step(0.2);
    EXPECT_EQ(sent(50000).size(), 1u) << "no fight is pending any more";
}

TEST_F(TeamModuleTest, TheTabBadgesCountOwnTeamsAndWoundedTypes) {
    enter();
    openTeam();
    // The badge may hang on the button or on one of its ancestors, so the search climbs until the
    // first node with an Image_tip child. A hidden badge, or none found, reads as "".
    auto badge = [this](int tab) -> std::string {
        engine::Node* tip = nullptr;
        for (engine::Node* n = tabs().getStoredWidget("tabBtn" + std::to_string(tab)); n && !tip;
             n = n->getParent())
            tip = n->getChildByName("Image_tip");
        return tip && tip->isVisible() ? label(tip, "count") : "";
    };
    EXPECT_EQ(badge(3), "");
    // The counts add up to 110, so a badge of 3 can only be the number of types.
    wounded({{401, 100, 5, 1}, {402, 3, 5, 1}, {403, 7, 5, 1}});
    EXPECT_EQ(badge(3), "3") << "three wounded types, whatever their counts";
    // Two of the three teams count. The second has its time fully run and is still included; the
    // third, with 6 as its second number, is left out.
    marches({taskTeam(1, 1, 600, 100), taskTeam(2, 5, 600, 600), taskTeam(3, 6, 0, 0)});
    EXPECT_EQ(badge(2), "2") << "the player's own teams, done or not; not others' garrisons";
}

}  // namespace
}  // namespace entrytest
