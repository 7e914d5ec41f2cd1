// The development server's commander answers: the military rank, the boom
// refill at the client's price, the command level by book or gold, the day's
// prestige bestowal and its state, energy, and the head portrait; what each
// spends and gains is pushed as attribute changes.
#include "support/devserver/DevCommanderRules.h"

#include "DevServerFixture.h"
#include "support/devserver/DevRole.h"

namespace devservertest {
namespace {

// Each test sets a role's attributes and items straight on the server, sends requests of command
// group 2 and checks the result code together with what was spent and gained. The constants are
// the attribute ids used for both steps. Most amounts are placed exactly at a price or one below
// it, so a refusal and a success together pin the price down. State carries over from one request
// to the next within a test, so the order of the steps matters.
constexpr int PRESTIGE = 104, BOOM = 107, LEVEL = 110, RANK = 113, BOOM_CAP = 116, COMMAND_LEVEL = 117,
              PRESTIGE_LEVEL = 118, TAEL = 201, GOLD = 206;

struct DevCommanderRulesTest : DevServerFixture {
    testsupport::DevRole& role() { return *server.role("r1"); }
    // A reply without `rs` reads as -99, which matches none of the codes expected here, so a
    // missing field cannot pass for a success.
    int64_t rs(const Value& reply) { return reply["rs"].asInt(-99); }
};

TEST_F(DevCommanderRulesTest, TheRankRisesWithTheLevelAndTheTaelsItNeeds) {
    LoopbackWebSocketClient& client = loggedIn("r1");
    struct Case {
        int64_t rank, level, tael, rs;
    };
    // Rank 2 asks for level 10 and 12000 taels: level 9 gives -4 and 11999 taels give -3, while
    // rank 17 is refused whatever the role has. The success stands last because the checks after
    // the loop read the state it leaves.
    for (const Case& c : {Case{2, 9, 12000, -4}, Case{2, 10, 11999, -3}, Case{17, 80, 100000, -2},
                          Case{2, 10, 12000, 0}}) {
        SCOPED_TRACE(c.rank * 100 + c.level);
        role().setAttr(RANK, c.rank);
        role().setAttr(LEVEL, c.level);
        role().setAttr(TAEL, c.tael);
        EXPECT_EQ(rs(call(client, 2, 20001)), c.rs);
    }
    EXPECT_EQ(role().attr(RANK), 3);
    EXPECT_EQ(role().attr(TAEL), 0);
    EXPECT_FALSE(pushed(20002).isNull()) << "the new rank and taels are pushed";
}

TEST_F(DevCommanderRulesTest, BoomAndCommandLevelCostWhatTheClientShows) {
    LoopbackWebSocketClient& client = loggedIn("r1");
    role().setAttr(BOOM_CAP, 1000);
    role().setAttr(BOOM, 100);
    // Boom stands at 100, so reaching 410 means a refill of 310; 13 gold is one short of its
    // price, and 14 leaves exactly nothing.
    role().setAttr(GOLD, 13);
    EXPECT_EQ(rs(call(client, 2, 20003)), -4) << "in danger the gap to 410 costs 14";
    role().setAttr(GOLD, 14);
    EXPECT_EQ(rs(call(client, 2, 20003)), 0);
    EXPECT_EQ(role().attr(BOOM), 410);
    EXPECT_EQ(role().attr(GOLD), 0);

    role().setAttr(LEVEL, 10);
    role().setAttr(COMMAND_LEVEL, 0);
    // Type 0 pays with a book and type 1 with gold.
    EXPECT_EQ(rs(call(client, 2, 20004, Value::map({{"type", 0}}))), -3) << "no book";
    role().setItem(testsupport::DevCommanderRules::COMMAND_BOOK, 1);
    EXPECT_EQ(rs(call(client, 2, 20004, Value::map({{"type", 0}}))), 0) << "level 0 always succeeds";
    EXPECT_EQ(role().item(testsupport::DevCommanderRules::COMMAND_BOOK), 0);
    EXPECT_EQ(rs(call(client, 2, 20004, Value::map({{"type", 1}}))), -4) << "28 gold short";
    // The book raised the command level from 0 to 1, so this payment is for the step from 1 to 2.
    role().setAttr(GOLD, 28);
    EXPECT_EQ(rs(call(client, 2, 20004, Value::map({{"type", 1}}))), 0);
    EXPECT_EQ(role().attr(COMMAND_LEVEL), 2);
    // Equal to the player level of 10 set above, which is already the limit.
    role().setAttr(COMMAND_LEVEL, 10);
    EXPECT_EQ(rs(call(client, 2, 20004, Value::map({{"type", 1}}))), -1) << "not past the player level";
    // With the command level back at 0 the limit is not the reason; player level 3 itself is too
    // low, and that has its own code.
    role().setAttr(LEVEL, 3);
    role().setAttr(COMMAND_LEVEL, 0);
    EXPECT_EQ(rs(call(client, 2, 20004, Value::map({{"type", 1}}))), -6);
}

TEST_F(DevCommanderRulesTest, OneBestowalADayAndItsStateInTheRoleData) {
    LoopbackWebSocketClient& client = loggedIn("r1");
    EXPECT_EQ(call(client, 2, 20010, Value::map({{"state", 0}}))["state"], Value(0));
    EXPECT_EQ(rs(call(client, 2, 20005, Value::map({{"type", 9}}))), -2);
    // One tael below the price of type 1.
    role().setAttr(TAEL, 9999);
    EXPECT_EQ(rs(call(client, 2, 20005, Value::map({{"type", 1}}))), -3);
    role().setAttr(TAEL, 10000);
    // The bestowal adds 50, so 60 becomes 110 and passes the 100 at which prestige level 1 starts.
    role().setAttr(PRESTIGE, 60);
    const Value bought = call(client, 2, 20005, Value::map({{"type", 1}}));
    EXPECT_EQ(rs(bought), 0);
    EXPECT_EQ(bought["type"], Value(1));
    EXPECT_EQ(role().attr(PRESTIGE), 110);
    EXPECT_EQ(role().attr(PRESTIGE_LEVEL), 1) << "level 1 starts at 100";
    // Another type is refused as well: the day's bestowal is shared between the types.
    EXPECT_EQ(rs(call(client, 2, 20005, Value::map({{"type", 2}}))), -1);
    EXPECT_EQ(call(client, 2, 20010, Value::map({{"state", 0}}))["state"], Value(1));
    EXPECT_EQ(call(client, 2, 20000)["actorInfo"]["fameState"], Value(1));
}

TEST_F(DevCommanderRulesTest, EnergyGrowsDearerAndTheHeadIsKept) {
    LoopbackWebSocketClient& client = loggedIn("r1");
    // Enough for the first purchase at 5 but not for the second: 14 - 5 leaves 9 against a price
    // of 10, and the refusal leaves the 9 untouched.
    role().setAttr(GOLD, 14);
    EXPECT_EQ(call(client, 2, 20000)["actorInfo"]["engryprice"], Value(5));
    EXPECT_EQ(rs(call(client, 2, 20011)), 0);
    EXPECT_EQ(rs(call(client, 2, 20011)), -1) << "the second costs 10";
    EXPECT_EQ(role().attr(GOLD), 9);

    // The pendant is the same as in the accepted request below, so it is the icon that is refused.
    EXPECT_EQ(rs(call(client, 2, 20012, Value::map({{"iconId", 999}, {"pendantId", 101}}))), -1);
    const Value head = call(client, 2, 20012, Value::map({{"iconId", 202}, {"pendantId", 101}}));
    EXPECT_EQ(head["iconId"], Value(202));
    EXPECT_EQ(call(client, 2, 20000)["actorInfo"]["iconId"], Value(202));
    EXPECT_EQ(rs(call(client, 2, 20300, Value::map({{"remainlist", Value::list({Value(5)})}}))), -1);
}

}  // namespace
}  // namespace devservertest
