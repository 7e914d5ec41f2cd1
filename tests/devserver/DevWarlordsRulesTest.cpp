// The development server's legion melee: the status by the schedule, the
// sign-up with the soldiers held and its cancel's cool-down, the legion's
// sign-up list and the legions taking part beside the scripted ones, the
// fight's duels told to every role as reports with their replays, and the
// rankings they leave.
#include "support/devserver/DevWarlordsRules.h"

#include "DevServerFixture.h"
#include "support/devserver/DevBattleActivities.h"

namespace devservertest {
namespace {

using testsupport::DevBattleActivities;
using testsupport::DevWarlordsRules;

// Follows one role through the rounds of the legion melee by moving the clock to a chosen phase
// and asking for the activity's state. A role must join a legion before its requests are accepted,
// then sign up with soldiers during the first phase to take part in the fight. The helpers cover
// these steps: one joins, one moves the clock, and one sends a request with the activity's id. The
// soldiers held are set straight on the server's role, before the sign-up that reads them.
struct DevWarlordsRulesTest : DevServerFixture {
    LoopbackWebSocketClient& c = loggedIn("m1");
    testsupport::DevRole& role = *server.world().role("m1");

    double now() { return director.getClock().monotonic(); }
    void join() {
        // Picks the legion by its name from the list, as its id is the server's to give. Were the
        // name missing, nothing would be joined and the later requests would be refused.
        for (const Value& l : call(c, 22, 220100)["shortInfos"].items())
            if (l["name"].asText() == "西凉铁骑") call(c, 22, 220102, Value::map({{"id", l["id"]}, {"type", 1}}));
    }
    // `seconds` into the phase that starts `at` seconds into a round: this round's when still ahead.
    void into(double at, double seconds) {
        // Rounds follow one another from clock zero. With a period of 1000 and the clock at 2300,
        // 10 seconds into the first phase would be 2010, already past, so the target becomes 3010.
        // One added period is enough, because the target is not before the start of the current
        // round.
        double target = now() - std::fmod(now(), DevBattleActivities::MELEE_PERIOD) + at + seconds;
        if (target <= now()) target += DevBattleActivities::MELEE_PERIOD;
        advance(target - now());
    }
    Value ask(uint32_t cmd, Value fields = Value::map()) {
        // Overwrites any activityId given, so the test of a foreign activity has to send its
        // request without this helper.
        fields.set("activityId", DevBattleActivities::MELEE);
        return call(c, 33, cmd, fields);
    }
    Value line() { return Value::list({Value::map({{"post", 1}, {"typeid", 101}, {"num", 50}})}); }
};

TEST_F(DevWarlordsRulesTest, ARoleOutsideALegionIsRefused) {
    EXPECT_EQ(ask(330000)["rs"], Value(DevWarlordsRules::BAD_REQUEST));
    join();
    EXPECT_EQ(ask(330000)["rs"], Value(0));
    // The role is in a legion by now, so the activity id alone causes the refusal.
    EXPECT_EQ(call(c, 33, 330000, Value::map({{"activityId", 1}}))["rs"], Value(DevWarlordsRules::BAD_REQUEST));
}

TEST_F(DevWarlordsRulesTest, TheStatusFollowsTheSchedule) {
    join();
    struct Case {
        double at;
        int64_t state, next;
    };
    const double S = DevBattleActivities::MELEE_SIGN_UP, W = DevBattleActivities::MELEE_WAIT,
                 F = DevBattleActivities::MELEE_FIGHT;
    // Ten seconds into a phase, the time to the next one is the phase's length less 10. The states
    // 1, 2 and 3 are sign-up, wait and fight.
    for (const Case& k : {Case{0, 1, static_cast<int64_t>(S - 10)}, Case{S, 2, static_cast<int64_t>(W - 10)},
                          Case{S + W, 3, static_cast<int64_t>(F - 10)}}) {
        SCOPED_TRACE(k.state);
        into(k.at, 10);
        const Value melee = ask(330000)["legionMelee"];
        EXPECT_EQ(melee["state"], Value(k.state));
        EXPECT_EQ(melee["nextStateTime"], Value(k.next));
    }
}

TEST_F(DevWarlordsRulesTest, ASignUpTakesTheHeldSoldiersAndACancelCoolsDown) {
    join();
    into(0, 10);
    // The scripted members' count is the base for the checks below, which expect one more after
    // the sign-up and the same again after the cancel.
    const int64_t scripted = ask(330000)["legionMelee"]["legionEnrollNum"].asInt();
    EXPECT_GT(scripted, 0) << "the scripted members sign up as the sign-up opens";
    // Fewer than the 50 that the line-up asks for, so the stored stack must come out as 20.
    role.setSoldier(101, 20);
    Value reply = ask(330003, Value::map({{"type", 0}, {"fightInfos", line()}}));
    EXPECT_EQ(reply, Value::map({{"rs", 0}, {"isEnroll", 1}, {"enrollCoolTime", 0}}));
    EXPECT_EQ(ask(330004)["fightInfos"], Value::list({Value::map({{"post", 1}, {"typeid", 101}, {"num", 20}})}))
        << "only the soldiers held";
    EXPECT_EQ(ask(330000)["legionMelee"]["legionEnrollNum"], Value(scripted + 1));
    EXPECT_EQ(ask(330001)["memberInfos"].size(), static_cast<std::size_t>(scripted + 1));
    // A second sign-up without a cancel is refused although the phase is still open.
    EXPECT_EQ(ask(330003, Value::map({{"type", 0}, {"fightInfos", line()}}))["rs"], Value(DevWarlordsRules::NOT_NOW));

    reply = ask(330003, Value::map({{"type", 1}}));
    EXPECT_EQ(reply, Value::map({{"rs", 0}, {"isEnroll", 0}, {"enrollCoolTime", 60}}));
    EXPECT_EQ(ask(330000)["legionMelee"]["legionEnrollNum"], Value(scripted));
    EXPECT_EQ(ask(330003, Value::map({{"type", 0}, {"fightInfos", line()}}))["rs"], Value(-3)) << "in the cool-down";
    // One second more than the 60 of the cool-down, and still within the sign-up.
    advance(61);
    EXPECT_EQ(ask(330003, Value::map({{"type", 0}, {"fightInfos", line()}}))["rs"], Value(0));

    // The role has just signed up again, so the refused cancel below is owed to the phase and not
    // to a missing entry.
    into(DevBattleActivities::MELEE_SIGN_UP, 10);
    EXPECT_EQ(ask(330003, Value::map({{"type", 1}}))["rs"], Value(DevWarlordsRules::NOT_NOW)) << "the sign-up closed";
    const Value legions = ask(330002)["legionInfos"];
    EXPECT_GE(legions.size(), 2u) << "the scripted legions take part";
}

TEST_F(DevWarlordsRulesTest, TheFightsDuelsAreReportedReplayedAndRanked) {
    join();
    into(0, 10);
    role.setSoldier(101, 500);
    ASSERT_EQ(ask(330003, Value::map({{"type", 0}, {"fightInfos", Value::list({Value::map(
                                                      {{"post", 1}, {"typeid", 101}, {"num", 500}})})}}))["rs"],
              Value(0));
    // Goes to the last second of the fight, when the duels have been fought and their reports can
    // still be asked for. The equal round counts below confirm that none is left.
    into(DevBattleActivities::MELEE_SIGN_UP + DevBattleActivities::MELEE_WAIT, DevBattleActivities::MELEE_FIGHT - 1);
    const Value field = ask(330005);
    const Value all = field["allReportInfos"];
    ASSERT_FALSE(all.isNull());
    ASSERT_GT(all.size(), 0u);
    EXPECT_EQ(all.at(0)["type"], Value(3)) << "newest first, the last duel named the winner";
    // The legion's own reports are part of the whole list, so there cannot be more of them.
    EXPECT_LE(field["legionReportInfos"].size(), all.size());
    EXPECT_EQ(field["combatProgress"]["totalRound"], field["combatProgress"]["allRound"]);
    // The list runs from newest to oldest, so the last entry is the first duel; its battleId is
    // what a replay is asked by.
    const Value duel = all.at(all.size() - 1)["fightInfo"];
    // Noted before the request, because the battle comes as a record of its own beside the 330009
    // reply. The loop below searches what arrived from here on.
    const std::size_t seen = c.messages().size();
    EXPECT_EQ(call(c, 33, 330009, Value::map({{"battleId", duel["battleId"]}}))["rs"], Value(0));
    bool replayed = false;
    for (std::size_t i = seen; i < c.messages().size(); ++i)
        for (const Reply& r : decode(c.messages()[i])) replayed |= r.cmdId == 50000;
    EXPECT_TRUE(replayed) << "the duel's battle comes as 50000";
    EXPECT_GT(ask(330007)["memberInfos"].size(), 0u);
    const Value legions = ask(330008)["memberInfos"];
    ASSERT_GT(legions.size(), 0u);
    EXPECT_EQ(legions.at(0)["rank"], Value(1));
}

}  // namespace
}  // namespace devservertest
