// The commander screen's module: every opening lands on the details tab and
// asks for the day's prestige state; the tabs' role requests become their
// messages of module 2; the bestowal's reply marks the day used and names
// the prestige bought.
#include "modules/personInfo/PersonInfoModule.h"

#include <gtest/gtest.h>

#include "PersonInfoFixture.h"

namespace entrytest {
namespace {

using engine::Value;
namespace P = game::PlayerPowerDefine;

// Uses the fixture as it is, under its own suite name.
struct PersonInfoModuleTest : PersonInfoFixture {};

TEST_F(PersonInfoModuleTest, EveryOpeningAsksForThePrestigeStateAndLandsOnTheDetailsFirst) {
    login({{P::POWER_level, 10}});
    openCommander();
    EXPECT_EQ(sent(20010), std::vector<std::string>{R"({"state":0})"});
    EXPECT_TRUE(details().isVisible());
    EXPECT_TRUE(module()->getWidget("PersonInfoPanel", "closeBtn"));
    EXPECT_TRUE(module()->getWidget("PersonInfoPanel", "tabBtn1"));
    // The screen is closed first, so the next opening is a real one and must send 20010 again.
    tap(module()->getWidget("PersonInfoPanel", "closeBtn"));
    step(0.5);
    EXPECT_FALSE(module()->isModuleVisible());

    forgetSent();
    openCommander(game::PersonInfoMRRewardPanel::NAME);
    EXPECT_EQ(sent(20010).size(), 1u);
    EXPECT_TRUE(rewards().isVisible()) << "a named panel that is no tab shows over the details";
    EXPECT_FALSE(details().isVisible());
    // The sent messages aren't forgotten before this call, so the count staying at 1 shows that it
    // added no second request.
    openCommander();
    EXPECT_EQ(sent(20010).size(), 1u) << "an open request for the shown screen changes nothing";
}

// Hands records straight to the view's handler, as no tap is needed to test the mapping from index
// to command. Index 0 gives 20001, 1 gives 20003, 2 gives 20005 and 3 gives 20004.
TEST_F(PersonInfoModuleTest, EachRoleRequestBecomesItsCommand) {
    // The server answers each request, so the next one may follow.
    for (uint32_t cmd : {20001u, 20003u, 20004u, 20005u}) gameServer.answer(2, cmd, Value::map({{"rs", -1}}));
    login({{P::POWER_level, 10}});
    openCommander();
    struct Case {
        Value record;
        uint32_t cmd;
        const char* fields;
    };
    // The index picks the command and isn't sent itself; only type goes along, and only for
    // indexes 2 and 3. So {"index":2,"type":3} leaves as {"type":3}.
    const Case cases[] = {{Value::map({{"index", 0}}), 20001, "{}"},
                          {Value::map({{"index", 1}}), 20003, "{}"},
                          {Value::map({{"index", 2}, {"type", 3}}), 20005, R"({"type":3})"},
                          {Value::map({{"index", 3}, {"type", 0}}), 20004, R"({"type":0})"},
                          {Value::map({{"index", 3}, {"type", 1}}), 20004, R"({"type":1})"}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.record.toJson());
        forgetSent();
        view().onSendItemBtn(c.record);
        // Comparing the whole list also catches a request sent twice.
        EXPECT_EQ(sent(c.cmd), std::vector<std::string>{c.fields});
    }
    forgetSent();
    // Index 4 has no command, and the two energy handlers send nothing either.
    view().onSendItemBtn(Value::map({{"index", 4}}));
    view().onSendEnergyBuy(Value::map());
    view().onSendCanEnergyBuy(Value::map());
    // Leaves time for a late message to go out, so that the empty checks mean something.
    step(0.25);
    for (uint32_t cmd : {20001u, 20003u, 20004u, 20005u, 20011u}) EXPECT_TRUE(sent(cmd).empty()) << cmd;
}

// The reply alone drives the change: it is delivered without any request before it. Type 3 names a
// bestowal and gives the toast with 400 prestige, while type 9 names none and gives no toast, yet
// both move the state from 0 to 1.
TEST_F(PersonInfoModuleTest, ABestowalsReplyMarksTheDayUsedAndNamesThePrestige) {
    struct Case {
        int64_t type;
        std::vector<std::string> toasts;
    };
    for (const Case& c : {Case{3, {"封赏成功，获得400声望"}}, Case{9, {}}}) {
        SCOPED_TRACE(c.type);
        login({{P::POWER_level, 10}}, 0, Value::map({{"fameState", 0}}));
        openCommander();
        // Drops toasts from login and opening, so that only those of the reply are compared.
        toasts.clear();
        game->netChannel().deliver(2, 20005, Value::map({{"rs", 0}, {"type", c.type}}));
        step(0.1);
        EXPECT_EQ(role().getPrestigeState(), 1);
        EXPECT_EQ(toasts, c.toasts);
        // Ends the run by hand; toasts need no clearing here because each pass clears them before
        // its reply.
        endGame();
        journal.clear();
        setup.proxies.clear();
    }
}

}  // namespace
}  // namespace entrytest
