// The development server's arena: the ladder slice a role is offered, the
// challenge with its checks, cool-down and battle, buying challenges and
// the cool-down, the reports of both sides with the push to an attacked
// role and the replay of their battle, and the points shop.
#include "support/devserver/DevArenaRules.h"

#include "DevServerFixture.h"
#include "support/devserver/DevArena.h"

namespace devservertest {
namespace {

using testsupport::DevArenaRules;

// Ranks depend on how many roles have joined before: the first to open the arena in a test gets
// rank 9, the second rank 10. Each test therefore logs in its own accounts, in the order it needs.
struct DevArenaRulesTest : DevServerFixture {
    // Saves an arena team of the new role's soldiers.
    void saveArenaTeam(LoopbackWebSocketClient& c) {
        const Value members = Value::list({Value::map({{"post", 1}, {"typeid", 101}, {"num", 100}}),
                                           Value::map({{"post", 2}, {"typeid", 401}, {"num", 80}})});
        // Type 3 is the arena's team, the same type the battle request uses. A failed ASSERT ends
        // this helper only, not the test that called it.
        ASSERT_EQ(call(c, 7, 70001, Value::map({{"info", Value::map({{"type", 3}, {"members", members}})}}))["rs"],
                  Value(0));
    }
    static std::vector<int64_t> ranks(const Value& record) {
        std::vector<int64_t> out;
        for (const Value& f : record["fightInfos"].items()) out.push_back(f["rank"].asInt());
        return out;
    }
    int64_t gold(const std::string& account) { return server.role(account)->attr(206); }
    // The next push of a command that reaches an idle client.
    Value nextPush(LoopbackWebSocketClient& c, uint32_t cmdId) {
        // Starts behind what the client already holds, so a push received before this call is not
        // found.
        std::size_t seen = c.messages().size();
        for (;;) {
            // A wait that runs out gives a null Value. Otherwise the messages are taken one by
            // one, and each may decode to several replies.
            if (!pump.pumpUntil([&] { return c.messages().size() > seen; }, 200)) return Value();
            for (const Reply& r : decode(c.messages()[seen++]))
                if (r.cmdId == cmdId) return r.fields;
        }
    }
};

TEST_F(DevArenaRulesTest, ARoleJoinsAtTheBottomAndIsOfferedTheFiveRanksAbove) {
    LoopbackWebSocketClient& c = loggedIn("a1");
    const Value record = call(c, 20, 200000);
    EXPECT_EQ(record["rs"], Value(0));
    // The new role stands at rank 9 and sees ranks 4 to 8 above it, then itself, six entries in
    // all.
    EXPECT_EQ(ranks(record), (std::vector<int64_t>{4, 5, 6, 7, 8, 9}));
    EXPECT_EQ(record["fightInfos"][5]["name"].asText(), server.role("a1")->name) << "its own entry last";
    // Plain char may be signed, in which case the byte 0xFF would compare as -1 and not as 255;
    // hence the cast.
    EXPECT_EQ(static_cast<unsigned char>(record["fightInfos"][4]["playerId"].asText().back()), 0xFF)
        << "a keeper is no real player";
    EXPECT_EQ(record["challengetimes"], Value(5));
    EXPECT_EQ(record["money"], Value(5));
    // No day has been settled for this role yet, so there is no last rank.
    EXPECT_EQ(record["lasttimes"], Value(-1));
    EXPECT_EQ(record["remainTime"], Value(0));
    EXPECT_GT(record["nextRefreshTime"].asInt(), 0);

    LoopbackWebSocketClient& second = loggedIn("a2");
    EXPECT_EQ(ranks(call(second, 20, 200000)), (std::vector<int64_t>{5, 6, 7, 8, 9, 10}));
}

TEST_F(DevArenaRulesTest, AChallengeNeedsATeamAChallengeAndNoCoolDownAndFightsOnce) {
    LoopbackWebSocketClient& c = loggedIn("c1");
    call(c, 20, 200000);
    EXPECT_EQ(call(c, 20, 200001, Value::map({{"rank", 8}}))["rs"], Value(DevArenaRules::BAD_REQUEST))
        << "no arena team";
    saveArenaTeam(c);
    struct Case {
        int64_t rank;
        int rs;
    } refusals[] = {{9, DevArenaRules::BAD_REQUEST}, {0, DevArenaRules::BAD_REQUEST}, {10, DevArenaRules::BAD_REQUEST}};
    // The role's own rank, one below the ladder's start and one past its own are all refused. None
    // of them costs a challenge or starts the cool-down, since rank 8 is accepted straight after.
    for (const Case& r : refusals) EXPECT_EQ(call(c, 20, 200001, Value::map({{"rank", r.rank}}))["rs"], Value(r.rs));

    EXPECT_EQ(call(c, 20, 200001, Value::map({{"rank", 8}}))["rs"], Value(0));
    // The challenge only opens the fight; this request runs it. The infos list can be empty
    // because the saved team does the fighting.
    const Value battle = call(c, 5, 50000, Value::map({{"type", 3}, {"infos", Value::list()}, {"saveTraffic", 0}}));
    ASSERT_TRUE(battle["battle"].isMap());
    EXPECT_EQ(server.role("c1")->soldier(101), 120) << "the arena loses nobody";
    const Value record = call(c, 20, 200000);
    EXPECT_EQ(record["challengetimes"], Value(4));
    EXPECT_EQ(record["remainTime"], Value(DevArenaRules::COOL_DOWN));
    // The role still has four challenges, so it is the cool-down that refuses this one.
    EXPECT_EQ(call(c, 20, 200001, Value::map({{"rank", 7}}))["rs"], Value(DevArenaRules::NOT_NOW));

    // 600 s of cool-down cost 10 gold; the first bought challenge 5, the next 8.
    const int64_t before = gold("c1");
    EXPECT_EQ(call(c, 20, 200006)["rs"], Value(0));
    EXPECT_EQ(gold("c1"), before - 10);
    // With the cool-down bought off there is nothing left to pay for, and no more gold is taken.
    EXPECT_EQ(call(c, 20, 200006)["rs"], Value(DevArenaRules::NOT_NOW));
    const Value bought = call(c, 20, 200003);
    EXPECT_EQ(bought["challengetimes"], Value(5));
    EXPECT_EQ(bought["money"], Value(8));
    // 10 for the cool-down and 5 for the challenge.
    EXPECT_EQ(gold("c1"), before - 15);
}

TEST_F(DevArenaRulesTest, AFightLeavesReportsForBothSidesAndTellsTheAttackedRole) {
    LoopbackWebSocketClient& defender = loggedIn("d1");
    saveArenaTeam(defender);
    // Joining before the attacker is what puts the defender at rank 9, the rank challenged below.
    call(defender, 20, 200000);  // rank 9
    LoopbackWebSocketClient& attacker = loggedIn("d2");
    saveArenaTeam(attacker);
    call(attacker, 20, 200000);  // rank 10
    ASSERT_EQ(call(attacker, 20, 200001, Value::map({{"rank", 9}}))["rs"], Value(0));
    EXPECT_EQ(pushed(200104)["perInfos"]["type"], Value(1)) << "the attacker hears of its own report";

    const Value push = nextPush(defender, 200104);
    // The type tells the reader's side: 1 for the attacker, 2 for the attacked role, and 3 for an
    // entry in the list of all fights.
    EXPECT_EQ(push["perInfos"]["type"], Value(2));
    EXPECT_EQ(push["perInfos"]["attack"].asText(), server.role("d2")->name);
    const Value lists = call(attacker, 20, 200100);
    ASSERT_EQ(lists["perInfos"].size(), 1u);
    EXPECT_EQ(lists["perInfos"][0]["type"], Value(1));
    EXPECT_EQ(lists["allInfos"][0]["type"], Value(3));
    const Value id = lists["perInfos"][0]["id"];
    const Value read = call(attacker, 20, 200101, Value::map({{"type", 1}, {"id", id}}));
    EXPECT_EQ(read["infos"]["protect"]["name"].asText(), server.role("d1")->name);
    EXPECT_GT(read["infos"]["battleId"].asInt(), 0);
    // The report's replay sends the fight again, whichever side asks.
    for (LoopbackWebSocketClient* side : {&attacker, &defender}) {
        ASSERT_EQ(call(*side, 16, 160005, Value::map({{"battleId", read["infos"]["battleId"]}}))["rs"], Value(0));
        EXPECT_EQ(pushed(50000)["battle"]["id"], read["infos"]["battleId"]);
    }
    // Each side has a report of its own under its own id, so the defender's id means nothing in
    // the attacker's list.
    EXPECT_EQ(call(attacker, 20, 200101, Value::map({{"type", 1}, {"id", push["perInfos"]["id"]}}))["rs"],
              Value(DevArenaRules::BAD_REQUEST))
        << "another role's report";
    // Takes a list of ids and removes them from the role's own reports alone.
    call(attacker, 20, 200102, Value::map({{"id", Value::list({id})}}));
    EXPECT_EQ(call(attacker, 20, 200100)["perInfos"].size(), 0u);
    EXPECT_EQ(call(attacker, 20, 200105)["allInfos"].size(), 1u) << "the all-report list stays";
}

TEST_F(DevArenaRulesTest, ANewDaySettlesTheRankAndGivesBackTheChallenges) {
    LoopbackWebSocketClient& c = loggedIn("n1");
    saveArenaTeam(c);
    call(c, 20, 200000);
    EXPECT_EQ(call(c, 20, 200005)["rs"], Value(DevArenaRules::NOT_NOW)) << "nothing to claim yet";
    call(c, 20, 200003);  // six challenges, one bought
    advance(86400);
    const Value record = call(c, 20, 200000);
    EXPECT_EQ(record["lasttimes"], Value(9));
    // 1 is a reward waiting to be claimed, 2 one already taken.
    EXPECT_EQ(record["lastReward"], Value(1));
    // Six were left the day before; the bought one does not carry over.
    EXPECT_EQ(record["challengetimes"], Value(5));
    EXPECT_EQ(record["money"], Value(5)) << "no challenge bought today";
    // Ranks 4 to 10 give 200 gold, two strategy books and 20 speed-ups.
    const int64_t gold = server.role("n1")->attr(206);
    const int64_t books = server.role("n1")->item(4049);
    EXPECT_EQ(call(c, 20, 200005)["rs"], Value(0));
    EXPECT_EQ(server.role("n1")->attr(206), gold + 200);
    EXPECT_EQ(server.role("n1")->item(4049), books + 2);
    EXPECT_EQ(call(c, 20, 200000)["lastReward"], Value(2));
    EXPECT_EQ(call(c, 20, 200005)["rs"], Value(DevArenaRules::NOT_NOW));
}

TEST_F(DevArenaRulesTest, TheShopSellsForArenaPoints) {
    LoopbackWebSocketClient& c = loggedIn("s1");
    EXPECT_EQ(call(c, 20, 200004, Value::map({{"id", 11}}))["rs"], Value(DevArenaRules::SHORT));
    EXPECT_EQ(call(c, 20, 200004, Value::map({{"id", 99}}))["rs"], Value(DevArenaRules::BAD_REQUEST));
    // The first number is the attribute id of the arena points, the second the amount. It is
    // exactly the price of row 11, so 0 remains.
    server.role("s1")->setAttr(108, 108);
    const int64_t held = server.role("s1")->item(4017);
    EXPECT_EQ(call(c, 20, 200004, Value::map({{"id", 11}}))["rs"], Value(0)) << "the last point buys";
    EXPECT_EQ(server.role("s1")->attr(108), 0);
    EXPECT_EQ(server.role("s1")->item(4017), held + 1);
}

}  // namespace
}  // namespace devservertest
