// The campaign's fight service over the real troop screen: the pre-fight
// question starts the kept battle only on a yes while the asking panel is
// shown (the dungeon map's tests see the panel close); the sweep fights merge their soldiers before
// the popup hears them; the times are asked for the current dungeon.
#include "game/proxy/TeamDetailProxy.h"

#include <gtest/gtest.h>

#include "TeamModuleFixture.h"

namespace entrytest {
namespace {

using engine::Value;

// Keeps each reply as JSON text, so a null reply is recorded as "null" and can be told from no
// call at all.
class SweepJournal : public game::SweepAnswers {
public:
    void updateData(const Value& reply) override { answers.push_back(reply.toJson()); }
    std::vector<std::string> answers;
};

struct TeamDetailProxyTest : TeamModuleFixture {
    void enter() {
        startTroops();
        loginTroops(15);
        own({{401, 5000}});
        openTeam();
        fights = dynamic_cast<game::TeamDetailProxy*>(game->getProxy("TeamDetail"));
        ASSERT_NE(fights, nullptr);
    }
    // Scripts the in-process server to reply to a command with the same module and command and
    // nothing but rs. The cases below script one command repeatedly and count on the latest script
    // being the one used.
    void answer(uint8_t module, uint32_t cmd, int rs) {
        gameServer.answer(
            module, cmd,
            [this, module, cmd, rs](const testsupport::TestGameServer::Message&, const Value&) {
                return std::vector<testsupport::TestGameServer::Message>{
                    gameServer.message(module, cmd, Value::map({{"rs", rs}}))};
            });
    }
    static Value battle() {
        return Value::map(
            {{"type", 1},
             {"id", 1101},
             {"infos", Value::list({Value::map({{"post", 1}, {"typeid", 401}, {"num", 10}})})}});
    }
    game::TeamDetailProxy* fights = nullptr;
};

TEST_F(TeamDetailProxyTest, AYesStartsTheKeptBattleOnlyForTheShownPanel) {
    enter();
    struct Case {
        const char* what;
        bool panelShown;
        bool panelSet;
        int rs;
        bool starts;
    };
    // Each of the first three cases breaks a single condition: the server's yes, the panel's
    // visibility, the panel being set. The last one meets all three, which shows that the earlier
    // silence came from the broken condition.
    for (const Case& c :
         {Case{"refused", true, true, -2, false}, Case{"panel hidden", false, true, 0, false},
          Case{"nobody asked", true, false, 0, false}, Case{"allowed", true, true, 0, true}}) {
        SCOPED_TRACE(c.what);
        if (c.panelShown) {
            setTab().show();
        } else {
            setTab().hide();
        }
        ASSERT_EQ(setTab().isVisible(), c.panelShown);
        fights->setCurPanel(c.panelSet ? &setTab() : nullptr);
        // The battle has to be kept before the question goes out, since the reply carries only rs
        // and nothing to fight with.
        fights->setSendData(battle());
        answer(6, 60002, c.rs);
        // Sent messages pile up over the rounds, so each round is measured against the count just
        // before its own question.
        const std::size_t before = sent(50000).size();
        fights->onTriggerNet60002Req(Value::map({{"battleType", 1}, {"evendId", 1101}}));
        step(0.5);
        ASSERT_EQ(sent(50000).size(), before + (c.starts ? 1 : 0));
        if (!c.starts) continue;
        const Value request = engine::parseJson(sent(50000).back());
        EXPECT_EQ(request["id"], Value(1101));
        EXPECT_EQ(request["infos"].size(), 1u);
        EXPECT_TRUE(request.has("saveTraffic")) << "the battle store adds the auto-battle switch";
    }
    EXPECT_EQ(sent(60002).back(), R"({"battleType":1,"evendId":1101})");

    // setSendData is not called again here: the battle kept in the loop's last round is still
    // there and goes out a second time. The total of two is one start from the loop and one from
    // this question.
    setTab().show();
    fights->setCurPanel(&setTab());
    answer(27, 270001, 0);
    fights->onTriggerNet270001Req(Value::map({{"id", 1101}}));
    step(0.5);
    EXPECT_EQ(sent(270001).back(), R"({"id":1101})");
    EXPECT_EQ(sent(50000).size(), 2u) << "the legion dungeon's yes takes the same road";
}

TEST_F(TeamDetailProxyTest, ASweepFightMergesItsSoldiersBeforeThePopupHearsIt) {
    enter();
    auto* soldiers = dynamic_cast<game::SoldierAccess*>(game->getProxy("Soldier"));
    ASSERT_NE(soldiers, nullptr);
    // The reply's num is the new total, not a loss: 5000 owned becomes 4990.
    fights->onTriggerNet60005Resp(Value::map(
        {{"rs", 0}, {"soldierInfo", Value::list({Value::map({{"typeid", 401}, {"num", 4990}})})}}));
    EXPECT_EQ(soldiers->getSoldierCountById(401), 4990)
        << "with no popup only the soldiers are merged";

    SweepJournal popup;
    // The proxy gets a plain pointer to a local object, so it is set back to null below, before
    // the popup goes out of scope.
    fights->setSleepPanel(&popup);
    fights->onTriggerNet60005Resp(
        Value::map({{"rs", 0},
                    {"continue", 4},
                    {"soldierInfo", Value::list({Value::map({{"typeid", 401}, {"num", 4980}})})}}));
    // The num of 1 is far from 4980 on purpose: if a refused reply were merged, the count would
    // show it.
    fights->onTriggerNet60005Resp(Value::map(
        {{"rs", -3}, {"soldierInfo", Value::list({Value::map({{"typeid", 401}, {"num", 1}})})}}));
    EXPECT_EQ(soldiers->getSoldierCountById(401), 4980) << "a refused fight merges nothing";
    ASSERT_EQ(popup.answers.size(), 2u);
    EXPECT_NE(popup.answers[0].find("\"continue\":4"), std::string::npos);
    EXPECT_EQ(popup.answers[1], "null") << "a refusal reaches the popup as no answer";
    fights->setSleepPanel(nullptr);

    // Both numbers of the current pair are 2, so the type of 1 in the request can't have come from
    // it; it matches the argument, while the dungeon id comes from the store.
    dungeon->current = {2, 2};
    fights->buyChallengeTimes(1);
    step(0.2);
    EXPECT_EQ(sent(60004).back(), R"({"type":1,"dungeoId":2})");
}

}  // namespace
}  // namespace entrytest
