// The development server's world: made once from a seed, the tiles around a
// tile as the map asks for them, the role's city beside a farm, spying,
// moving the city, and teams that collect, fight or stay and come back.
#include "support/devserver/DevWorldMap.h"

#include <cmath>
#include <map>
#include <set>
#include <tuple>
#include <vector>

#include "DevServerFixture.h"
#include "support/devserver/DevBanditRules.h"
#include "support/devserver/DevMapRules.h"
#include "support/devserver/DevMarches.h"
#include "support/devserver/DevRole.h"
#include "support/devserver/DevScriptedPlayers.h"
#include "support/devserver/DevTables.h"
#include "support/devserver/DevWorld.h"
#include "support/devserver/DevWorldRules.h"

namespace devservertest {
namespace {

using testsupport::DevMarches;
using testsupport::DevWorldMap;
using Tile = std::pair<int64_t, int64_t>;

constexpr int GOLD = 206, FOOD = 205;

struct DevWorldTest : DevServerFixture {
    // A reference to the running server's own map, so a look after a city has moved sees the new
    // state.
    const DevWorldMap& map() { return server.world().states().get<DevWorldMap>(); }
    // The account must have logged in before, because its role is dereferenced here.
    Tile cityOf(const std::string& account) {
        return server.world().states().get<testsupport::DevCityTiles>().tileOf(*server.role(account));
    }
    // A farm next to the tile.
    Tile farmBeside(Tile city) {
        // Goes through the three by three tiles around the city, column by column, and returns the
        // first farm. Row 0 means no resource point, and icon 5 marks the farm among the points.
        for (int64_t dx = -1; dx <= 1; ++dx)
            for (int64_t dy = -1; dy <= 1; ++dy)
                if (const int row = map().resourceAt(city.first + dx, city.second + dy))
                    if (map().resourceRow(row)["icon"] == Value(5)) return {city.first + dx, city.second + dy};
        // A tile outside the world stands for "no farm", so a test can compare against it.
        return {-1, -1};
    }
    // Asks for the window around `around` and picks the tile `at` out of it; a tile outside that
    // window gives a null Value. The request also makes this window the client's last one, which
    // decides whose city moves it hears about afterwards.
    Value tileRecord(LoopbackWebSocketClient& c, Tile at, Tile around) {
        const Value reply = call(c, 8, 80000, Value::map({{"x", around.first}, {"y", around.second}}));
        for (const Value& t : reply["worldTileInfos"].items())
            if (t["x"] == Value(at.first) && t["y"] == Value(at.second)) return t;
        return Value();
    }
    // The pushes of a command seen since the last look, while the clock runs.
    std::vector<Value> heard(LoopbackWebSocketClient& c, uint32_t cmdId) {
        // The answer, a march time, is not used. The request gives waiting pushes a reply to
        // travel with.
        call(c, 8, 80012, Value::map({{"x", 0}, {"y", 0}}));
        std::vector<Value> out;
        // Pushes already collected come before those still following, so back() of the result is
        // the latest state of a team.
        for (const Reply& r : pushes)
            if (r.cmdId == cmdId) out.push_back(r.fields);
        for (const Reply& r : following())
            if (r.cmdId == cmdId) out.push_back(r.fields);
        // Drops the pushes of other commands as well. A test that needs two commands from the same
        // stretch of time cannot get them by calling heard twice.
        pushes.clear();
        return out;
    }
    // How often a command reached the client since its `since`-th message,
    // after one more request of its own: a push can come on its own frame
    // before that request, or ride on its reply.
    std::size_t toldSince(LoopbackWebSocketClient& c, std::size_t since, uint32_t cmdId) {
        call(c, 8, 80012, Value::map({{"x", 0}, {"y", 0}}));
        std::size_t told = 0;
        // The size is read after the request above, so its reply is searched too. One message can
        // hold several replies, and each one with the command counts.
        for (std::size_t m = since; m < c.messages().size(); ++m)
            for (const Reply& r : decode(c.messages()[m])) told += r.cmdId == cmdId;
        return told;
    }
    // A team of a single stack: `num` infantry, type 101, on post 1.
    static Value team(int64_t num) {
        return Value::list({Value::map({{"post", 1}, {"typeid", 101}, {"num", num}})});
    }
};

TEST_F(DevWorldTest, TheSameSeedMakesTheSameWorldWithEveryKind) {
    testsupport::DevTables tables;
    // A second world with its own tables, sharing no state with the one the server made. The map
    // is added first because the city tiles are built on it.
    testsupport::DevWorld again(tables);
    auto& other = again.states().add<DevWorldMap>(again, tables);
    again.states().add<testsupport::DevCityTiles>(other);
    std::set<int64_t> kinds;
    std::size_t points = 0;
    for (int x = 0; x < DevWorldMap::SIDE; ++x) {
        for (int y = 0; y < DevWorldMap::SIDE; ++y) {
            const int row = map().resourceAt(x, y);
            // An assertion that ends the test, so two differing worlds give one failure and not
            // one for every differing tile.
            ASSERT_EQ(row, other.resourceAt(x, y));
            if (!row) continue;
            ++points;
            kinds.insert(map().resourceRow(row)["restype"].asInt());
        }
    }
    // Compared as a whole set, so a kind that is missing and a kind that is not expected both
    // fail.
    EXPECT_EQ(kinds, (std::set<int64_t>{201, 202, 203, 204, 205}));
    // With 600 by 600 tiles, or 360000, the two bounds keep the points between about 8 and 14
    // percent of the world.
    EXPECT_GT(points, 30000u);
    EXPECT_LT(points, 50000u);
    for (const testsupport::DevScriptedCity& c : testsupport::SCRIPTED_CITIES)
        EXPECT_EQ(map().resourceAt(c.x, c.y), 0) << c.name;
    // Must hold before the loop, which uses one index for both lists.
    ASSERT_EQ(map().banditSites().size(), other.banditSites().size());
    for (std::size_t i = 0; i < map().banditSites().size(); ++i) {
        const testsupport::DevBanditSite &a = map().banditSites()[i], &b = other.banditSites()[i];
        // The camps have to come in the same order too, not merely stand on the same tiles.
        ASSERT_EQ(std::tuple(a.x, a.y, a.eventId), std::tuple(b.x, b.y, b.eventId));
    }
}

// Every camp row and every resource point row stands on some tile of the
// world, the top levels among them, each on more than a handful.
TEST_F(DevWorldTest, EveryRowOfTheCampAndPointTablesOccursInTheWorld) {
    testsupport::DevTables tables;
    // Both maps count tiles by row ID. The cases below hold references to them, so they are filled
    // before the cases are made.
    std::map<int64_t, int> points, camps;
    for (int x = 0; x < DevWorldMap::SIDE; ++x)
        for (int y = 0; y < DevWorldMap::SIDE; ++y)
            if (const int row = map().resourceAt(x, y)) ++points[row];
    for (const testsupport::DevBanditSite& site : map().banditSites()) ++camps[site.eventId];
    struct Case {
        const char* table;
        const std::map<int64_t, int>& seen;
    };
    for (const Case& c : {Case{"ResourcePointConfig", points}, Case{"PanditMonsterConfig", camps}}) {
        SCOPED_TRACE(c.table);
        std::vector<int64_t> rare;
        for (const Value& row : tables.rows(c.table)) {
            // A row that is not in the world at all is as rare as one on four tiles; five tiles
            // are enough. Collecting the IDs lets one failure name all the rare rows of a table.
            const auto it = c.seen.find(row["ID"].asInt());
            if (it == c.seen.end() || it->second < 5) rare.push_back(row["ID"].asInt());
        }
        EXPECT_EQ(rare, std::vector<int64_t>{}) << "rows on fewer than five tiles";
        // The check above finds table rows missing from the world. Equal counts add the other
        // direction: no tile carries an ID that the table does not have.
        EXPECT_EQ(c.seen.size(), tables.rows(c.table).size());
    }
}

TEST_F(DevWorldTest, BanditCampsStandOnTilesOfTheirOwnStrongerNearerTheCentre) {
    testsupport::DevTables tables;
    std::set<std::pair<int64_t, int64_t>> scripted;
    for (const testsupport::DevScriptedCity& c : testsupport::SCRIPTED_CITIES) scripted.insert({c.x, c.y});
    double inner = 0, outer = 0;
    std::size_t inners = 0, outers = 0;
    std::set<int> rows;
    for (const testsupport::DevBanditSite& site : map().banditSites()) {
        // A camp may share its tile neither with a resource point nor with a scripted city.
        ASSERT_EQ(map().resourceAt(site.x, site.y), 0) << site.x << "," << site.y;
        ASSERT_FALSE(scripted.count({site.x, site.y}));
        const Value row = tables.byId("PanditMonsterConfig", site.eventId);
        ASSERT_TRUE(row.isMap()) << site.eventId;
        rows.insert(site.eventId);
        // Straight distance from the centre tile. The middle of the west edge, (0, 300), is
        // exactly 300 away and does not count as outer, so the outer camps are those towards the
        // corners; (0, 0) is about 424 away. Camps from 100 to 300 count for neither side.
        const double out = std::hypot(site.x - 300.0, site.y - 300.0);
        if (out < 100) inner += static_cast<double>(row["lv"].asInt()), ++inners;
        if (out > 300) outer += static_cast<double>(row["lv"].asInt()), ++outers;
    }
    EXPECT_GT(map().banditSites().size(), 4000u);
    EXPECT_LT(map().banditSites().size(), 7000u);
    // Counts distinct rows, not camps. The multiplication comes first, so 10 rows would give 30 /
    // 4 = 7 and ask for at least 8.
    EXPECT_GT(rows.size(), tables.rows("PanditMonsterConfig").size() * 3 / 4) << "camps of most rows";
    // Both counts are divisors in the comparison of the averages below.
    ASSERT_GT(inners, 0u);
    ASSERT_GT(outers, 0u);
    // The average level near the centre must be higher by more than three levels, so a slight
    // chance difference does not pass.
    EXPECT_GT(inner / static_cast<double>(inners), outer / static_cast<double>(outers) + 3);
    const testsupport::DevBanditSite& first = map().banditSites()[0];
    // resourceAt gives 0 for this tile, as checked in the loop, so isFree has to know about the
    // camps as well.
    EXPECT_FALSE(map().isFree(first.x, first.y)) << "a camp's tile is taken";
}

TEST_F(DevWorldTest, TheTilesAroundATileAreTheWindowTheMapAsksFor) {
    LoopbackWebSocketClient& client = loggedIn("w1");
    struct Case {
        Tile centre;
        std::size_t tiles;
    };
    // Away from the edge the window reaches 4 tiles each way: 9 * 9 = 81. In the cases near an
    // edge it reaches 5 and is cut off there: at (2, 300) columns 0 to 7 by 11 rows make 88, in a
    // corner 6 * 6 make 36, and at (300, 595) 11 columns by rows 590 to 599 make 110.
    for (const Case& c : {Case{{300, 300}, 81}, Case{{2, 300}, 88}, Case{{0, 0}, 36},
                          Case{{599, 599}, 36}, Case{{300, 595}, 110}}) {
        SCOPED_TRACE(std::to_string(c.centre.first) + "," + std::to_string(c.centre.second));
        const Value reply =
            call(client, 8, 80000, Value::map({{"x", c.centre.first}, {"y", c.centre.second}}));
        EXPECT_EQ(reply["rs"], Value(0));
        EXPECT_EQ(reply["worldTileInfos"].size(), c.tiles);
    }
    // The city is two tiles off the window's centre on both axes, so this also checks that a
    // record carries its own coordinates and not those asked for.
    const Value scripted = tileRecord(client, {110, 102}, {108, 104});
    EXPECT_EQ(scripted["tileType"], Value(DevWorldMap::BUILDING));
    EXPECT_EQ(scripted["legionName"], Value("虎豹骑"));
    EXPECT_EQ(scripted["buildingInfo"]["name"], Value("张辽"));
    EXPECT_EQ(scripted["buildingInfo"]["protect"], Value(1));
    EXPECT_EQ(scripted["buildingInfo"]["playerId"].asText().size(), 8u);
}

TEST_F(DevWorldTest, ANewRolesCityStandsOnAFreeTileBesideAFarmAndTheRoleDataSaysWhere) {
    LoopbackWebSocketClient& client = loggedIn("w2");
    // Set after the login that placed the city; the tile record must show the role's present name.
    server.role("w2")->name = "刘备";
    const Value actor = call(client, 2, 20000)["actorInfo"];
    const Tile city{actor["worldTileX"].asInt(), actor["worldTileY"].asInt()};
    // The coordinates told to the client and those the server keeps have to agree, as later
    // requests are built from either.
    EXPECT_EQ(city, cityOf("w2"));
    EXPECT_EQ(map().resourceAt(city.first, city.second), 0);
    EXPECT_NE(farmBeside(city), (Tile{-1, -1}));
    const Value record = tileRecord(client, city, city);
    EXPECT_EQ(record["tileType"], Value(DevWorldMap::BUILDING));
    EXPECT_EQ(record["buildingInfo"]["name"], Value("刘备"));
    EXPECT_EQ(record["buildingInfo"]["level"], Value(1));
}

TEST_F(DevWorldTest, SpyingAsksThePriceThenSpendsItForAReport) {
    LoopbackWebSocketClient& client = loggedIn("w3");
    testsupport::DevRole& role = *server.role("w3");
    // The same command does both steps: type 1 only names the price, type 2 pays it and makes the
    // report.
    const Value price = call(client, 8, 80002, Value::map({{"x", 110}, {"y", 102}, {"type", 1}}));
    EXPECT_EQ(price["rs"], Value(0));
    EXPECT_EQ(price["price"], Value(24)) << "level 12 at two gold a level";
    EXPECT_EQ(role.attr(GOLD), 1000) << "asking costs nothing";
    const Value report = call(client, 8, 80002, Value::map({{"x", 110}, {"y", 102}, {"type", 2}}));
    EXPECT_EQ(report["rs"], Value(0));
    EXPECT_EQ(report["mailId"].asText().size(), 8u);
    EXPECT_EQ(role.attr(GOLD), 976);
    EXPECT_EQ(pushed(20002).isNull(), false) << "the gold spent is pushed";

    // Walks east from the centre to the first tile that holds nothing. Even asking the price is
    // refused there.
    Tile empty{300, 300};
    while (!map().isFree(empty.first, empty.second)) ++empty.first;
    EXPECT_EQ(call(client, 8, 80002, Value::map({{"x", empty.first}, {"y", empty.second}, {"type", 1}}))["rs"],
              Value(testsupport::DevWorldRules::NOTHING_THERE));
    // Ten gold is less than the 24 needed, and a refused spying must leave the purse as it was.
    role.setAttr(GOLD, 10);
    EXPECT_EQ(call(client, 8, 80002, Value::map({{"x", 110}, {"y", 102}, {"type", 2}}))["rs"],
              Value(testsupport::DevWorldRules::NO_GOLD));
    EXPECT_EQ(role.attr(GOLD), 10);
}

TEST_F(DevWorldTest, ACityMovesOnlyToAFreeTileAndWhoLooksThereHearsIt) {
    LoopbackWebSocketClient& mover = loggedIn("w4");
    LoopbackWebSocketClient& watcher = loggedIn("w5");
    const Tile from = cityOf("w4");
    // Looking at the old tile is what makes this role a listener, so it happens before the move.
    // The message count is taken after the reply, which keeps that reply out of the later count.
    call(watcher, 8, 80000, Value::map({{"x", from.first}, {"y", from.second}}));
    const std::size_t watcherSeen = watcher.messages().size();
    const Tile farm = farmBeside(from);
    // A resource point is not free ground. The gold check further down also shows that this
    // refused move cost nothing, since only one MOVE_GOLD is gone from 1000.
    EXPECT_EQ(call(mover, 8, 80005, Value::map({{"x", farm.first}, {"y", farm.second}}))["rs"],
              Value(testsupport::DevWorldRules::NOT_FREE));
    Tile to{400, 400};
    while (!map().isFree(to.first, to.second)) ++to.first;
    const Value moved = call(mover, 8, 80005, Value::map({{"x", to.first}, {"y", to.second}}));
    EXPECT_EQ(moved["rs"], Value(0));
    EXPECT_EQ(moved["x"], Value(to.first));
    EXPECT_EQ(pushed(20014)["worldTileX"], Value(to.first));
    const Value camps = pushed(340002)["infos"];
    EXPECT_GT(camps.size(), 0u) << "the camps around the new tile are told";
    // The distance is the larger of the two axis differences: a camp 3 tiles east and 7 north is 7
    // away.
    for (const Value& camp : camps.items())
        EXPECT_LE(std::max(std::abs(camp["x"].asInt() - to.first), std::abs(camp["y"].asInt() - to.second)),
                  testsupport::DevBanditCamps::KNOWN_RADIUS);
    EXPECT_EQ(server.role("w4")->attr(GOLD), 1000 - testsupport::DevWorldRules::MOVE_GOLD);
    EXPECT_EQ(cityOf("w4"), to);
    EXPECT_EQ(tileRecord(mover, from, from)["tileType"], Value(DevWorldMap::EMPTY));
    // The count starts before the refused move, so exactly one means that the refusal told the
    // watcher nothing and the real move told it once.
    EXPECT_EQ(toldSince(watcher, watcherSeen, 80016), 1u) << "the watcher's window held the old tile";
}

// Who hears a city leave its tile: every role whose last window's centre
// lies within EDGE_RADIUS tiles of it on both axes, the widest window the
// map asks for.
TEST_F(DevWorldTest, ACityLeavingItsTileIsHeardUpToFiveTilesAway) {
    LoopbackWebSocketClient& mover = loggedIn("a0");
    const Tile from = cityOf("a0");
    struct Case {
        int64_t dx, dy;
        std::size_t heard;
    };
    // The cases lie on the border and one tile beyond it, on either side. In {5, -6} the 5 is
    // still inside, but 6 on the other axis is enough to hear nothing.
    const Case cases[] = {{5, 0, 1}, {0, -5, 1}, {-5, 5, 1}, {6, 0, 0}, {0, 6, 0}, {-6, -5, 0}, {5, -6, 0}};
    std::vector<LoopbackWebSocketClient*> watchers;
    for (const Case& c : cases) {
        watchers.push_back(&loggedIn("a" + std::to_string(watchers.size() + 1)));
        call(*watchers.back(), 8, 80000, Value::map({{"x", from.first + c.dx}, {"y", from.second + c.dy}}));
    }
    // Taken in a loop of its own once all watchers are in, so messages caused by a later login do
    // not count for an earlier watcher.
    std::vector<std::size_t> seen;
    for (LoopbackWebSocketClient* w : watchers) seen.push_back(w->messages().size());
    Tile to{400, 400};
    while (!map().isFree(to.first, to.second)) ++to.first;
    ASSERT_EQ(call(mover, 8, 80005, Value::map({{"x", to.first}, {"y", to.second}}))["rs"], Value(0));
    for (std::size_t i = 0; i < watchers.size(); ++i) {
        SCOPED_TRACE(std::to_string(cases[i].dx) + "," + std::to_string(cases[i].dy));
        EXPECT_EQ(toldSince(*watchers[i], seen[i], 80016), cases[i].heard);
    }
}

// A team to the farm beside the city: out for the march time, collecting
// its load at the farm's product a second, back for the march time again.
TEST_F(DevWorldTest, ATeamCollectsAFarmToItsLoadAndBringsTheFoodHome) {
    LoopbackWebSocketClient& client = loggedIn("w6");
    testsupport::DevRole& role = *server.role("w6");
    const Tile city = cityOf("w6"), farm = farmBeside(city);
    const Value time = call(client, 8, 80012, Value::map({{"x", farm.first}, {"y", farm.second}}));
    // The expected time comes from the server's own formula. The test holds that the answer, the
    // march's total and the real arrival all agree with it.
    const int64_t march = DevMarches::marchSeconds(city, farm);
    EXPECT_EQ(time["time"], Value(march));

    const Value sent = call(client, 8, 80001, Value::map({{"team", team(20)}, {"x", farm.first}, {"y", farm.second}}));
    ASSERT_EQ(sent["rs"], Value(0));
    // The soldiers leave the city when the march starts: 120 less 20.
    EXPECT_EQ(role.soldier(101), 100);
    const Value going = pushed(80104)["taskTeamInfo"];
    EXPECT_EQ(going["type"], Value(DevMarches::MARCH));
    EXPECT_EQ(going["totalTime"], Value(march));
    EXPECT_EQ(going["startx"], Value(city.first));
    EXPECT_EQ(going["x"], Value(farm.first));
    const int64_t load = going["load"].asInt();
    ASSERT_GT(load, 0);

    advance(double(march));
    std::vector<Value> teams = heard(client, 80104);
    ASSERT_FALSE(teams.empty());
    // The last push is taken because it shows the team as it now stands.
    const Value collecting = teams.back()["taskTeamInfo"];
    EXPECT_EQ(collecting["type"], Value(DevMarches::COLLECT));
    const int64_t product = collecting["product"].asInt();
    ASSERT_GT(product, 0);

    // Rounded up to whole seconds: a load of 100 at 30 a second would need 3.3 seconds, so 4 are
    // waited.
    advance(std::ceil(double(load) / double(product)));
    teams = heard(client, 80104);
    ASSERT_FALSE(teams.empty());
    EXPECT_EQ(teams.back()["taskTeamInfo"]["type"], Value(DevMarches::RETURN));
    // Read while the team is on its way back. The food must arrive with the team, and by the load
    // exactly, not by what the rounded-up seconds could have produced.
    const int64_t food = role.attr(FOOD);
    advance(double(march));
    const std::vector<Value> ended = heard(client, 80103);
    // One end push for the whole trip; the id ties it to the team that set out.
    ASSERT_EQ(ended.size(), 1u);
    EXPECT_EQ(ended[0]["id"], going["id"]);
    EXPECT_EQ(role.soldier(101), 120) << "the team is home";
    EXPECT_EQ(role.attr(FOOD), food + load);
}

// The team's load is what its soldiers carry, each kind by its
// ArmKindsConfig `load`; a second member on a taken post neither marches nor
// leaves the city.
TEST_F(DevWorldTest, ATeamCarriesItsMembersLoadAndMarchesOneStackAPost) {
    LoopbackWebSocketClient& client = loggedIn("w8");
    testsupport::DevRole& role = *server.role("w8");
    const Tile farm = farmBeside(cityOf("w8"));
    testsupport::DevTables tables;
    // Read from the table and not written as numbers, so the test still holds when the table's
    // loads change.
    const int64_t infantryLoad = tables.byId("ArmKindsConfig", 101)["load"].asInt();
    const int64_t archerLoad = tables.byId("ArmKindsConfig", 401)["load"].asInt();
    ASSERT_GT(infantryLoad, 0);
    ASSERT_GT(archerLoad, 0);
    auto member = [](int64_t post, int typeId, int64_t num) {
        return Value::map({{"post", post}, {"typeid", typeId}, {"num", num}});
    };
    // The first member on a post wins. Kept are 10 infantry, 7 archers and 4 infantry: three
    // stacks, 21 soldiers, 14 of them infantry. The second 10 on post 1 and the 3 on post 2 stay
    // in the city.
    const Value members = Value::list(
        {member(1, 101, 10), member(1, 101, 10), member(2, 401, 7), member(2, 101, 3), member(3, 101, 4)});
    ASSERT_EQ(call(client, 8, 80001, Value::map({{"team", members}, {"x", farm.first}, {"y", farm.second}}))["rs"],
              Value(0));
    EXPECT_EQ(role.soldier(101), 120 - 14);
    EXPECT_EQ(role.soldier(401), 80 - 7);
    const Value going = pushed(80104)["taskTeamInfo"];
    EXPECT_EQ(going["soldierNum"], Value(21));
    EXPECT_EQ(going["fightInfos"].size(), 3u);
    EXPECT_EQ(going["load"], Value(14 * infantryLoad + 7 * archerLoad));

    // Two kinds on one post: the archer is dropped, so the load is that of a single infantryman.
    const Value second = Value::list({member(4, 101, 1), member(4, 401, 1)});
    ASSERT_EQ(call(client, 8, 80001, Value::map({{"team", second}, {"x", farm.first}, {"y", farm.second}}))["rs"],
              Value(0));
    EXPECT_EQ(pushed(80104)["taskTeamInfo"]["load"], Value(infantryLoad)) << "one soldier of the first kind";
}

TEST_F(DevWorldTest, AnAttackFightsTheCitysGarrisonAndTheSurvivorsComeHome) {
    LoopbackWebSocketClient& client = loggedIn("w7");
    testsupport::DevRole& role = *server.role("w7");
    const Tile target{103, 109};  // 许褚, level 9
    ASSERT_EQ(call(client, 8, 80001, Value::map({{"team", team(100)}, {"x", target.first}, {"y", target.second}}))["rs"],
              Value(0));
    const int64_t march = DevMarches::marchSeconds(cityOf("w7"), target);
    advance(double(march));
    // The fight takes place on arrival, and the next thing told is the way back with those who are
    // left.
    const std::vector<Value> back = heard(client, 80104);
    ASSERT_FALSE(back.empty());
    EXPECT_EQ(back.back()["taskTeamInfo"]["type"], Value(DevMarches::RETURN));
    const int64_t survivors = back.back()["taskTeamInfo"]["soldierNum"].asInt();
    EXPECT_LT(survivors, 100) << "the garrison fought back";
    advance(double(march));
    EXPECT_EQ(heard(client, 80103).size(), 1u);
    // 20 of the 120 never left, and the survivors join them when the return march ends.
    EXPECT_EQ(role.soldier(101), 20 + survivors);
}

TEST_F(DevWorldTest, ACityUnderProtectionRefusesAnAttackAndNobodyLeaves) {
    LoopbackWebSocketClient& client = loggedIn("w9");
    testsupport::DevRole& role = *server.role("w9");
    struct Case {
        const char* city;
        Tile target;
        int rs;
        int64_t left;  // infantry left in the city
    };
    // The order matters, since one role plays both cases. The refusal leaves all 120, then the
    // accepted team of 30 leaves 90. With the refusal first, no earlier march push can be mistaken
    // for one of its own.
    const Case cases[] = {
        {"太史慈", {101, 101}, DevMarches::PROTECTED, 120},  // under protection
        {"许褚", {103, 109}, 0, 90},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.city);
        // Makes sure the tile really holds the city meant, so that a changed city list fails here
        // and not in the answer code.
        ASSERT_EQ(tileRecord(client, c.target, c.target)["buildingInfo"]["name"], Value(c.city));
        EXPECT_EQ(call(client, 8, 80001, Value::map({{"team", team(30)}, {"x", c.target.first}, {"y", c.target.second}}))["rs"],
                  Value(c.rs));
        EXPECT_EQ(role.soldier(101), c.left);
        EXPECT_EQ(pushed(80104).isNull(), c.rs != 0) << "a march only when accepted";
    }
    // Counts the server's own list of teams: the refused attack must not have left one behind.
    EXPECT_EQ(server.world().states().get<DevMarches>().taskTeams(role, 0).size(), 1u);
}

TEST_F(DevWorldTest, ATeamIsSpedUpForGoldOrCalledBackAndATargetMustBeThere) {
    LoopbackWebSocketClient& client = loggedIn("w8");
    testsupport::DevRole& role = *server.role("w8");
    const Tile city = cityOf("w8"), farm = farmBeside(city);
    // Sixty tiles away, then down the column to a resource point, so that the march takes more
    // than a minute and its price is more than one gold.
    Tile far{city.first + 60, city.second};
    while (!map().resourceAt(far.first, far.second)) ++far.second;
    call(client, 8, 80001, Value::map({{"team", team(10)}, {"x", far.first}, {"y", far.second}}));
    const Value slow = pushed(80104)["taskTeamInfo"];
    const int64_t left = slow["totalTime"].asInt();
    ASSERT_GT(left, 60);
    EXPECT_EQ(call(client, 8, 80004, Value::map({{"id", slow["id"]}}))["rs"], Value(0));
    // Integer division rounded up: 61 seconds cost 2 gold, 120 also 2, and 121 cost 3.
    EXPECT_EQ(role.attr(GOLD), 1000 - (left + 59) / 60) << "a gold a started minute";
    EXPECT_EQ(pushed(80104)["taskTeamInfo"]["type"], Value(DevMarches::COLLECT)) << "arrived at once";
    // The same command as before, but the team is now collecting, so this calls it back instead of
    // speeding it up.
    EXPECT_EQ(call(client, 8, 80004, Value::map({{"id", slow["id"]}}))["rs"], Value(0));
    EXPECT_EQ(pushed(80104)["taskTeamInfo"]["type"], Value(DevMarches::RETURN));

    // A garrison stays until called back.
    EXPECT_EQ(call(client, 8, 80013, Value::map({{"team", team(10)}, {"x", farm.first}, {"y", farm.second}}))["rs"],
              Value(DevMarches::NOT_A_TARGET)) << "a garrison goes to a city";
    // This city's record shows protect 1 in the window test above. Protection turns away an attack
    // but not a garrison.
    ASSERT_EQ(call(client, 8, 80013, Value::map({{"team", team(10)}, {"x", 110}, {"y", 102}}))["rs"], Value(0));
    const Value staying = pushed(80104)["taskTeamInfo"];
    EXPECT_EQ(staying["type"], Value(DevMarches::TO_GARRISON));
    advance(double(staying["totalTime"].asInt()));
    // No time limit is given for the stay; on arrival the team only changes from TO_GARRISON to
    // GARRISON.
    EXPECT_EQ(heard(client, 80104).back()["taskTeamInfo"]["type"], Value(DevMarches::GARRISON));

    // The role began with 120 infantry, so 500 cannot be filled.
    EXPECT_EQ(call(client, 8, 80001, Value::map({{"team", team(500)}, {"x", farm.first}, {"y", farm.second}}))["rs"],
              Value(DevMarches::BAD_TEAM)) << "more soldiers than the role holds";
    // An id that belongs to none of the role's teams is refused.
    EXPECT_EQ(call(client, 8, 80004, Value::map({{"id", 999}}))["rs"], Value(DevMarches::NOT_OURS));
}

}  // namespace
}  // namespace devservertest
