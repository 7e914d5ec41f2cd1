// The development server's battles: a start request fights the soldiers the
// role holds (its saved team when it names none), answers the record with
// the outcome, splits the fallen into lost and wounded by the battle type
// with their pushes, a victory gives the group's rewards, and a repeat
// fights alike; the acknowledgement is answered.
#include "support/devserver/DevBattleRules.h"

#include <cmath>

#include "DevServerFixture.h"
#include "support/devserver/DevTroops.h"
#include "support/devserver/DevWorld.h"

namespace devservertest {
namespace {

using testsupport::DevBattleRules;

struct DevBattleRulesTest : DevServerFixture {
    // Sets the count on the role directly, then clears the journal, so that the changes a test
    // reads afterwards come from the battle and not from this preparation.
    LoopbackWebSocketClient& withSoldiers(const std::string& account, int typeId, int64_t num) {
        LoopbackWebSocketClient& client = loggedIn(account);
        server.world().role(account)->setSoldier(typeId, num);
        server.world().role(account)->journal().clear();
        return client;
    }
    // infos is a list of member() entries; an empty list asks for the saved team. The type decides
    // what becomes of the fallen and defaults to 1, which costs no soldiers.
    Value start(LoopbackWebSocketClient& client, int64_t id, const Value& infos, int type = 1) {
        return call(client, 5, 50000,
                    Value::map({{"type", type}, {"id", id}, {"infos", infos}, {"saveTraffic", 1}}));
    }
    // The soldiers of the attacking stack at `slot` that fell, from the record.
    static int64_t fallen(const Value& battle, int slot) {
        int64_t start = 0;
        for (const Value& entry : battle["puppets"].items())
            if (entry["attr"]["index"].asInt() == slot) start = entry["attr"]["num"].asInt();
        // Starts at full strength, so a stack that was never struck has 0 fallen. Each later entry
        // replaces the number, as the record gives soldiers left and not soldiers lost: 200 at
        // first and 180 in the last entry makes 20. A slot without a puppet also gives 0.
        int64_t left = start;
        for (const Value& round : battle["rounds"].items())
            for (const Value& target : round["targets"].items())
                if (target["index"].asInt() == slot) left = target["num"].asInt();
        return start - left;
    }
    static Value member(int post, int typeId, int64_t num) {
        return Value::map({{"post", post}, {"typeid", typeId}, {"num", num}});
    }
};

TEST_F(DevBattleRulesTest, ALevelBattleFightsTheHeldSoldiersAndLosesNobody) {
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

    EXPECT_GT(fallen(battle, 11), 0) << "the defenders strike back";
    // The record shows fallen soldiers while the role keeps all 200: for this type the losses
    // exist in the replay alone.
    EXPECT_EQ(server.world().role("b1")->soldier(101), 200) << "a level battle loses nobody";
    std::vector<std::string> changes;
    // Collects the item and soldier changes pushed after the reply. One entry with a null
    // soldierList proves that the rewards were pushed and no soldier count was. The push says 6 of
    // item 3131 where rewardInfo says 1, so the two numbers must not be compared with each other.
    for (const Reply& push : following()) {
        if (push.cmdId == 20007 || push.cmdId == 40001)
            changes.push_back(push.fields["itemList"].toJson() + " " +
                              push.fields["soldierList"].toJson());
    }
    EXPECT_EQ(
        changes,
        (std::vector<std::string>{R"([{"typeid":1003,"num":1},{"typeid":3131,"num":6}] null)"}))
        << "group 2's rewards alone";
    EXPECT_EQ(battle["reward"]["rewardInfo"].toJson(),
              R"([{"power":401,"typeid":1003,"num":1},{"power":401,"typeid":3131,"num":1}])");
    EXPECT_EQ(call(client, 5, 50001, Value::map({{"id", battle["id"]}}))["rs"], Value(0));

    // The role still holds 200, so asking for 200 fields the same stack as the capped 900 did. The
    // rounds must match although the battle gets a new id, so the id must not sway the rolls.
    const Value again = start(client, 3002, Value::list({member(1, 101, 200)}));
    EXPECT_NE(again["battle"]["id"], battle["id"]);
    EXPECT_EQ(again["battle"]["rounds"].toJson(), battle["rounds"].toJson());
}

TEST_F(DevBattleRulesTest, TheFallenAreLostAndWoundedByTheBattleType) {
    // Both rates are percentages of the fallen: lostRate is the part that leaves the army,
    // repairRate the part that joins the wounded. Under type 4, 7 fallen cost 7 soldiers and add 7
    // * 80 / 100 = 5 wounded, the fraction being dropped. Each type has its own account, so no
    // case sees another's losses.
    struct Case {
        const char* account;
        int type;
        int64_t lostRate, repairRate;
    };
    for (const Case& c : {Case{"f1", 1, 0, 0}, Case{"f2", 2, 100, 100}, Case{"f3", 3, 0, 0},
                          Case{"f4", 4, 100, 80}, Case{"f6", 6, 0, 0}}) {
        SCOPED_TRACE(c.type);
        LoopbackWebSocketClient& client = withSoldiers(c.account, 101, 60);
        testsupport::DevTroops& troops =
            server.world().role(c.account)->state<testsupport::DevTroops>();
        // Read before the battle, because the check below is on the increase and does not assume
        // that the role starts without wounded.
        const int64_t woundedBefore = troops.wounded[101];
        const Value battle =
            start(client, 3002, Value::list({member(1, 101, 60)}), c.type)["battle"];
        const int64_t fell = fallen(battle, 11);
        // With nobody fallen, the checks below would hold for any rates and prove nothing.
        ASSERT_GT(fell, 0);
        EXPECT_EQ(server.world().role(c.account)->soldier(101), 60 - fell * c.lostRate / 100);
        EXPECT_EQ(troops.wounded[101], woundedBefore + fell * c.repairRate / 100);
        // The loss is worked out in whole soldiers first and then as a share of the 60 sent, so 7
        // lost give 11.67, written as 12. Where lostRate is 0 the share is 0, even though the
        // record shows soldiers falling.
        EXPECT_EQ(battle["loseSoldierPercent"],
                  Value(std::round(static_cast<double>(fell * c.lostRate / 100) * 100 / 60)))
            << "the share that left the army";
        std::vector<std::string> wounded;
        // A battle that wounds must push exactly one list, equal to the role's whole wounded list
        // after the battle and not just the new ones. Without wounded there must be no such push
        // at all.
        for (const Reply& push : following())
            if (push.cmdId == 40001) wounded.push_back(push.fields["soldiers"].toJson());
        if (c.repairRate == 0) {
            EXPECT_EQ(wounded, std::vector<std::string>{});
        } else {
            EXPECT_EQ(wounded, std::vector<std::string>{troops.woundedList().toJson()});
        }
    }
}

// An explore battle takes every fallen soldier: a weak team named twice on
// one post, and once on the counsellor's, loses its one stack, and the loss
// is the share of that stack.
TEST_F(DevBattleRulesTest, APostNamedTwiceCommitsOnlyItsFightingStack) {
    LoopbackWebSocketClient& client = withSoldiers("b7", 101, 200);
    // Of the four members the first alone fights: the next two name post 1 again, and post 9 is
    // not a fighting post.
    const Value reply = start(
        client, 7, Value::list({member(1, 101, 10), member(1, 101, 10), member(1, 401, 10), member(9, 401, 10)}), 2);
    const Value battle = reply["battle"];
    int stacks = 0;
    for (const Value& entry : battle["puppets"].items()) stacks += entry["attr"]["index"].asInt() < 20;
    EXPECT_EQ(stacks, 1);
    EXPECT_EQ(battle["totalSoldierNum"], Value(10));
    const int64_t fell = fallen(battle, 11);
    ASSERT_GT(fell, 0);
    // The second stack of 10 is of the same type, so a loss charged for it as well would show here
    // as more than the fallen.
    EXPECT_EQ(server.world().role("b7")->soldier(101), 200 - fell);
    EXPECT_EQ(server.world().role("b7")->soldier(401), 80) << "a member that did not fight loses nobody";
    // The share is of the 10 soldiers committed, not of the 200 held: 10 fallen make 100 percent,
    // not 5.
    EXPECT_DOUBLE_EQ(battle["loseSoldierPercent"].asReal(), std::round(100.0 * double(fell) / 10.0));
}

TEST_F(DevBattleRulesTest, NoTroopsNamedFightTheSavedTeam) {
    LoopbackWebSocketClient& client = loggedIn("t1");
    // Read before the battle, so that the record is compared with the team as it was saved.
    const Value team = server.world().role("t1")->state<testsupport::DevTroops>().teams.at(2);
    // An empty team would let the counts below agree at 0 without a fight.
    ASSERT_GT(team.size(), 0u);
    const Value battle = start(client, 3001, Value::list(), 3)["battle"];
    int64_t sent = 0;
    for (const Value& member : team.items()) sent += member["num"].asInt();
    std::size_t ours = 0;
    for (const Value& entry : battle["puppets"].items())
        ours += entry["attr"]["index"].asInt() < 20;
    // A camp has six fighting posts, so a longer team could not field more stacks. The sum beneath
    // takes in all saved members, so it also demands that none was dropped with soldiers or cut to
    // a smaller holding.
    EXPECT_EQ(ours, std::min<std::size_t>(team.size(), 6));
    EXPECT_EQ(battle["totalSoldierNum"], Value(sent));
}

TEST_F(DevBattleRulesTest, ATeamTooWeakLosesAndAnEmptyTeamFightsNobody) {
    LoopbackWebSocketClient& client = withSoldiers("b2", 101, 2);
    // An explore battle: every fallen soldier leaves the army for the wounded list.
    const Value lost = start(client, 3002, Value::list({member(1, 101, 2)}), 2);
    EXPECT_EQ(lost["rc"], Value(DevBattleRules::DEFEAT));
    EXPECT_EQ(lost["battle"]["reward"]["rewardInfo"].size(), 0u) << "a defeat gives nothing";
    // Item 1003 is among the rewards that a victory in this same battle, 3002, gives in the first
    // test.
    EXPECT_EQ(server.world().role("b2")->item(1003), 0);
    EXPECT_EQ(server.world().role("b2")->soldier(101), 0);
    // Relies on the defeat above having emptied the army: 2 soldiers are asked for and 0 held, so
    // no stack is fielded. That is still answered as a defeat, with a record of no rounds.
    const Value empty = start(client, 3002, Value::list({member(1, 101, 2)}), 2);
    EXPECT_EQ(empty["rc"], Value(DevBattleRules::DEFEAT));
    EXPECT_EQ(empty["battle"]["totalSoldierNum"], Value(0));
    EXPECT_EQ(empty["battle"]["rounds"].size(), 0u);
}

}  // namespace
}  // namespace devservertest
