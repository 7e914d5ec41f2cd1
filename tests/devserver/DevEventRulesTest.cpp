// The development server's event fights: the pre-fight question for the
// authored events, the fight itself as a battle that marks the event won,
// challenge times priced and bought, and the sweep of a won event with its
// rewards, losses, silver and the reason it cannot go on; refusals change
// nothing.
#include "support/devserver/DevEventRules.h"

#include "DevServerFixture.h"
#include "support/devserver/DevBattleRules.h"
#include "support/devserver/DevRole.h"
#include "support/devserver/DevWorld.h"

namespace devservertest {
namespace {

using testsupport::DevBattleRules;
using testsupport::DevEventRules;

struct DevEventRulesTest : DevServerFixture {
    static Value team() {
        return Value::list({Value::map({{"post", 1}, {"typeid", 101}, {"num", 120}}),
                            Value::map({{"post", 2}, {"typeid", 401}, {"num", 80}})});
    }
    Value ask(LoopbackWebSocketClient& client, int64_t type, int64_t event) {
        return call(client, 6, 60002, Value::map({{"battleType", type}, {"evendId", event}}));
    }
    Value fight(LoopbackWebSocketClient& client, int64_t type, int64_t event) {
        return call(client, 5, 50000,
                    Value::map({{"type", type}, {"id", event}, {"infos", team()}, {"saveTraffic", 0}}));
    }
    Value sweep(LoopbackWebSocketClient& client, int64_t type, int64_t event) {
        return call(client, 6, 60005, Value::map({{"type", type}, {"id", event}, {"infos", team()}}));
    }
    Value times(LoopbackWebSocketClient& client, int64_t type) {
        return call(client, 6, 60004, Value::map({{"type", type}, {"dungeoId", 1}}));
    }
    testsupport::DevRole& role(const std::string& account) { return *server.world().role(account); }
};

TEST_F(DevEventRulesTest, OnlyAnAuthoredEventOfItsTypeMayBeFought) {
    LoopbackWebSocketClient& client = loggedIn("e1");
    struct Case {
        int64_t type, event;
        int rs;
    };
    for (const Case& c : {Case{1, 101, 0}, Case{1, 102, 0}, Case{2, 201, 0}, Case{2, 101, DevEventRules::NO_EVENT},
                          Case{1, 999, DevEventRules::NO_EVENT}}) {
        SCOPED_TRACE(c.event);
        EXPECT_EQ(ask(client, c.type, c.event)["rs"], Value(c.rs));
    }
}

TEST_F(DevEventRulesTest, TheFightIsABattleAgainstTheEventsOwnGroup) {
    LoopbackWebSocketClient& client = loggedIn("e2");
    const Value reply = fight(client, 1, 101);
    EXPECT_EQ(reply["rc"], Value(DevBattleRules::VICTORY));
    const Value puppets = reply["battle"]["puppets"];
    ASSERT_EQ(puppets.size(), 4u) << "our two stacks and the event's two";
    EXPECT_EQ(puppets[2]["attr"]["num"], Value(4));
    EXPECT_EQ(reply["battle"]["reward"]["rewardInfo"].toJson(),
              R"([{"power":401,"typeid":1001,"num":1}])");
}

TEST_F(DevEventRulesTest, OnlyAWonEventIsSweptAndEachSweepIsAFightWithItsCosts) {
    LoopbackWebSocketClient& client = loggedIn("e3");
    EXPECT_EQ(sweep(client, 1, 101)["rs"], Value(DevEventRules::NOT_WON));
    EXPECT_EQ(role("e3").attr(201), 5000) << "a refusal takes nothing";
    fight(client, 1, 101);
    const int64_t infantry = role("e3").soldier(101);
    const Value reply = sweep(client, 1, 101);
    ASSERT_EQ(reply["rs"], Value(0));
    EXPECT_EQ(reply["continue"], Value(0));
    EXPECT_EQ(reply["costTael"], Value(DevEventRules::SWEEP_TAEL));
    EXPECT_EQ(role("e3").attr(201), 5000 - DevEventRules::SWEEP_TAEL);
    EXPECT_EQ(reply["rewards"].toJson(), R"([{"power":401,"typeid":1001,"num":1}])");
    for (const Value& lost : reply["costInfos"].items()) {
        EXPECT_GT(lost["num"].asInt(), 0);
        if (lost["typeid"].asInt() == 101) {
            EXPECT_EQ(role("e3").soldier(101), infantry - lost["num"].asInt());
        }
    }
    EXPECT_EQ(reply["soldierInfo"].size(), reply["costInfos"].size())
        << "the new count of every type that lost soldiers";
}

TEST_F(DevEventRulesTest, TheSweepSaysWhenTheEnergyOrTheTimesRunOut) {
    LoopbackWebSocketClient& client = loggedIn("e4");
    fight(client, 1, 101);
    fight(client, 2, 201);
    // 20 energy at 6 a fight: the third leaves too little for a fourth.
    std::vector<int64_t> next;
    for (int i = 0; i < 3; ++i) next.push_back(sweep(client, 1, 101)["continue"].asInt());
    EXPECT_EQ(next, (std::vector<int64_t>{0, 0, 1}));
    EXPECT_EQ(sweep(client, 1, 101)["rs"], Value(DevEventRules::NO_ENERGY));
    // Three challenge times of the adventure dungeon.
    next.clear();
    for (int i = 0; i < 3; ++i) next.push_back(sweep(client, 2, 201)["continue"].asInt());
    EXPECT_EQ(next, (std::vector<int64_t>{0, 0, 4}));
    EXPECT_EQ(sweep(client, 2, 201)["rs"], Value(DevEventRules::NO_TIMES));
}

TEST_F(DevEventRulesTest, ChallengeTimesArePricedAndBoughtWithGold) {
    LoopbackWebSocketClient& client = loggedIn("e5");
    const Value price = times(client, 1);
    EXPECT_EQ(price["money"], Value(DevEventRules::TIMES_PRICE));
    EXPECT_EQ(price["type"], Value(1));
    EXPECT_EQ(role("e5").attr(206), 1000) << "asking costs nothing";
    const Value bought = times(client, 2);
    EXPECT_EQ(bought["rs"], Value(0));
    EXPECT_EQ(bought["advanceTimes"], Value(3 + DevEventRules::TIMES_BOUGHT));
    EXPECT_EQ(role("e5").attr(206), 1000 - DevEventRules::TIMES_PRICE);
    role("e5").setAttr(206, DevEventRules::TIMES_PRICE - 1);
    EXPECT_EQ(times(client, 2)["rs"], Value(DevEventRules::CANNOT_PAY));
    EXPECT_EQ(role("e5").attr(206), DevEventRules::TIMES_PRICE - 1);
}

}  // namespace
}  // namespace devservertest
