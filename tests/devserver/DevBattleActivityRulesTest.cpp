// The development server's battle activity list: the world boss and the
// legion melee, each open or closed as its schedule on the server clock
// stands, in 310000 and, with the melee's world state, in the role data.
#include "support/devserver/DevBattleActivityRules.h"

#include "DevServerFixture.h"
#include "support/devserver/DevBattleActivities.h"

namespace devservertest {
namespace {

using testsupport::DevBattleActivities;

struct DevBattleActivityRulesTest : DevServerFixture {
    double now() { return director.getClock().monotonic(); }
};

TEST_F(DevBattleActivityRulesTest, TheListFollowsTheScheduleOfTheServerClock) {
    LoopbackWebSocketClient& c = loggedIn("b1");
    const double start = now();
    struct Case {
        const char* what;
        double at;  // seconds into both rounds
        int64_t bossOpen, meleeOpen;
    } cases[] = {
        {"the boss prepares, the melee signs up", 1, 1, 1},
        {"the boss fights, the melee waits", DevBattleActivities::BOSS_PREPARE + DevBattleActivities::MELEE_SIGN_UP + 1, 1, 1},
        {"both closed", DevBattleActivities::MELEE_PERIOD - 1, 0, 0},
    };
    for (const Case& phase : cases) {
        SCOPED_TRACE(phase.what);
        // Aims at the next multiple of MELEE_PERIOD after start, plus the offset. As start stays
        // fixed, the three phases fall in one melee round, and their offsets must rise or
        // advance() would get a negative step. With the 60-second preparation and 600-second
        // sign-up expected below, the second case lies at 661 s, 61 s into a 300-second boss
        // round.
        const double t = start - std::fmod(start, DevBattleActivities::MELEE_PERIOD) + DevBattleActivities::MELEE_PERIOD + phase.at;
        advance(t - now());
        const Value list = call(c, 31, 310000)["infos"];
        ASSERT_EQ(list.size(), 2u);
        EXPECT_EQ(list[0]["activityType"], Value(DevBattleActivities::WORLD_BOSS_TYPE));
        // The listed state is just open (1) or closed (0); bossState() also tells preparing from
        // fighting, so a failure prints it.
        EXPECT_EQ(list[0]["state"], Value(phase.bossOpen)) << DevBattleActivities::bossState(now());
        EXPECT_EQ(list[1]["activityId"], Value(DevBattleActivities::MELEE));
        EXPECT_EQ(list[1]["state"], Value(phase.meleeOpen));
        EXPECT_FALSE(list[1].has("realState")) << "only the role data tells the world state";
    }
    // The loop stopped one second before the round's end: the first second reaches the next round,
    // the rest lands one second into the fight.
    advance(1 + DevBattleActivities::MELEE_SIGN_UP + DevBattleActivities::MELEE_WAIT + 1);
    const Value roleData = call(c, 2, 20000);
    EXPECT_EQ(roleData["serverActivityInfo"][1]["realState"], Value(3)) << "the melee fights";
}

TEST_F(DevBattleActivityRulesTest, TheCountdownsMeetThePhaseEnds) {
    // Both countdowns round up: at 59.5 there are 0.5 s to the fight at 60 and 180.5 s to the
    // close at 240, told as 1 and 181. From 240 both are 0, and at 300 the round starts over.
    struct Case {
        double t;
        int64_t state, readTime, endTime;
    } cases[] = {
        {0, 1, 60, 240}, {59.5, 1, 1, 181}, {60, 2, 0, 180}, {239, 2, 0, 1}, {240, 0, 0, 0}, {300, 1, 60, 240},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.t);
        EXPECT_EQ(DevBattleActivities::bossState(c.t), c.state);
        EXPECT_EQ(DevBattleActivities::bossReadTime(c.t), c.readTime);
        EXPECT_EQ(DevBattleActivities::bossEndTime(c.t), c.endTime);
    }
    EXPECT_EQ(DevBattleActivities::meleeNextStateTime(0), 600);
    // 700 is past the 600-second sign-up, and the 200 seconds still to wait put the fight at 900.
    EXPECT_EQ(DevBattleActivities::meleeState(700), 2);
    EXPECT_EQ(DevBattleActivities::meleeNextStateTime(700), 200);
    EXPECT_EQ(DevBattleActivities::meleeState(1500), 0);
}

}  // namespace
}  // namespace devservertest
