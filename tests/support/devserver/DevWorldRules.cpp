/*
 * Answers the world map's requests by reading tiles from the generated map and handing team
 * commands to the marches. The constructor puts the map, the city tiles and the marches into the
 * world's shared states, and the handlers fetch them from there on each call. A tiles request also
 * stores the centre the role looks at, and a city move later uses those centres to find who must
 * be told. Refusals carry a non-zero rs, while an empty optional means the call was not answered
 * here.
 */
#include "support/devserver/DevWorldRules.h"

#include <cstdlib>

#include "support/devserver/DevBanditRules.h"
#include "support/devserver/DevMapRules.h"
#include "support/devserver/DevMarches.h"
#include "support/devserver/DevRole.h"
#include "support/devserver/DevTables.h"
#include "support/devserver/DevWorld.h"
#include "support/devserver/DevWorldMap.h"

namespace testsupport {
namespace {

using engine::Value;

constexpr int GOLD = DevMarches::GOLD;
constexpr int SPY_PRICE = 1, SPY_BUY = 2;

Value tileOf(const Value& request) { return Value::map({{"x", request["x"]}, {"y", request["y"]}}); }

}  // namespace

// The map is added first because DevCityTiles is built from it. The map in turn takes its cities
// from DevCityTiles, so both must be registered before a tile is read.
DevWorldRules::DevWorldRules(const DevServices& services) : _services(services) {
    DevStates& states = _services.world.states();
    const DevWorldMap& map = states.add<DevWorldMap>(_services.world, _services.tables);
    states.add<DevCityTiles>(map);
    states.add<DevMarches>(_services.world, _services.tables);
}

// A call without a role is passed over before its command is looked at, even for 80015, which
// needs no role.
std::optional<Value> DevWorldRules::answer(const DevCall& call) {
    if (!call.role) return std::nullopt;
    DevRole& role = *call.role;
    auto& marches = _services.world.states().get<DevMarches>();
    switch (call.cmdId) {
        case 80000: return tiles(call.fields, role);
        case 80001: return marches.send(role, call.fields, false, call.now);
        case 80002: return spy(call.fields, role);
        case 80004: return marches.speedUpOrRecall(role, call.fields["id"].asInt(), call.now);
        case 80005: return move(call.fields, role, call.now);
        // Measured from where the city stands now, so the same target can give another time after
        // an 80005. The reply repeats the requested x and y.
        case 80012: {
            const auto home = _services.world.states().get<DevCityTiles>().tileOf(role);
            Value reply = tileOf(call.fields);
            reply.set("rs", 0);
            reply.set("time", DevMarches::marchSeconds(
                                  home, {call.fields["x"].asInt(), call.fields["y"].asInt()}));
            return reply;
        }
        case 80013: return marches.send(role, call.fields, true, call.now);
        case 80015: {
            const auto& map = _services.world.states().get<DevWorldMap>();
            return Value::map({{"rs", 0},
                               {"worldTileInfos",
                                map.near(call.fields["x"].asInt(), call.fields["y"].asInt(),
                                         SEARCH_RADIUS, SEARCH_LIMIT)}});
        }
        default: return std::nullopt;
    }
}

// Each request replaces the account's earlier centre, so tileChanged() goes by the last place
// looked at.
Value DevWorldRules::tiles(const Value& request, DevRole& role) {
    const int64_t x = request["x"].asInt(), y = request["y"].asInt();
    _views[role.account()] = {x, y};
    return Value::map(
        {{"rs", 0}, {"worldTileInfos", _services.world.states().get<DevWorldMap>().window(x, y)}});
}

Value DevWorldRules::spy(const Value& request, DevRole& role) {
    const auto& map = _services.world.states().get<DevWorldMap>();
    const Value tile = map.tile(request["x"].asInt(), request["y"].asInt());
    int64_t level = 0;
    if (tile["tileType"] == Value(DevWorldMap::BUILDING)) level = tile["buildingInfo"]["level"].asInt();
    if (tile["tileType"] == Value(DevWorldMap::RESOURCE)) level = tile["resLv"].asInt();
    // Empty ground leaves the level at 0. A camp's tile is recorded as empty ground, so spying on
    // a camp ends here too.
    if (level <= 0) return Value::map({{"rs", NOTHING_THERE}});
    // A level 7 city costs 7 * 2 = 14 gold.
    const int64_t price = level * SPY_GOLD_PER_LEVEL;
    const int64_t type = request["type"].asInt();
    Value reply = tileOf(request);
    reply.set("rs", 0);
    reply.set("type", type);
    reply.set("price", price);
    // A type other than SPY_BUY only learns the price, and no gold is touched.
    if (type != SPY_BUY) return reply;
    if (role.attr(GOLD) < price) return Value::map({{"rs", NO_GOLD}});
    role.setAttr(GOLD, role.attr(GOLD) - price);
    // The counter is raised before use, so the first report is number 1. Roles share the one
    // counter, so no two reports sold by this object have the same id.
    reply.set("mailId", DevRole::idBytes(++_lastMailId));
    return reply;
}

Value DevWorldRules::move(const Value& request, DevRole& role, double now) {
    const std::pair<int64_t, int64_t> to{request["x"].asInt(), request["y"].asInt()};
    auto& map = _services.world.states().get<DevWorldMap>();
    // Checked before payment, so a refused tile costs nothing. The role's own tile counts as
    // taken, because its city stands there.
    if (!map.isFree(to.first, to.second)) return Value::map({{"rs", NOT_FREE}});
    // The item goes first and gold is spent only when none is held. With neither, the move ends
    // before teams or city are touched.
    if (role.item(MOVE_ITEM) > 0) {
        role.setItem(MOVE_ITEM, role.item(MOVE_ITEM) - 1);
    } else if (role.attr(GOLD) >= MOVE_GOLD) {
        role.setAttr(GOLD, role.attr(GOLD) - MOVE_GOLD);
    } else {
        return Value::map({{"rs", NO_GOLD}});
    }
    auto& cities = _services.world.states().get<DevCityTiles>();
    // Must be read before cities.move(), after which the old tile could no longer be asked for and
    // its onlookers would not be told.
    const auto from = cities.tileOf(role);
    _services.world.states().get<DevMarches>().endAll(role);
    cities.move(role, to);
    role.journal().push(2, 20014, Value::map({{"worldTileX", to.first}, {"worldTileY", to.second}}));
    // The camps the role knows are those around its city.
    Value camps = _services.world.states().get<DevBanditCamps>().around(to, now);
    if (camps.size() > 0) role.journal().push(34, 340002, Value::map({{"infos", camps}}));
    // Both ends changed. A role whose view covers the old and the new tile gets a push for each.
    tileChanged(from, role.account());
    tileChanged(to, role.account());
    return Value::map({{"rs", 0}, {"x", to.first}, {"y", to.second}});
}

void DevWorldRules::tileChanged(std::pair<int64_t, int64_t> tile, const std::string& except) {
    for (const auto& [account, centre] : _views) {
        if (account == except) continue;
        // The larger radius serves for each centre, whichever window was sent. With the centre at
        // (300, 300), a change at (305, 298) is told and one at (306, 298) is not.
        if (std::abs(centre.first - tile.first) > DevWorldMap::EDGE_RADIUS ||
            std::abs(centre.second - tile.second) > DevWorldMap::EDGE_RADIUS)
            continue;
        // A stored centre does not guarantee that the world still returns a role for the account,
        // hence the null check.
        if (DevRole* other = _services.world.role(account))
            other->journal().push(8, 80016, Value::map({{"rs", 0}}));
    }
}

}  // namespace testsupport
