// The development server's troops: a new role's soldiers, wounded and
// default team in the role data, the repair paid in gold or tael with the
// healed soldiers pushed, and the team save checked against the soldiers
// owned; refusals change nothing.
#include "support/devserver/DevSoldierRules.h"

#include "DevServerFixture.h"
#include "support/devserver/DevTroops.h"

namespace devservertest {
namespace {

using testsupport::DevSoldierRules;
using testsupport::DevTeamRules;
using testsupport::DevTroops;

// Plays a client against the development server and compares replies, pushes and role data, mostly
// as values or JSON text. The helpers wrap the two requests under test, 40002 for a repair and
// 70001 for a team save, and build the member entries a team is made of. Tests that change the
// role or expect a refusal read role data 20000 or look for pushes afterwards, so a state that
// moved without an error would show. Accounts are not reused between roles that need a new role's
// soldiers and wounded.
struct DevSoldierRulesTest : DevServerFixture {
    // The request's "type" carries the payment, 1 for gold or 2 for tael, while "typeid" names the
    // soldiers. A typeid of 0 heals without naming a type.
    Value repair(LoopbackWebSocketClient& client, int64_t type, int64_t payment) {
        return call(client, 4, 40002, Value::map({{"typeid", type}, {"type", payment}}));
    }
    Value save(LoopbackWebSocketClient& client, int64_t type, Value members) {
        return call(client, 7, 70001,
                    Value::map({{"info", Value::map({{"type", type}, {"members", members}})}}));
    }
    // Takes the numbers unchecked, so that a test can send a negative count, a foreign slot or an
    // unknown type and see the server refuse it.
    static Value member(int64_t post, int64_t type, int64_t num) {
        return Value::map({{"post", post}, {"typeid", type}, {"num", num}});
    }
};

TEST_F(DevSoldierRulesTest, ANewRoleHasTwoLinesOneWoundedTypeAndADefaultTeam) {
    LoopbackWebSocketClient& client = loggedIn("s1");
    const Value data = call(client, 2, 20000);
    EXPECT_EQ(data["soldierList"].toJson(),
              R"([{"typeid":101,"num":120},{"typeid":401,"num":80}])");
    // The 30 wounded stand apart from the 80 archers held. Healing them costs 600 tael or 3 gold,
    // which the repair test sees again as 5000 - 600 = 4400 and 1000 - 3 = 997.
    EXPECT_EQ(data["soldiers"].toJson(),
              R"([{"typeid":401,"num":30,"repairCrys":600,"repairMoney":3}])");
    EXPECT_TRUE(data["list"].empty());
    EXPECT_TRUE(data["infos"].empty());
    // The default team has type 2 and posts the whole of both stacks, leaving out the wounded.
    EXPECT_EQ(
        data["info"].toJson(),
        R"([{"type":2,"members":[{"post":1,"typeid":101,"num":120},{"post":2,"typeid":401,"num":80}]}])");
}

// Both payments run the same steps, and the diffs pushed as 20002 tell them apart by the attribute
// charged: 206 for gold, 201 for tael.
TEST_F(DevSoldierRulesTest, ARepairPaysItsPriceAndPushesTheHealedSoldiers) {
    struct Case {
        int64_t payment;
        const char* paid;  // the 20002 diff
    };
    // The healed archers fill their stack of the best line-up: the highest
    // fighting capacity (30) rises with them.
    // A gold payment also finishes the day's activity quest of one gold payment (25 points).
    const Case cases[] = {{1, R"([{"typeid":30,"value":10780},{"typeid":206,"value":997},{"typeid":208,"value":25}])"},
                          {2, R"([{"typeid":30,"value":10780},{"typeid":201,"value":4400}])"}};
    int account = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.payment);
        // A new account for each payment, r0 and then r1, because the first repair leaves its role
        // nothing to heal.
        LoopbackWebSocketClient& client = loggedIn("r" + std::to_string(account++));
        const Value reply = repair(client, 0, c.payment);
        EXPECT_EQ(reply["rs"], Value(0));
        EXPECT_TRUE(reply["soldiers"].empty());
        EXPECT_EQ(pushed(20002)["diffs"].toJson(), c.paid);
        // The push carries the new total of the type, 80 held + 30 healed = 110, and leaves out
        // the infantry, whose count did not change.
        EXPECT_EQ(pushed(20007)["soldierList"].toJson(), R"([{"typeid":401,"num":110}])");
        // Naming 401 after the repair without a type shows that the archers were healed by it, so
        // the same valid payment now finds none.
        EXPECT_EQ(repair(client, 401, c.payment)["rs"], Value(DevSoldierRules::NOTHING_WOUNDED));
    }
}

TEST_F(DevSoldierRulesTest, RepairRefusalsChangeNothing) {
    LoopbackWebSocketClient& client = loggedIn("r9");
    // One thing is wrong at a time: 401 has wounded but payment 3 is unknown, then payment 1 is
    // good but 101 has no wounded.
    EXPECT_EQ(repair(client, 401, 3)["rs"], Value(DevSoldierRules::BAD_PAYMENT));
    EXPECT_EQ(repair(client, 101, 1)["rs"], Value(DevSoldierRules::NOTHING_WOUNDED));
    // Null stands for no push: neither a charge nor healed soldiers were told to the client.
    EXPECT_TRUE(pushed(20002).isNull());
    EXPECT_TRUE(pushed(20007).isNull());
    EXPECT_EQ(call(client, 2, 20000)["soldiers"][0]["num"], Value(30));
}

