// The development server's legion dungeon: the legion's shared progress from
// the first event, the asks, a fight per event a day with its battle and
// progress, the box it leaves with its price, the day's new fights and the
// scripted members clearing the open event.
#include "support/devserver/DevLegionDungeonRules.h"

#include "DevServerFixture.h"
#include "support/devserver/DevLegionRules.h"
#include "support/devserver/DevLegions.h"
#include "support/devserver/DevRole.h"

namespace devservertest {
namespace {

using testsupport::DevLegionDungeonRules;
using testsupport::DevLegionDungeons;
using testsupport::DevRole;
using Rules = DevLegionDungeonRules;

constexpr int TAEL = 201;

// A role that fights for a scripted legion. Progress belongs to the legion and is reached through
// DevLegionDungeons, while the boxes and the contribution belong to the role's own day state. `c`
// stands before `role` because the role is looked up after the login.
struct DevLegionDungeonRulesTest : DevServerFixture {
    LoopbackWebSocketClient& c = loggedIn("d1");
    DevRole& role = *server.world().role("d1");

    // Joins the scripted legion that admits at once, so a test can ask for the dungeon right after
    // this call. Nothing happens if no legion of that name is listed.
    void join() {
        for (const Value& l : call(c, 22, 220100)["shortInfos"].items())
            if (l["name"].asText() == "西凉铁骑") call(c, 22, 220102, Value::map({{"id", l["id"]}, {"type", 1}}));
    }
    // Fills the six posts with `num` soldiers each and gives the role exactly that many, so
    // army(3000) sets 18,000. The count is set anew on each call, whatever an earlier fight left.
    Value army(int64_t num) {
        role.setSoldier(101, 6 * num);
        Value infos = Value::list();
        for (int post = 1; post <= 6; ++post) infos.push(Value::map({{"post", post}, {"typeid", 101}, {"num", num}}));
        return infos;
    }
    Value fight(int64_t id, const Value& infos) {
        return call(c, 27, 270002, Value::map({{"id", id}, {"infos", infos}, {"saveTraffic", 0}}));
    }
    // What is left of an event: it starts at OPEN and falls to 0 when cleared. -99 marks an event
    // the reply does not list.
    static int64_t progressOf(const Value& reply, int64_t id) {
        for (const Value& e : reply["eventInfos"].items())
            if (e["id"].asInt() == id) return e["curProgress"].asInt();
        return -99;
    }
};

TEST_F(DevLegionDungeonRulesTest, AMemberFightsTheOpenEventOnceADayAndOpensItsBox) {
    EXPECT_EQ(call(c, 27, 270000)["rs"].asInt(), Rules::NOT_ALLOWED) << "no legion";
    join();
    const Value first = call(c, 27, 270000);
    ASSERT_EQ(first["rs"].asInt(), 0);
    EXPECT_EQ(first["curCount"], Value(Rules::CHALLENGES));
    EXPECT_EQ(first["dungeonInfos"].size(), 1u) << "only chapter 1 is open";
    EXPECT_EQ(progressOf(first, 1), DevLegionDungeons::OPEN);
    EXPECT_EQ(progressOf(first, 2), DevLegionDungeons::LOCKED);

    // These are asks without an army. A 270002 for event 1 is answered 0 and starts no fight, as
    // the real fight below is still allowed.
    struct Ask { uint32_t cmd; int64_t id; int rs; } asks[] = {
        {270001, 1, 0}, {270002, 1, 0}, {270001, 2, Rules::NOT_ALLOWED}, {270002, 99, Rules::BAD_REQUEST}};
    for (const Ask& a : asks) EXPECT_EQ(call(c, 27, a.cmd, Value::map({{"id", a.id}}))["rs"].asInt(), a.rs) << a.cmd << " " << a.id;

    // A lone stack falls short: part of the event is left, and the day's fight at it is spent.
    ASSERT_EQ(fight(2, army(1))["rs"].asInt(), Rules::NOT_ALLOWED) << "locked";
    ASSERT_EQ(fight(1, army(1))["rs"].asInt(), 0);
    // rc 1 is a lost battle and 0 a won one.
    EXPECT_EQ(pushed(50000)["rc"], Value(1));
    EXPECT_FALSE(pushed(50000)["battle"]["reward"]["rewardInfo"].empty()) << "a lost challenge pays too";
    const int64_t left = progressOf(pushed(270004), 1);
    EXPECT_GT(left, 0);
    // The lone stack may do too little to show, so a progress still at OPEN passes; 0 would mean
    // that it had won.
    EXPECT_LE(left, DevLegionDungeons::OPEN);
    // One challenge less: the asks above and the refused fight at the locked event have cost none.
    EXPECT_EQ(pushed(270004)["curCount"], Value(Rules::CHALLENGES - 1));
    EXPECT_EQ(fight(1, army(3000))["rs"].asInt(), Rules::SHORT) << "one fight an event a day";

    // The next local day (the clock starts at 08:00) the role fights it again and wins.
    director.getClock().jumpWall(16 * 3600);
    advance(1);
    testsupport::DevLegions& legions = server.world().states().get<testsupport::DevLegions>();
    // Read after the change of day and right before the fight, so that the difference checked
    // below is the fight's own.
    const int64_t build = legions.legionOf(role.playerId())->buildDegree;
    ASSERT_EQ(fight(1, army(3000))["rs"].asInt(), 0);
    EXPECT_EQ(pushed(50000)["rc"], Value(0));
    EXPECT_FALSE(pushed(50000)["battle"]["reward"]["rewardInfo"].empty());
    EXPECT_EQ(pushed(270004)["maxPassId"], Value(1));
    EXPECT_EQ(progressOf(pushed(270004), 1), 0);
    EXPECT_EQ(progressOf(pushed(270004), 2), DevLegionDungeons::OPEN);
    // The win leaves a box on the event, which 270003 opens once; asking a second time is refused.
    EXPECT_EQ(pushed(270004)["eventInfos"][0]["haveBox"], Value(1));
    EXPECT_EQ(legions.legionOf(role.playerId())->buildDegree, build + Rules::KILL_BUILD);

    const int64_t tael = role.attr(TAEL);
    EXPECT_EQ(call(c, 27, 270003, Value::map({{"id", 1}})), Value::map({{"rs", 0}, {"id", 1}}));
    EXPECT_EQ(role.attr(TAEL), tael + Rules::BOX_TAEL);
    EXPECT_EQ(call(c, 27, 270003, Value::map({{"id", 1}}))["rs"].asInt(), Rules::NOT_ALLOWED) << "opened";
}

TEST_F(DevLegionDungeonRulesTest, TheFifthEventOpensTheNextChapterAndItsBoxCostsItsPrice) {
    join();
    DevLegionDungeons& dungeons = server.world().states().get<DevLegionDungeons>();
    testsupport::DevLegions& legions = server.world().states().get<testsupport::DevLegions>();
    DevLegionDungeons::Progress& progress = dungeons.of(legions.legionOf(role.playerId())->id);
    // Clears the five events of chapter 1 by their full progress, in rising order because each one
    // opens the next. No battle is fought, so the role earns no box on the way.
    for (int64_t id = 1; id <= 5; ++id) dungeons.damage(progress, id, DevLegionDungeons::OPEN);
    const Value opened = call(c, 27, 270000);
    EXPECT_EQ(progressOf(opened, 6), DevLegionDungeons::OPEN) << "chapter 2 opens";
    EXPECT_EQ(opened["dungeonInfos"].size(), 2u);
    EXPECT_EQ(opened["maxPassId"], Value(5));

    // Gives the role the box that a win at event 5 would have left, since the progress was changed
    // without a fight.
    role.state<testsupport::DevLegionDungeonDay>().boxes.insert(5);

    // The box costs 5 contribution: 4 is short, and 7 leaves the 2 checked at the end.
    role.state<testsupport::DevLegionDay>().contribute = 4;
    EXPECT_EQ(call(c, 27, 270003, Value::map({{"id", 5}}))["rs"].asInt(), Rules::SHORT);
    role.state<testsupport::DevLegionDay>().contribute = 7;
    EXPECT_EQ(call(c, 27, 270003, Value::map({{"id", 5}}))["rs"].asInt(), 0);
    EXPECT_EQ(role.state<testsupport::DevLegionDay>().contribute, 2);
}

TEST_F(DevLegionDungeonRulesTest, TheOnlineScriptedMembersWearDownTheOpenEventOnTheServerClock) {
    join();
    ASSERT_EQ(progressOf(call(c, 27, 270000), 1), DevLegionDungeons::OPEN);
    // Stops one second short of the members' turn, so the next second shows that the damage comes
    // exactly at the interval and once.
    advance(DevLegionDungeons::SCRIPTED_SECONDS - 1);
    EXPECT_EQ(progressOf(call(c, 27, 270004), 1), DevLegionDungeons::OPEN) << "not yet";
    advance(1);
    EXPECT_EQ(progressOf(call(c, 27, 270004), 1), DevLegionDungeons::OPEN - DevLegionDungeons::SCRIPTED_DAMAGE);
}

}  // namespace
}  // namespace devservertest
