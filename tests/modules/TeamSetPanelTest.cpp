// The troop screen's set-up tab as the host of its set-up component: a save
// closes the screen, a challenge-time price is offered in a box whose OK
// buys and whose cancel sends nothing, a purchase sets the times left, and
// the sweep button's checks before a sweep.
#include "modules/team/panel/TeamSetPanel.h"

#include <gtest/gtest.h>

#include "TeamModuleFixture.h"

namespace entrytest {
namespace {

using engine::Value;

// Runs the set-up tab inside the troop screen: enter() logs in and hands out soldiers, openTeam()
// shows the screen, and the component's buttons are pressed through setUp(). What goes out is read
// by message number with sent(). Replies are pushed through the in-process channel and need a step
// before their effect can be read. The dungeon's state is set before the screen is opened.
struct TeamSetPanelTest : TeamModuleFixture {
    void enter() {
        startTroops();
        loginTroops(15);
        own({{401, 5000}, {402, 5000}});
    }
    // A reply of type 1 carries the price, while type 2 confirms a purchase. The wait lets the box
    // with the price open.
    void priceReply(int64_t money) {
        game->netChannel().deliver(
            6, 60004, Value::map({{"rs", 0}, {"type", 1}, {"money", money}, {"dungeoId", 3}}));
        step(0.5);
    }
};

TEST_F(TeamSetPanelTest, SavingTheAttackTeamClosesTheScreen) {
    enter();
    openTeam();
    // The line-up is filled first, so that the save has members to send. Their number in the
    // request must equal the component's own list.
    press(setUp(), "maxFightBtn");
    press(setUp(), "protectBtn");
    const auto saves = sent(70001);
    // Stops the test here unless exactly one save went out, because the next line reads the first
    // one.
    ASSERT_EQ(saves.size(), 1u);
    const Value info = engine::parseJson(saves[0])["info"];
    EXPECT_EQ(info["type"].asInt(), 2);
    EXPECT_EQ(info["members"].size(), setUp().getMemberList().size());
    EXPECT_FALSE(teamShown());
}

TEST_F(TeamSetPanelTest, TheBestFightFillsEverySlotBesideTheCounsellorSeat) {
    enter();
    // A third soldier type is handed out before the screen opens, beside the two from enter().
    own({{403, 5000}});
    openTeam();
    press(setUp(), "maxFightBtn");
    step(1);
    EXPECT_EQ(setUp().getMemberList().size(), 6u) << "a barracks of level 15 opens all six slots";
    // Slots are numbered from 1, so the loop runs from 1 to 6 and names the slot that fails.
    for (int slot = 1; slot <= 6; ++slot)
        EXPECT_TRUE(setUp().getSlotWidget(slot)->getProperty("isShowPuppet").asBool()) << slot;
    EXPECT_TRUE(shown(setUp().getChildByName("movePanel/consuImg/suoImg")))
        << "no line-up seats a counsellor";
    stage.render("TeamSetPanel-best-fight");
}

TEST_F(TeamSetPanelTest, AChallengeTimePriceIsOfferedOnceAndBoughtOnOk) {
    enter();
    // The second number, 3, is the dungeon id that the purchase request must carry.
    dungeon->current = {2, 3};
    openTeam(Value("fight"));
    priceReply(50);
    EXPECT_TRUE(onLayer("uiTopLayer", "是否花费50元宝购买挑战次数？"));
    tapBox("cancelBtn");
    EXPECT_TRUE(sent(60004).empty()) << "cancelling sends nothing";

    // A second offer at another price shows that cancelling the first does not block later ones.
    priceReply(80);
    tapBox("okBtn");
    EXPECT_EQ(sent(60004), std::vector<std::string>{R"({"type":2,"dungeoId":3})"});

    game->netChannel().deliver(
        6, 60004, Value::map({{"rs", 0}, {"type", 2}, {"dungeoId", 3}, {"advanceTimes", 5}}));
    step(0.2);
    EXPECT_EQ(dungeon->currentTimes, 5);
    // The refused reply carries 9 so that taking it by mistake would show against the 5 already
    // set.
    game->netChannel().deliver(6, 60004, Value::map({{"rs", 7}, {"type", 2}, {"advanceTimes", 9}}));
    step(0.2);
    EXPECT_EQ(dungeon->currentTimes, 5) << "a refused reply changes nothing";
}

TEST_F(TeamSetPanelTest, ASweepChecksTimesAndWoundedFirst) {
    enter();
    dungeon->current = {2, 3};
    dungeon->currentTimes = 0;
    openTeam(Value("sleep"));
    press(setUp(), "maxFightBtn");
    press(setUp(), "sleepBtn");
    EXPECT_EQ(sent(60004), std::vector<std::string>{R"({"type":1,"dungeoId":3})"})
        << "no times left: the price is asked";

    // With times left again, the single wounded record is the only thing changed to hold the sweep
    // back. The toasts are cleared afterwards, so that the one compared comes from the press.
    dungeon->currentTimes = 2;
    wounded({{401, 10, 5, 1}});
    toasts.clear();
    step(0.5);
    press(setUp(), "sleepBtn");
    EXPECT_EQ(toasts, std::vector<std::string>{"有伤兵未治疗，无法扫荡"});
    EXPECT_TRUE(sent(60005).empty());
}

}  // namespace
}  // namespace entrytest
