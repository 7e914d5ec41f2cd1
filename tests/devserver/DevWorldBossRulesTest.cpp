// The development server's world boss: the boss record by the schedule,
// an attack with the boss team that lowers the hit points every role sees
// and tells the others with the screen open, the cool-down and its price,
// the inspire levels for gold, the boss team and the damage ranking.
#include "support/devserver/DevWorldBossRules.h"

#include "DevServerFixture.h"
#include "support/devserver/DevBattleActivities.h"

namespace devservertest {
namespace {

using testsupport::DevBattleActivities;
using testsupport::DevWorldBossRules;

constexpr int GOLD = 206, LEVEL = 110;

struct DevWorldBossRulesTest : DevServerFixture {
    // The boss rounds are counted from the zero of this clock, so fightFor works out a round's
    // start from it.
    double now() { return director.getClock().monotonic(); }
    // A role of the attack's level with a saved boss team.
    LoopbackWebSocketClient& fighter(const std::string& account) {
        LoopbackWebSocketClient& c = loggedIn(account);
        server.role(account)->setAttr(LEVEL, DevWorldBossRules::MIN_LEVEL);
        const Value members = Value::list({Value::map({{"post", 1}, {"typeid", 101}, {"num", 100}})});
        EXPECT_EQ(call(c, 32, 320003, Value::map({{"members", members}})), Value::map({{"rs", 0}, {"icon", 101}}));
        return c;
    }
    // Into the next round's fight by `seconds`.
    void fightFor(double seconds) {
        // Rounds start at multiples of BOSS_PERIOD. Adding a whole period gives a start later than
        // now, even when now is itself a round's start, so each call lands in a new round.
        const double start = now() - std::fmod(now(), DevBattleActivities::BOSS_PERIOD) +
                             DevBattleActivities::BOSS_PERIOD;
        // The fight opens BOSS_PREPARE after the round's start, so a negative `seconds` lands in
        // the preparation. advance takes a distance, hence the subtraction of now().
        advance(start + DevBattleActivities::BOSS_PREPARE + seconds - now());
    }
    Value boss(LoopbackWebSocketClient& c) { return call(c, 32, 320000, Value::map({{"activityId", 1}}))["info"]; }
    // The first push of a command that reached an idle client after its `seen` messages.
    Value pushSince(LoopbackWebSocketClient& c, uint32_t cmdId, std::size_t seen) {
        for (;;) {
            // Messages already there are read first. Only when they run out does the pump wait for
            // another, and if none comes the result is a null Value.
            if (seen == c.messages().size() && !pump.pumpUntil([&] { return c.messages().size() > seen; }, 200))
                return Value();
            for (const Reply& r : decode(c.messages()[seen++]))
                if (r.cmdId == cmdId) return r.fields;
        }
    }
};

TEST_F(DevWorldBossRulesTest, TheRecordFollowsTheSchedule) {
    LoopbackWebSocketClient& c = loggedIn("w1");
    // Ten seconds after the round's start. The 50 and 230 below are seconds still to go: 60 - 10
    // to the fight and 240 - 10 to its end.
    fightFor(-DevBattleActivities::BOSS_PREPARE + 10);
    Value info = boss(c);
    EXPECT_EQ(info["state"], Value(1));
    EXPECT_EQ(info["readTime"], Value(50));
    EXPECT_EQ(info["endTime"], Value(230));
    EXPECT_EQ(info["totalHp"], Value(int64_t{4672620000})) << "beyond 32 bits";
    EXPECT_EQ(info["nowHp"], info["totalHp"]);
    EXPECT_EQ(info["killerName"].size(), 6u);
    // This moves on to the following round, one second past the end of its fight.
    fightFor(DevBattleActivities::BOSS_FIGHT + 1);
    info = boss(c);
    EXPECT_EQ(info["state"], Value(0));
    EXPECT_EQ(info["endTime"], Value(0));
    EXPECT_EQ(call(c, 32, 320000, Value::map({{"activityId", 2}}))["rs"], Value(DevWorldBossRules::BAD_REQUEST));
}

TEST_F(DevWorldBossRulesTest, AnAttackLowersTheSharedHitPointsAndTellsTheOthers) {
    LoopbackWebSocketClient& watcher = fighter("w2");
    // Type 1 opens the boss screen for the watcher. It has to come before the attack, or the
    // watcher would not be among those told.
    call(watcher, 32, 320007, Value::map({{"type", 1}}));
    LoopbackWebSocketClient& attacker = fighter("w3");
    EXPECT_EQ(call(attacker, 32, 320001)["rs"], Value(DevWorldBossRules::NOT_NOW)) << "the boss is not fighting";
    fightFor(5);
    // Counted after the logins and the wait, so pushSince looks only at what the attack causes.
    const std::size_t seen = watcher.messages().size();
    const Value reply = call(attacker, 32, 320001);
    ASSERT_EQ(reply["rs"], Value(0));
    EXPECT_EQ(pushed(50000)["battle"]["type"], Value(DevWorldBossRules::BOSS_BATTLE));
    const int64_t damage = reply["myDamage"].asInt();
    EXPECT_GT(damage, 0);
    const Value told = pushSince(watcher, 320004, seen);
    // No one else has attacked in this round, so the full hit points less this one damage must
    // remain.
    EXPECT_EQ(told["nowHp"], Value(int64_t{4672620000} - damage));
    EXPECT_EQ(told["infos"][0]["damage"], Value(damage));
    EXPECT_EQ(reply["coldDownTime"], Value(60));
    EXPECT_EQ(boss(watcher)["nowHp"], Value(int64_t{4672620000} - damage)) << "every role sees the same boss";
    EXPECT_EQ(boss(watcher)["myDamage"], Value(0));
    const Value ranks = call(watcher, 32, 320006, Value::map({{"monsterId", 1}}));
    ASSERT_EQ(ranks["ranks"].size(), 1u);
    EXPECT_EQ(ranks["ranks"][0]["damage"], Value(damage));
    EXPECT_EQ(ranks["rankId"], Value(0));

    EXPECT_EQ(call(attacker, 32, 320001)["rs"], Value(DevWorldBossRules::NOT_NOW)) << "cooling down";
    // Ending the cool-down costs one gold for each started minute. At most 60 seconds are left, so
    // the price is 1: a purse of 0 is refused and a purse of 5 keeps 4.
    server.role("w3")->setAttr(GOLD, 0);
    EXPECT_EQ(call(attacker, 32, 320009)["rs"], Value(DevWorldBossRules::SHORT));
    server.role("w3")->setAttr(GOLD, 5);
    EXPECT_EQ(call(attacker, 32, 320009)["rs"], Value(0));
    EXPECT_EQ(server.role("w3")->attr(GOLD), 4) << "a gold for the started minute";
    // Accepted with no time passed, which shows that the payment ended the cool-down.
    EXPECT_EQ(call(attacker, 32, 320001)["rs"], Value(0));

    // Logged in without fighter(), so this role has neither the level nor a saved team.
    LoopbackWebSocketClient& low = loggedIn("w4");
    EXPECT_EQ(call(low, 32, 320001)["rs"], Value(DevWorldBossRules::BAD_REQUEST)) << "no team, no level";
}

TEST_F(DevWorldBossRulesTest, InspireLevelsCostMoreEachLevelUpToTheTop) {
    LoopbackWebSocketClient& c = fighter("w5");
    server.role("w5")->setAttr(GOLD, 200);
    // Level n costs 20 * n, and 20 + 40 + 60 + 80 is the 200 gold given above, so the purse is
    // empty after the loop.
    for (int64_t price : {20, 40, 60, 80}) {
        const int64_t before = server.role("w5")->attr(GOLD);
        ASSERT_EQ(call(c, 32, 320002, Value::map({{"typeId", 3}}))["rs"], Value(0));
        EXPECT_EQ(before - server.role("w5")->attr(GOLD), price);
    }
    // With no gold left the answer is still NOT_NOW and not SHORT: the top level is checked before
    // the price.
    EXPECT_EQ(call(c, 32, 320002, Value::map({{"typeId", 3}}))["rs"], Value(DevWorldBossRules::NOT_NOW)) << "level 4 is the top";
    EXPECT_EQ(call(c, 32, 320002, Value::map({{"typeId", 1}}))["rs"], Value(DevWorldBossRules::SHORT));
    EXPECT_EQ(call(c, 32, 320002, Value::map({{"typeId", 9}}))["rs"], Value(DevWorldBossRules::BAD_REQUEST));
    // Only an inspire type that was bought is listed; the refused types 1 and 9 leave no entry.
    const Value levels = boss(c)["inSpireinfos"];
    ASSERT_EQ(levels.size(), 1u) << levels.toJson();
    EXPECT_EQ(levels[0], Value::map({{"inSpireId", 3}, {"level", 4}}));
    EXPECT_EQ(call(c, 32, 320008, Value::map({{"type", 1}}))["type"], Value(1));
    EXPECT_EQ(boss(c)["autoFight"], Value(1));
}

}  // namespace
}  // namespace devservertest
