// The development server's bandit camps: the camps a new role finds around
// its city in the role data, an attack fought through the battle resolver
// with the battle pushed and the playback switch echoed, the rest a beaten
// camp takes and the move it makes when the rest is over, both heard by
// whoever else knows the camp.
#include "support/devserver/DevBanditRules.h"

#include <set>
#include <tuple>

#include "DevServerFixture.h"
#include "support/devserver/DevMapRules.h"
#include "support/devserver/DevTroops.h"
#include "support/devserver/DevWorld.h"
#include "support/devserver/DevWorldMap.h"

namespace devservertest {
namespace {

using testsupport::DevBanditCamps;
using testsupport::DevBanditRules;

// The tests read the camps from the role data, attack one and move the clock by hand, so rests and
// moves fall on exact seconds.
struct DevBanditRulesTest : DevServerFixture {
    Value camps(LoopbackWebSocketClient& client) { return call(client, 2, 20000, Value::map())["banditDungeonInfos"]; }
    // The camp records pushed to the client from its message `from` on, waiting for one.
    std::vector<Value> campsHeard(LoopbackWebSocketClient& client, std::size_t& from) {
        // The index `from` is moved past what has been read, so the next call with the same
        // variable hears only later records. An empty result means the wait ran out.
        std::vector<Value> out;
        pump.pumpUntil(
            [&] {
                // Reads on through all messages held, so several records that arrived together are
                // returned together and a test can check that there was just one.
                for (; from < client.messages().size(); ++from)
                    for (const Reply& r : decode(client.messages()[from]))
                        if (r.cmdId == 340002)
                            for (const Value& camp : r.fields["infos"].items()) out.push_back(camp);
                return !out.empty();
            },
            200);
        return out;
    }
    Value attack(LoopbackWebSocketClient& client, int64_t id, int64_t saveTraffic) {
        // Asks for 500 soldiers of kind 101 whatever the role owns, so a test sets the strength of
        // the fight through setSoldier: with 40 or even 1 in the army the attack is still
        // accepted.
        return call(client, 34, 340001,
                    Value::map({{"id", id},
                                {"infos", Value::list({Value::map({{"post", 1}, {"typeid", 101}, {"num", 500}}),
                                                       Value::map({{"post", 9}, {"typeid", 1}, {"num", 1}})})},
                                {"saveTraffic", saveTraffic}}));
    }
};

TEST_F(DevBanditRulesTest, ANewRoleFindsTheCampsAroundItsCity) {
    LoopbackWebSocketClient& client = loggedIn("c1");
    const Value list = camps(client);
    const auto& map = server.world().states().get<testsupport::DevWorldMap>();
    const auto city = server.world().states().get<testsupport::DevCityTiles>().tileOf(*server.world().role("c1"));
    std::set<int64_t> beside;
    for (const Value& camp : list.items()) {
        SCOPED_TRACE(camp.toJson());
        // Distance is the larger of the two offsets, so the known area is a square: offsets 3 and
        // 5 make a distance of 5.
        const int64_t dx = std::abs(camp["x"].asInt() - city.first), dy = std::abs(camp["y"].asInt() - city.second);
        EXPECT_LE(std::max(dx, dy), DevBanditCamps::KNOWN_RADIUS);
        EXPECT_EQ(map.resourceAt(camp["x"].asInt(), camp["y"].asInt()), 0) << "a camp stands on a tile of its own";
        EXPECT_NE(std::pair(camp["x"].asInt(), camp["y"].asInt()), city);
        EXPECT_EQ(camp["remainRestTime"], Value(0));
        // Within three tiles either way. The set drops repeats, so the check below says which rows
        // stand there, not how many camps.
        if (dx <= 3 && dy <= 3) beside.insert(camp["eventId"].asInt());
    }
    EXPECT_GT(list.size(), static_cast<std::size_t>(DevBanditRules::CAMPS_PER_CITY)) << "the world's camps too";
    EXPECT_EQ(beside, (std::set<int64_t>{1, 2, 3})) << "the lowest camps wait beside a new city";
}

TEST_F(DevBanditRulesTest, WhoKnowsACampHearsItRestAndMoveOn) {
    LoopbackWebSocketClient& watcher = loggedIn("c1");
    LoopbackWebSocketClient& attacker = loggedIn("c2");
    server.world().role("c2")->setSoldier(101, 500);
    const Value camp = camps(watcher)[0];
    // Taken after the role data has been read, so that only what comes from the attack on is
    // searched.
    std::size_t seen = watcher.messages().size();

    // The attacker has not asked for the camps itself; the id from the watcher's list is good for
    // both, since the camps belong to the world and not to a role.
    EXPECT_EQ(attack(attacker, camp["id"].asInt(), 0)["rs"], Value(0));
    for (const Reply& push : following()) EXPECT_NE(push.cmdId, 340002u) << "the attacker has the reply";
    std::vector<Value> heard = campsHeard(watcher, seen);
    ASSERT_EQ(heard.size(), 1u);
    EXPECT_EQ(heard[0]["id"], camp["id"]);
    EXPECT_EQ(heard[0]["remainRestTime"], Value(300));

    advance(DevBanditRules::REST_SECONDS);
    // The index was carried on from the first call, so the record of the rest cannot be counted
    // again here.
    heard = campsHeard(watcher, seen);
    ASSERT_EQ(heard.size(), 1u) << "its rest over, the camp moves by itself";
    EXPECT_EQ(heard[0]["remainRestTime"], Value(0));
    EXPECT_NE(heard[0]["x"].toJson() + "," + heard[0]["y"].toJson(), camp["x"].toJson() + "," + camp["y"].toJson());
    // The whole record is compared, so the push and the answer must agree in every field, not just
    // in the position.
    EXPECT_EQ(call(watcher, 34, 340000, Value::map({{"id", camp["id"]}}))["banditInfo"], heard[0])
        << "and asking says the same";
}

TEST_F(DevBanditRulesTest, ABeatenCampRestsThenMovesOn) {
    LoopbackWebSocketClient& client = loggedIn("c1");
    testsupport::DevRole& role = *server.world().role("c1");
    role.setSoldier(101, 500);
    const int64_t energy = role.attr(DevBanditRules::CRUSADE_ENERGY);
    const Value before = camps(client)[0];
    following();

    // Sent with 1, unlike the other attacks here, so that the echoed switch can be told from one
    // that is always 0.
    const Value reply = attack(client, before["id"].asInt(), 1);
    EXPECT_EQ(reply["rs"], Value(0));
    EXPECT_EQ(reply["banditInfo"]["remainRestTime"], Value(300)) << "beaten, it rests";
    EXPECT_EQ(role.attr(DevBanditRules::CRUSADE_ENERGY), energy - 1);
    Value battle;
    // The battle does not come in the reply but as a push of its own behind it, so it is picked
    // out by module and command.
    for (const Reply& push : following())
        if (push.moduleId == 5 && push.cmdId == 50000) battle = push.fields;
    ASSERT_TRUE(battle.isMap()) << "the battle is pushed for the replay";
    // 0 is a victory for the role; a defeat gives 1, as the reward test shows.
    EXPECT_EQ(battle["rc"], Value(0));
    EXPECT_EQ(battle["saveTraffic"], Value(1)) << "the playback switch comes back as sent";
    EXPECT_EQ(battle["battle"]["type"], Value(DevBanditRules::BATTLE_TYPE));

    // The refusal must not start the rest anew, or the 180 seconds left below would come out
    // higher.
    EXPECT_EQ(attack(client, before["id"].asInt(), 0)["rs"], Value(DevBanditRules::RESTING));
    advance(120);
    const Value early = call(client, 34, 340000, Value::map({{"id", before["id"]}}));
    // After 120 of the 300 seconds, 180 remain. The comparison is with the exact text, so a
    // resting camp's answer holds these three fields and no camp record.
    EXPECT_EQ(early.toJson(), R"({"rs":-2,"id":)" + before["id"].toJson() + R"(,"remainRestTime":180})");
    advance(180);
    const Value after = call(client, 34, 340000, Value::map({{"id", before["id"]}}))["banditInfo"];
    EXPECT_EQ(after["remainRestTime"], Value(0));
    EXPECT_NE(after["x"].toJson() + after["y"].toJson(), before["x"].toJson() + before["y"].toJson())
        << "rested, it has moved on";
    EXPECT_EQ(call(client, 34, 340000, Value::map({{"id", 99999999}}))["rs"], Value(DevBanditRules::UNKNOWN));
}

TEST_F(DevBanditRulesTest, CampsBeatenAtDifferentTimesMoveEachAtTheEndOfItsOwnRest) {
    LoopbackWebSocketClient& client = loggedIn("c1");
    // Enough for both fights with the full 500 soldiers, whatever the first one costs.
    server.world().role("c1")->setSoldier(101, 5000);
    const Value list = camps(client);
    ASSERT_GE(list.size(), 3u);
    const Value first = list[0], second = list[1], untouched = list[2];
    // Returns the whole reply, because its shape depends on the camp: a resting one has
    // remainRestTime at the top, a rested one has its record under banditInfo.
    auto now = [&](const Value& camp) { return call(client, 34, 340000, Value::map({{"id", camp["id"]}})); };
    // The comma keeps tiles such as 1,12 and 11,2 apart.
    auto tile = [](const Value& camp) { return camp["x"].toJson() + "," + camp["y"].toJson(); };

    ASSERT_EQ(attack(client, first["id"].asInt(), 0)["rs"], Value(0));
    advance(100);
    ASSERT_EQ(attack(client, second["id"].asInt(), 0)["rs"], Value(0));
    // Counted from the first victory, the clock now stands at 300. The first camp's rest is over,
    // while the second, beaten at 100, has used 200 of its 300 seconds and has 100 left.
    advance(DevBanditRules::REST_SECONDS - 100);
    const Value firstAfter = now(first)["banditInfo"];
    EXPECT_EQ(firstAfter["remainRestTime"], Value(0));
    EXPECT_NE(tile(firstAfter), tile(first)) << "the first rest is over";
    EXPECT_EQ(now(second)["remainRestTime"], Value(100)) << "the second camp rests on where it stood";
    EXPECT_EQ(tile(now(untouched)["banditInfo"]), tile(untouched)) << "a camp never beaten stays";
    advance(100);
    const Value secondAfter = now(second)["banditInfo"];
    EXPECT_EQ(secondAfter["remainRestTime"], Value(0));
    EXPECT_NE(tile(secondAfter), tile(second));
    // Another 100 seconds and a further request do not move it again; only a new defeat would
    // start another rest.
    EXPECT_EQ(tile(now(first)["banditInfo"]), tile(firstAfter)) << "a camp moves once a rest";
}

// The bandits a camp fields are its row's monster group, the later camps'
// groups as much as the first ones'.
TEST_F(DevBanditRulesTest, ACampFightsItsRowsGroup) {
    LoopbackWebSocketClient& client = loggedIn("c1");
    server.world().role("c1")->setSoldier(101, 5000);
    auto& all = server.world().states().get<DevBanditCamps>();
    auto campOfRow = [&](int64_t eventId) {
        // Camp ids run from 1 up to and including the size, which leaves 0 free to mean that no
        // camp has the row. The lowest id wins if several do.
        for (int64_t id = 1; id <= static_cast<int64_t>(all.size()); ++id)
            if (const testsupport::DevBanditCamp* c = all.find(id); c && c->eventId == eventId) return id;
        return int64_t{0};
    };
    struct Case {
        int64_t eventId;
        std::vector<std::tuple<int64_t, std::string, int64_t>> defenders;  // slot, kind, soldiers
    };
    // Both rows fill slots 21 and 22 with the same kind of soldier, so only the numbers tell the
    // groups apart: 8 and 4 for row 1, 22 and 11 for row 8.
    for (const Case& c : {Case{1, {{21, "步兵", 8}, {22, "步兵", 4}}}, Case{8, {{21, "步兵", 22}, {22, "步兵", 11}}}}) {
        SCOPED_TRACE(c.eventId);
        const int64_t id = campOfRow(c.eventId);
        ASSERT_NE(id, 0);
        ASSERT_EQ(attack(client, id, 0)["rs"], Value(0));
        std::vector<std::tuple<int64_t, std::string, int64_t>> defenders;
        // The battle lists the puppets of both sides; an index above 20 marks a defender. The
        // order in the list counts, since vectors are compared.
        for (const Reply& push : following())
            if (push.cmdId == 50000)
                for (const Value& puppet : push.fields["battle"]["puppets"].items())
                    if (puppet["attr"]["index"].asInt() > 20)
                        defenders.push_back({puppet["attr"]["index"].asInt(), puppet["attr"]["name"].asText(),
                                             puppet["attr"]["num"].asInt()});
        EXPECT_EQ(defenders, c.defenders);
    }
}

TEST_F(DevBanditRulesTest, NoAttackWithoutCrusadeEnergy) {
    LoopbackWebSocketClient& client = loggedIn("c1");
    // Energy is checked before anything is fought, so the camp must show no rest afterwards.
    server.world().role("c1")->setAttr(DevBanditRules::CRUSADE_ENERGY, 0);
    const Value camp = camps(client)[0];
    EXPECT_EQ(attack(client, camp["id"].asInt(), 0)["rs"], Value(DevBanditRules::NO_ENERGY));
    EXPECT_EQ(camps(client)[0]["remainRestTime"], Value(0));
}

// A won camp gives its row's first rewards once, its fixed rewards every
// time and its random drops by chance, all of them in the battle's reward
// list and in the role's ledgers; a lost battle gives nothing.
TEST_F(DevBanditRulesTest, AWonCampGivesItsRowsRewardGroups) {
    LoopbackWebSocketClient& client = loggedIn("c1");
    testsupport::DevRole& role = *server.world().role("c1");
    auto& all = server.world().states().get<DevBanditCamps>();
    auto campOfRow = [&](int64_t eventId) {
        for (int64_t id = 1; id <= static_cast<int64_t>(all.size()); ++id)
            if (const testsupport::DevBanditCamp* c = all.find(id); c && c->eventId == eventId) return id;
        return int64_t{0};
    };
    const std::string silver5000 = R"({"power":407,"typeid":201,"num":5000})";
    const std::string silver2000 = R"({"power":407,"typeid":201,"num":2000})";
    const std::string tenThousand = R"({"power":401,"typeid":1036,"num":1})";
    const std::string fiftyThousand = R"({"power":401,"typeid":1038,"num":1})";
    // What chance may add. Each extra reward has to be one of these, but none has to appear.
    const std::set<std::string> drops = {tenThousand, R"({"power":407,"typeid":201,"num":3000})"};
    struct Case {
        int64_t eventId;
        std::vector<std::string> certain;  // first and fixed rewards, in order; the drops follow
    };
    // Row 1 is fought twice in a row on purpose: the first victory gives its three first rewards
    // and the fixed 2000 silver, the second only the fixed part. Row 2 then still has its own
    // first reward to give, so first rewards are counted by row.
    for (const Case& c : {Case{1, {silver5000, tenThousand, fiftyThousand, silver2000}}, Case{1, {silver2000}},
                          Case{2, {silver2000, silver2000}}}) {
        SCOPED_TRACE(c.eventId);
        // Losses carry over from one fight to the next, so the army is filled up before each.
        role.setSoldier(101, 5000);
        // Lets the camp beaten in the round before finish its rest; without this the second attack
        // on row 1 would be refused.
        advance(DevBanditRules::REST_SECONDS);
        const int64_t id = campOfRow(c.eventId);
        ASSERT_NE(id, 0);
        const int64_t silverBefore = role.attr(201);
        const int64_t itemsBefore = role.item(1036) + role.item(1038);
        ASSERT_EQ(attack(client, id, 0)["rs"], Value(0));
        Value battle;
        for (const Reply& push : following())
            if (push.cmdId == 50000) battle = push.fields;
        ASSERT_EQ(battle["rc"], Value(0));
        const Value given = battle["battle"]["reward"]["rewardInfo"];
        // The drops make the list longer than the certain rewards but never shorter, and the check
        // stops the test before a missing entry can go unnoticed in the loop.
        ASSERT_GE(given.size(), c.certain.size());
        // Power 407 is added up as silver and the rest as items. The first fight must give 5000 +
        // 2000 = 7000 silver and two items, before any drops.
        int64_t silver = 0, items = 0;
        for (std::size_t k = 0; k < given.size(); ++k) {
            const std::string shown = given[k].toJson();
            if (k < c.certain.size())
                EXPECT_EQ(shown, c.certain[k]);
            else
                EXPECT_EQ(drops.count(shown), 1u) << shown << " is no drop of the row's random groups";
            (given[k]["power"] == Value(407) ? silver : items) += given[k]["num"].asInt();
        }
        EXPECT_EQ(role.attr(201) - silverBefore, silver) << "the silver shown is the silver given";
        // Both item kinds are summed on each side, so this compares the number given, not which of
        // the two it was.
        EXPECT_EQ(role.item(1036) + role.item(1038) - itemsBefore, items);
    }

    // A single soldier makes the defeat certain enough to test; the attack itself is still
    // accepted with rs 0.
    role.setSoldier(101, 1);
    advance(DevBanditRules::REST_SECONDS);
    const int64_t silverBefore = role.attr(201);
    ASSERT_EQ(attack(client, campOfRow(3), 0)["rs"], Value(0));
    for (const Reply& push : following())
        if (push.cmdId == 50000) {
            EXPECT_EQ(push.fields["rc"], Value(1)) << "one soldier loses";
            EXPECT_EQ(push.fields["battle"]["reward"]["rewardInfo"].size(), 0u);
        }
    EXPECT_EQ(role.attr(201), silverBefore) << "a defeat gives nothing";
}

// A camp's fallen all leave the army and its loss type's share of them go
// to the wounded, as the set-up's loss line says; the attack report in the
// mailbox lists the same losses and replays the same battle.
TEST_F(DevBanditRulesTest, ACampsFallenAreWoundedByItsLossTypeAndReported) {
    LoopbackWebSocketClient& client = loggedIn("c1");
    testsupport::DevRole& role = *server.world().role("c1");
    role.setSoldier(101, 40);
    // The push carries the new total of wounded, not the increase, so the number before the fight
    // is needed for the difference.
    const int64_t woundedBefore = role.state<testsupport::DevTroops>().wounded[101];
    const Value camp = camps(client)[0];
    ASSERT_EQ(attack(client, camp["id"].asInt(), 0)["rs"], Value(0));
    // Everyone who fell has left the army, the wounded included, so the drop in the army is the
    // full loss.
    const int64_t fallen = 40 - role.soldier(101);
    ASSERT_GT(fallen, 4) << "the fight must cost enough soldiers to split";
    Value wounded, battle;
    for (const Reply& push : following()) {
        if (push.cmdId == 40001)
            for (const Value& entry : push.fields["soldiers"].items())
                if (entry["typeid"] == Value(101)) wounded = entry;
        if (push.cmdId == 50000) battle = push.fields;
    }
    ASSERT_TRUE(wounded.isMap()) << "the wounded are pushed";
    // 80 percent, rounded down by whole-number division: 7 fallen make 560 / 100 = 5 wounded.
    EXPECT_EQ(wounded["num"].asInt() - woundedBefore, fallen * 80 / 100);

    const Value mails = call(client, 16, 160000)["mails"];
    Value report;
    // Type 4 is the attack report; other mail in the box is passed over.
    for (const Value& mail : mails.items())
        if (mail["type"] == Value(4)) report = mail;
    ASSERT_TRUE(report.isMap()) << mails.toJson();
    EXPECT_EQ(report["mailType"], Value(1));
    const Value infos = call(client, 16, 160001, Value::map({{"id", report["id"]}}))["info"]["infos"];
    // The report lists all the fallen and not just the wounded share. The text must match exactly,
    // so there is one entry, for kind 101.
    EXPECT_EQ(infos["lostSerPanel"]["attackItem"]["ftLost"].toJson(),
              R"([{"typeid":101,"num":)" + std::to_string(fallen) + "}]");
    // Compared with the tile read before the fight, the place where the camp was attacked.
    EXPECT_EQ(infos["InfoPanel"]["posX"], camp["x"]);
    EXPECT_EQ(call(client, 16, 160005, Value::map({{"battleId", infos["battleId"]}}))["rs"], Value(0));
    // The whole push is compared, so the replay must be the stored battle and not one fought
    // again.
    EXPECT_EQ(pushed(50000), battle) << "the replay is the battle fought";
}

}  // namespace
}  // namespace devservertest
