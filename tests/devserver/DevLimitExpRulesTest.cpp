// The development server's limited expedition: the ladder climbed a won
// fight at a time with its passes and replays, the reset, the sweep on the
// server clock with its confirmation and its stop, and the day's counts.
#include "support/devserver/DevLimitExpRules.h"

#include "DevServerFixture.h"
#include "support/devserver/DevExpedition.h"
#include "support/devserver/DevRole.h"

namespace devservertest {
namespace {

using testsupport::DevExpedition;
using testsupport::DevRole;

// These tests drive the limited expedition through client messages and check the server's replies.
// Message 60100 reads the state, 60002 asks leave to fight, 50000 fights, 60101 resets, 60102
// starts a sweep, 60103 stops it and 60105 confirms it. Each test builds its ladder position by
// winning fights in order, so its later steps depend on the earlier ones. The soldiers are set
// directly on the role, and time passes only where a test moves the clock.
constexpr int64_t FIRST = 5401, SECOND = 5402, THIRD = 5403;

struct DevLimitExpRulesTest : DevServerFixture {
    // Members initialise in the order declared, so the login runs before the role is looked up and
    // dereferenced below.
    LoopbackWebSocketClient& c = loggedIn("e1");
    DevRole& role = *server.world().role("e1");

    // Gives the role exactly the soldiers the request names: six posts of num each, so 3000 sets
    // 18000. Since fight() calls this for its arguments, each fight starts with the troops it
    // needs, whatever an earlier one lost.
    Value army(int64_t num) {
        role.setSoldier(101, 6 * num);
        Value infos = Value::list();
        for (int post = 1; post <= 6; ++post) infos.push(Value::map({{"post", post}, {"typeid", 101}, {"num", num}}));
        return infos;
    }
    // Asking spends nothing: after three asks and one lost fight, the first test still expects
    // FIGHTS - 1.
    int64_t ask(int64_t stage) {
        return call(c, 6, 60002, Value::map({{"battleType", 2}, {"evendId", stage}}))["rs"].asInt();
    }
    Value fight(int64_t stage, int64_t num) {
        return call(c, 5, 50000, Value::map({{"type", 2}, {"id", stage}, {"infos", army(num)}, {"saveTraffic", 0}}));
    }
    Value info() { return call(c, 6, 60100); }
};

TEST_F(DevLimitExpRulesTest, AWonFightClimbsTheLadderAndJoinsTheStagesPasses) {
    const Value start = info();
    EXPECT_EQ(start["id"], Value(FIRST));
    EXPECT_EQ(start["maxId"], Value(0));
    EXPECT_EQ(start["ismop"], Value(0));
    EXPECT_EQ(start["fightCount"], Value(DevExpedition::FIGHTS));
    EXPECT_EQ(start["backCount"], Value(DevExpedition::RESETS));
    EXPECT_EQ(start["myIndexInfo"]["index"], Value(0)) << "unranked before a pass";
    EXPECT_TRUE(start["nearPass"].empty());

    struct Ask { int64_t stage; int rs; } asks[] = {
        {FIRST, 0}, {SECOND, DevExpedition::NOT_NOW}, {9999, -1}};
    for (const Ask& a : asks) EXPECT_EQ(ask(a.stage), a.rs) << a.stage;

    EXPECT_EQ(fight(FIRST, 1)["rc"], Value(1)) << "a lone stack loses";
    // A lost fight spends one of the day's counts and leaves the current stage as it was.
    EXPECT_EQ(info()["fightCount"], Value(DevExpedition::FIGHTS - 1));
    EXPECT_EQ(info()["id"], Value(FIRST));

    const Value won = fight(FIRST, 3000);
    ASSERT_EQ(won["rc"], Value(0));
    role.name = "远征者";
    const Value after = info();
    EXPECT_EQ(after["id"], Value(SECOND));
    EXPECT_EQ(after["maxId"], Value(FIRST));
    EXPECT_EQ(after["fightCount"], Value(DevExpedition::FIGHTS - 2));
    EXPECT_EQ(after["myIndexInfo"], Value::map({{"index", 1}, {"grade", 1}}));
    ASSERT_EQ(after["allIndexInfo"].size(), 1u);
    EXPECT_EQ(after["allIndexInfo"][0]["grade"], Value(1));
    EXPECT_TRUE(after["nearPass"].empty()) << "the passes shown are the current stage's";

    // Back at the first stage its pass is listed, and its battle replays.
    ASSERT_EQ(call(c, 6, 60101, Value::map({{"id", SECOND}}))["rs"].asInt(), 0);
    const Value back = info();
    EXPECT_EQ(back["id"], Value(FIRST));
    EXPECT_EQ(back["backCount"], Value(DevExpedition::RESETS - 1));
    ASSERT_EQ(back["nearPass"].size(), 1u);
    EXPECT_EQ(back["firstPass"], back["nearPass"][0]);
    EXPECT_GT(back["firstPass"]["lv"].asInt(), 0);
    // The reply to this call is ignored, because the replay comes as a 50000 message among the
    // replies in last. They are searched before another call is made.
    call(c, 16, 160005, Value::map({{"battleId", back["firstPass"]["battleId"]}}));
    bool replayed = false;
    for (const Reply& r : last) replayed = replayed || (r.cmdId == 50000 && r.fields["rc"] == Value(0));
    EXPECT_TRUE(replayed);
    // The id sent is the current stage, now FIRST, so the refusal is for the reset already spent
    // and not for a wrong stage.
    EXPECT_EQ(call(c, 6, 60101, Value::map({{"id", FIRST}}))["rs"].asInt(), DevExpedition::NO_COUNT);
}

TEST_F(DevLimitExpRulesTest, TheSweepRunsOnTheServerClockUntilConfirmedOrStopped) {
    EXPECT_EQ(call(c, 6, 60102)["rs"].asInt(), DevExpedition::NOT_NOW) << "nothing passed yet";
    ASSERT_EQ(fight(FIRST, 3000)["rc"], Value(0));
    ASSERT_EQ(fight(SECOND, 3000)["rc"], Value(0));
    EXPECT_EQ(call(c, 6, 60102)["rs"].asInt(), DevExpedition::NOT_NOW) << "the current stage is beyond the highest";
    // The reset names the current stage and leads back to FIRST, which leaves the two passed
    // stages to sweep.
    ASSERT_EQ(call(c, 6, 60101, Value::map({{"id", THIRD}}))["rs"].asInt(), 0);

    ASSERT_EQ(call(c, 6, 60102)["rs"].asInt(), 0);
    const Value sweeping = info();
    EXPECT_EQ(sweeping["ismop"], Value(1));
    EXPECT_EQ(sweeping["moptime"], Value(2 * DevExpedition::STAGE_SECONDS));
    EXPECT_EQ(ask(FIRST), DevExpedition::NOT_NOW) << "no fight while sweeping";
    advance(DevExpedition::STAGE_SECONDS + 10);
    // Of the two stages' time, one stage and 10 seconds are gone, which leaves STAGE_SECONDS - 10.
    EXPECT_EQ(call(c, 6, 60105), Value::map({{"rs", 0}, {"moptime", DevExpedition::STAGE_SECONDS - 10}}));

    // Stopped after one stage: that stage's fixed reward, and the next stage is current.
    const Value stopped = call(c, 6, 60103);
    ASSERT_EQ(stopped["rs"].asInt(), 0);
    EXPECT_FALSE(stopped["rewards"].empty());
    // A moptime of -1 means that no sweep is running.
    EXPECT_EQ(call(c, 6, 60105)["moptime"], Value(-1));
    // The 10 seconds spent on the second stage earn no progress: only the finished stage moves the
    // ladder.
    EXPECT_EQ(info()["id"], Value(SECOND));
    EXPECT_EQ(info()["ismop"], Value(0));
    EXPECT_EQ(call(c, 6, 60103)["rs"].asInt(), DevExpedition::NOT_NOW);

    // Left to run, the sweep ends with its time and the stage after the highest is current.
    ASSERT_EQ(call(c, 6, 60102)["rs"].asInt(), 0);
    // This sweep starts at SECOND, which is also the highest passed, so one stage's time ends it.
    advance(DevExpedition::STAGE_SECONDS);
    EXPECT_EQ(call(c, 6, 60105)["moptime"], Value(-1));
    EXPECT_EQ(info()["id"], Value(THIRD));
}

TEST_F(DevLimitExpRulesTest, TheDaysFightsComeBackOnTheNextLocalDay) {
    // A stack of one loses, so these fights use up the counts while FIRST stays the current stage.
    for (int64_t i = 0; i < DevExpedition::FIGHTS; ++i) fight(FIRST, 1);
    EXPECT_EQ(ask(FIRST), DevExpedition::NO_COUNT);
    // The clock starts at 08:00.
    director.getClock().jumpWall(16 * 3600);
    // Sixteen hours after 08:00 is midnight, and this second carries the server into the new day.
    advance(1);
    EXPECT_EQ(ask(FIRST), 0);
    EXPECT_EQ(info()["fightCount"], Value(DevExpedition::FIGHTS));
}

}  // namespace
}  // namespace devservertest
