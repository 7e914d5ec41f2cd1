// The daily login gift over the real stores: every opening asks for today's
// state, a draw asks the server and spins the reels, the day counts as drawn
// only once the server hands out its rewards, which then rest on the reels
// and bring them back after a touch; a refusal leaves the draw open.
#include "modules/tigerMachine/panel/TigerMachinePanel.h"

#include <gtest/gtest.h>

#include "ActivityScreenFixture.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/ui/ListView.h"
#include "game/proxy/RedPointProxy.h"
#include "game/proxy/RoleProxy.h"
#include "modules/tigerMachine/TigerMachineModule.h"
#include "modules/tigerMachine/view/TigerMachineView.h"

namespace entrytest {
namespace {

using engine::Value;

// The shape the server sends, with the item under itemId; the reels' entries carry the same number
// under typeid.
Value reward(int64_t power, int64_t id, int64_t num) {
    return Value::map({{"power", power}, {"itemId", id}, {"num", num}});
}

// One reward for each reel, in reel order: 206 goes to the first, 104 to the second and 204 to the
// third.
const Value DRAWN = Value::list({reward(407, 206, 20), reward(407, 104, 300), reward(406, 204, 1)});

// Covers the whole path of a draw: a tap sends command 20016, reply answers on the same command,
// and allDay, giftDot and the reels show what the answer changed.
struct TigerMachineTest : ActivityScreenFixture {
    // Logs in with allDay 0, a day not yet drawn. A test that opens twice must call endRun in
    // between, since each call is a fresh login.
    game::TigerMachinePanel& open() {
        loginWith({}, "legionrewardinfo", Value::map({{"type", 2}, {"allDay", 0}}));
        openModule("TigerMachineModule");
        step(0.5);
        return panel();
    }
    // Looks the panel up through the module each time and follows the pointers unchecked, so the
    // module must have been opened.
    game::TigerMachinePanel& panel() {
        auto* module = dynamic_cast<game::TigerMachineModule*>(state()->getModule("TigerMachineModule"));
        return *module->getTigerMachineView()->getTigerMachinePanel();
    }
    void reply(const Value& record) {
        game->netChannel().deliver(2, 20016, record);
        step(0.2);
    }
    // 0 while the draw is open, -1 once the day is spent.
    int64_t allDay() { return dynamic_cast<game::RoleProxy*>(game->getProxy("Role"))->getOpenServerData()["allDay"].asInt(); }
    int64_t giftDot() {
        return dynamic_cast<game::RedPointProxy*>(game->getProxy("RedPoint"))->getRedPointInfos()[11].num;
    }
    bool drawShown() { return panel().child("mainPanel/drawBtn")->isVisible(); }
    // Reels count from 0 here, while the messages in the tests count them from 1.
    double reelOffset(int i) { return panel().getReel(i)->getInnerContainerPosition().y; }
};

// The third case has rs 0 but no rewardInfo, so a success code alone must not spend the day.
TEST_F(TigerMachineTest, TheDayIsSpentOnlyWhenTheServerHandsOutItsRewards) {
    struct Case {
        const char* what;
        Value reply;
        bool drawn;
    } cases[] = {
        {"the draw's rewards", Value::map({{"rs", 0}, {"rewardInfo", DRAWN}}), true},
        {"a refusal", Value::map({{"rs", -6}}), false},
        {"no rewards", Value::map({{"rs", 0}}), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        game::TigerMachinePanel& gift = open();
        ASSERT_TRUE(gift.isVisible());
        EXPECT_EQ(sent(20016).back(), R"({"type":0})") << "the opening asks today's state";
        EXPECT_EQ(giftDot(), 1) << "the draw is open";
        tap(gift.child("mainPanel/drawBtn"));
        EXPECT_EQ(sent(20016).back(), R"({"type":1})");
        EXPECT_EQ(allDay(), 0) << "nothing is spent before the reply";
        reply(c.reply);
        EXPECT_EQ(allDay(), c.drawn ? -1 : 0);
        EXPECT_EQ(giftDot(), c.drawn ? 0 : 1);
        EXPECT_EQ(drawShown(), !c.drawn);
        // Two seconds let the spin run out, so the offset read next is the resting one and not a
        // passing one.
        step(2);
        EXPECT_EQ(reelOffset(0), c.drawn ? -110 : 0) << "reel 1 rests on its fourth entry once the spin is over";
        // The third reel holds its result at index 4, where the first two hold theirs at index 3.
        // After a refusal the entry keeps its usual 305.
        const Value result = gift.getEntries(2)[4];
        EXPECT_EQ(result["typeid"].asInt(), c.drawn ? 204 : 305) << "reel 3's result entry";
        if (c.drawn) {
            // The whole entry is compared, which shows that itemId 206 came back as typeid 206
            // with power and num unchanged.
            EXPECT_EQ(gift.getEntries(0)[3], Value::map({{"power", 407}, {"typeid", 206}, {"num", 20}}));
            EXPECT_EQ(gift.getEntries(1)[3]["num"].asInt(), 300);
            step(0.2);
            stage.render("TigerMachinePanel");
        }
        // Ends this login so the next case starts with an undrawn day; gift belongs to the ended
        // run and must not be used past here.
        endRun();
    }
}

// No draw is tapped: the rewards come as the answer to the state request that the opening sent, as
// on a day already drawn.
TEST_F(TigerMachineTest, ADrawnDaysRewardsRestOnTheReelsAndATouchBringsThemBack) {
    game::TigerMachinePanel& gift = open();
    const double spinning = reelOffset(2);
    reply(Value::map({{"rs", 0}, {"rewardInfo", DRAWN}}));
    EXPECT_FALSE(drawShown()) << "the state of a day drawn already";
    std::vector<double> rest;
    for (int i = 0; i < game::TigerMachinePanel::REELS; ++i) rest.push_back(reelOffset(i));
    EXPECT_NE(rest[2], spinning) << "reel 3 moved to its result";
    // Pushes the reels off their results, and the check below confirms that the third one really
    // moved; without it the touch could pass while doing nothing.
    for (int i = 0; i < game::TigerMachinePanel::REELS; ++i) gift.getReel(i)->jumpToTop();
    EXPECT_NE(reelOffset(2), rest[2]);
    engine::Node* machine = gift.child("mainPanel/machineImg");
    // The point is inside the machine picture and goes through the touch dispatcher in world
    // coordinates, so the panel gets it as a screen touch and not as a button tap.
    stage.director.getTouchDispatcher().tap(machine->convertToWorldSpace({10, 10}));
    step(0.1);
    for (int i = 0; i < game::TigerMachinePanel::REELS; ++i) EXPECT_EQ(reelOffset(i), rest[i]) << "reel " << i + 1;
}

// The answer arrives when the module is already hidden, so the stored day and the red dot must be
// updated without an open panel.
TEST_F(TigerMachineTest, ClosingRightAfterTheDrawStillCountsTheDay) {
    game::TigerMachinePanel& gift = open();
    tap(gift.child("mainPanel/drawBtn"));
    tap(gift.child("mainPanel/closeBtn"));
    step(0.5);
    EXPECT_FALSE(state()->getModule("TigerMachineModule")->isModuleVisible());
    reply(Value::map({{"rs", 0}, {"rewardInfo", DRAWN}}));
    EXPECT_EQ(allDay(), -1);
    EXPECT_EQ(giftDot(), 0);
}

}  // namespace
}  // namespace entrytest