TEST_F(DevSoldierRulesTest, ATeamNamingMoreThanOwnedIsRefused) {
    LoopbackWebSocketClient& client = loggedIn("t1");
    struct Case {
        int64_t type;
        Value members;
        int rs;
    };
    // Counts are added up by type over the whole team: 100 + 21 = 121 infantry exceeds the 120
    // owned although either stack alone would fit. The role has no 305 at all. The last two cases
    // ask for one owned soldier, so the team type 4 and the slot 7 are what is refused.
    const Case cases[] = {
        {1, Value::list({member(1, 101, 100), member(3, 101, 21)}), DevTeamRules::MORE_THAN_OWNED},
        {1, Value::list({member(2, 305, 1)}), DevTeamRules::MORE_THAN_OWNED},
        {4, Value::list({member(1, 101, 1)}), DevTeamRules::BAD_TEAM},
        {1, Value::list({member(7, 101, 1)}), DevTeamRules::BAD_TEAM},
    };
    for (const Case& c : cases) EXPECT_EQ(save(client, c.type, c.members)["rs"], Value(c.rs));

    // All 120 infantry may be posted, since the limit is inclusive. Type 501 on post 9 is not
    // among the role's soldiers and still passes, so that slot is not weighed against them.
    const Value reply = save(client, 1, Value::list({member(1, 101, 120), member(9, 501, 1)}));
    EXPECT_EQ(reply["rs"], Value(0));
    ASSERT_EQ(reply["info"].size(), 2u) << "the new defence team and the default team";
    // Type 1 is added beside the default team of type 2 and comes before it in the list.
    EXPECT_EQ(reply["info"][0]["type"], Value(1));
    EXPECT_EQ(reply["info"][0]["members"].size(), 2u);
    EXPECT_EQ(call(client, 2, 20000)["info"].size(), 2u);
}

// The role owns 120 infantry (101) and 80 archers (401); no count below 0
// may pay for another member, and a slot holds one stack.
TEST_F(DevSoldierRulesTest, ATeamWithANegativeAnUnknownOrADoubledMemberIsRefusedAndChangesNothing) {
    LoopbackWebSocketClient& client = loggedIn("t2");
    // Saves a valid defence team first, so that both team types hold something a refused save
    // could overwrite.
    ASSERT_EQ(save(client, 1, Value::list({member(1, 101, 50)}))["rs"], Value(0));
    const std::string saved = call(client, 2, 20000)["info"].toJson();
    struct Case {
        const char* name;
        Value members;
    };
    // The counts are chosen to pass a plain sum: -100 + 180 = 80 is what the role has in archers,
    // 60 + 60 = 120 what it has in infantry, and a count of 0 for type 999 asks for nothing. The
    // refusal must come from checking the members one by one.
    const Case cases[] = {
        {"a negative member paying for another", Value::list({member(1, 401, -100), member(2, 401, 180)})},
        {"a type the tables lack", Value::list({member(1, 101, 10), member(2, 999, 0)})},
        {"two stacks of one type on one slot", Value::list({member(1, 101, 60), member(1, 101, 60)})},
        {"two types on one slot", Value::list({member(3, 101, 10), member(3, 401, 10)})},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // Both stored teams are tried, the one just saved and the default, and the list must read
        // the same after each refusal.
        for (int64_t type : {1, 2}) {
            EXPECT_EQ(save(client, type, c.members)["rs"], Value(DevTeamRules::BAD_TEAM));
            EXPECT_EQ(call(client, 2, 20000)["info"].toJson(), saved);
        }
    }
    // Infantry stands on posts 1 and 3 here: one type may fill two slots, though one slot may not
    // hold two stacks.
    EXPECT_EQ(save(client, 2, Value::list({member(1, 101, 120), member(2, 401, 80), member(3, 101, 0)}))["rs"],
              Value(0))
        << "every soldier owned, one stack a slot, an empty stack among them";
}

// The role holds three copies of counsellor 101: each saved team posting it
// stands one of them in battle, and the change is pushed.
TEST_F(DevSoldierRulesTest, TheSavedTeamsCounsellorsAreTheCopiesPosted) {
    LoopbackWebSocketClient& client = loggedIn("t3");
    // The steps build on one another, with fightnum going 1, 2, unchanged, 1. In the first step
    // the infantry and the counsellor share the number 101; 120 + 1 would exceed the soldiers
    // owned, so post 9 is counted against the counsellor's copies instead.
    struct Step {
        int64_t type;
        Value members;
        const char* pushed;  // the 20007 adviserInfos, "" for no push
    } steps[] = {
        {2, Value::list({member(1, 101, 120), member(9, 101, 1)}), R"([{"typeId":101,"num":3,"fightnum":1,"quilty":1}])"},
        {1, Value::list({member(2, 401, 80), member(9, 101, 1)}), R"([{"typeId":101,"num":3,"fightnum":2,"quilty":1}])"},
        {1, Value::list({member(2, 401, 80), member(9, 101, 1)}), ""},
        {2, Value::list({member(1, 101, 120)}), R"([{"typeId":101,"num":3,"fightnum":1,"quilty":1}])"},
    };
    for (const Step& s : steps) {
        SCOPED_TRACE(s.type);
        ASSERT_EQ(save(client, s.type, s.members)["rs"], Value(0));
        const Value push = pushed(20007);
        // A missing push becomes the empty text that the repeated save expects: the same team
        // leaves fightnum as it was, so nothing is told.
        EXPECT_EQ(push.isNull() ? "" : push["adviserInfos"].toJson(), s.pushed);
    }
    // After the last step team 1 alone still posts the counsellor.
    EXPECT_EQ(call(client, 2, 20000)["adviserinfo"][0]["fightnum"], Value(1));
}

}  // namespace
}  // namespace devservertest
