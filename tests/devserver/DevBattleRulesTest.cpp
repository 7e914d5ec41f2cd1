// The development server's battles: a start request fights the soldiers the
// role holds, answers the record with the outcome, takes the lost soldiers
// from the role with a push, a victory gives the group's rewards, and a
// repeat fights alike; the acknowledgement
// is answered.
#include "support/devserver/DevBattleRules.h"

#include "DevServerFixture.h"
#include "support/devserver/DevWorld.h"

namespace devservertest {
namespace {

using testsupport::DevBattleRules;

struct DevBattleRulesTest : DevServerFixture {
    LoopbackWebSocketClient& withSoldiers(const std::string& account, int typeId, int64_t num) {
        LoopbackWebSocketClient& client = loggedIn(account);
        server.world().role(account)->setSoldier(typeId, num);
        return client;
    }
    Value start(LoopbackWebSocketClient& client, int64_t id, const Value& infos) {
        return call(client, 5, 50000,
                    Value::map({{"type", 1}, {"id", id}, {"infos", infos}, {"saveTraffic", 1}}));
    }
    static Value member(int post, int typeId, int64_t num) {
        return Value::map({{"post", post}, {"typeid", typeId}, {"num", num}});
    }
};

TEST_F(DevBattleRulesTest, ABattleFightsTheHeldSoldiersAndTakesTheLost) {
    LoopbackWebSocketClient& client = withSoldiers("b1", 101, 200);
    // Asked for more than it holds, the role fights with what it has.
    const Value reply = start(client, 3002, Value::list({member(1, 101, 900), member(9, 1, 1)}));
    EXPECT_EQ(reply["rc"], Value(DevBattleRules::VICTORY));
    EXPECT_EQ(reply["saveTraffic"], Value(1));
    const Value battle = reply["battle"];
    EXPECT_EQ(battle["type"], Value(1));
    ASSERT_EQ(battle["puppets"].size(), 4u) << "one stack of ours, three of group 2";
    EXPECT_EQ(battle["puppets"][0]["attr"]["num"], Value(200));
    EXPECT_EQ(battle["totalSoldierNum"], Value(200));

    const int64_t held = server.world().role("b1")->soldier(101);
    EXPECT_LT(held, 200) << "the defenders strike back";
    std::vector<std::string> changes;
    for (const Reply& push : following()) {
        if (push.cmdId == 20007)
            changes.push_back(push.fields["itemList"].toJson() + " " +
                              push.fields["soldierList"].toJson());
    }
    EXPECT_EQ(changes, (std::vector<std::string>{
                           "null [{\"typeid\":101,\"num\":" + std::to_string(held) + "}]",
                           R"([{"typeid":1003,"num":1},{"typeid":3131,"num":6}] null)"}))
        << "the lost soldiers, then group 2's rewards";
    EXPECT_EQ(battle["reward"]["rewardInfo"].toJson(),
              R"([{"power":401,"typeid":1003,"num":1},{"power":401,"typeid":3131,"num":1}])");
    EXPECT_EQ(call(client, 5, 50001, Value::map({{"id", battle["id"]}}))["rs"], Value(0));

    server.world().role("b1")->setSoldier(101, 200);
    const Value again = start(client, 3002, Value::list({member(1, 101, 200)}));
    EXPECT_NE(again["battle"]["id"], battle["id"]);
    EXPECT_EQ(again["battle"]["rounds"].toJson(), battle["rounds"].toJson());
}

TEST_F(DevBattleRulesTest, ATeamTooWeakLosesAndAnEmptyTeamFightsNobody) {
    LoopbackWebSocketClient& client = withSoldiers("b2", 101, 2);
    const Value lost = start(client, 3002, Value::list({member(1, 101, 2)}));
    EXPECT_EQ(lost["rc"], Value(DevBattleRules::DEFEAT));
    EXPECT_EQ(lost["battle"]["reward"]["rewardInfo"].size(), 0u) << "a defeat gives nothing";
    EXPECT_EQ(server.world().role("b2")->item(1003), 0);
    EXPECT_EQ(server.world().role("b2")->soldier(101), 0);
    const Value empty = start(client, 3002, Value::list({member(1, 101, 2)}));
    EXPECT_EQ(empty["rc"], Value(DevBattleRules::DEFEAT));
    EXPECT_EQ(empty["battle"]["totalSoldierNum"], Value(0));
    EXPECT_EQ(empty["battle"]["rounds"].size(), 0u);
}

}  // namespace
}  // namespace devservertest
