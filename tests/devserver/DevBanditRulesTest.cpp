// The development server's bandit camps: the camps a new role finds by its
// city in the role data, an attack fought through the battle resolver with
// the battle pushed and the playback switch echoed, the rest a beaten camp
// takes and the move it makes when the rest is over.
#include "support/devserver/DevBanditRules.h"

#include "DevServerFixture.h"
#include "support/devserver/DevMapRules.h"
#include "support/devserver/DevWorld.h"

namespace devservertest {
namespace {

using testsupport::DevBanditRules;

struct DevBanditRulesTest : DevServerFixture {
    Value camps(LoopbackWebSocketClient& client) { return call(client, 2, 20000, Value::map())["banditDungeonInfos"]; }
    Value attack(LoopbackWebSocketClient& client, int64_t id, int64_t saveTraffic) {
        return call(client, 34, 340001,
                    Value::map({{"id", id},
                                {"infos", Value::list({Value::map({{"post", 1}, {"typeid", 101}, {"num", 500}}),
                                                       Value::map({{"post", 9}, {"typeid", 1}, {"num", 1}})})},
                                {"saveTraffic", saveTraffic}}));
    }
};

TEST_F(DevBanditRulesTest, ANewRoleFindsCampsBesideItsCity) {
    LoopbackWebSocketClient& client = loggedIn("c1");
    const Value list = camps(client);
    ASSERT_EQ(list.size(), static_cast<std::size_t>(DevBanditRules::CAMPS_PER_CITY));
    const auto city = server.world().states().get<testsupport::DevCityTiles>().tileOf(*server.world().role("c1"));
    for (const Value& camp : list.items()) {
        SCOPED_TRACE(camp.toJson());
        EXPECT_LE(std::abs(camp["x"].asInt() - city.first), 3);
        EXPECT_LE(std::abs(camp["y"].asInt() - city.second), 3);
        EXPECT_EQ(camp["remainRestTime"], Value(0));
        EXPECT_GE(camp["eventId"].asInt(), 1);
        EXPECT_LE(camp["eventId"].asInt(), DevBanditRules::ROWS);
    }
    loggedIn("c2");
    EXPECT_EQ(camps(client).size(), 2u * DevBanditRules::CAMPS_PER_CITY) << "the camps are shared";
}

TEST_F(DevBanditRulesTest, ABeatenCampRestsThenMovesOn) {
    LoopbackWebSocketClient& client = loggedIn("c1");
    testsupport::DevRole& role = *server.world().role("c1");
    role.setSoldier(101, 500);
    const int64_t energy = role.attr(DevBanditRules::CRUSADE_ENERGY);
    const Value before = camps(client)[0];
    following();

    const Value reply = attack(client, before["id"].asInt(), 1);
    EXPECT_EQ(reply["rs"], Value(0));
    EXPECT_EQ(reply["banditInfo"]["remainRestTime"], Value(300)) << "beaten, it rests";
    EXPECT_EQ(role.attr(DevBanditRules::CRUSADE_ENERGY), energy - 1);
    Value battle;
    for (const Reply& push : following())
        if (push.moduleId == 5 && push.cmdId == 50000) battle = push.fields;
    ASSERT_TRUE(battle.isMap()) << "the battle is pushed for the replay";
    EXPECT_EQ(battle["rc"], Value(0));
    EXPECT_EQ(battle["saveTraffic"], Value(1)) << "the playback switch comes back as sent";
    EXPECT_EQ(battle["battle"]["type"], Value(DevBanditRules::BATTLE_TYPE));

    EXPECT_EQ(attack(client, before["id"].asInt(), 0)["rs"], Value(DevBanditRules::RESTING));
    advance(120);
    const Value early = call(client, 34, 340000, Value::map({{"id", before["id"]}}));
    EXPECT_EQ(early.toJson(), R"({"rs":-2,"id":)" + before["id"].toJson() + R"(,"remainRestTime":180})");
    advance(180);
    const Value after = call(client, 34, 340000, Value::map({{"id", before["id"]}}))["banditInfo"];
    EXPECT_EQ(after["remainRestTime"], Value(0));
    EXPECT_NE(after["x"].toJson() + after["y"].toJson(), before["x"].toJson() + before["y"].toJson())
        << "rested, it has moved on";
    EXPECT_EQ(call(client, 34, 340000, Value::map({{"id", 999}}))["rs"], Value(DevBanditRules::UNKNOWN));
}

TEST_F(DevBanditRulesTest, NoAttackWithoutCrusadeEnergy) {
    LoopbackWebSocketClient& client = loggedIn("c1");
    server.world().role("c1")->setAttr(DevBanditRules::CRUSADE_ENERGY, 0);
    const Value camp = camps(client)[0];
    EXPECT_EQ(attack(client, camp["id"].asInt(), 0)["rs"], Value(DevBanditRules::NO_ENERGY));
    EXPECT_EQ(camps(client)[0]["remainRestTime"], Value(0));
}

}  // namespace
}  // namespace devservertest
