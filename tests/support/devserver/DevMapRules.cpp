/*
 * Gives cities their tiles and answers the two item requests that depend on them. DevCityTiles is
 * shared state reached through the world: tileOf() fixes a role's tile at first use, and move()
 * changes it. Both locate() and relocate() go through it, so asking where a role's city stands can
 * itself place the city. Whether a tile is free is asked of the world map; the code here only
 * writes `taken`.
 */
#include "support/devserver/DevMapRules.h"

#include "support/devserver/DevRole.h"
#include "support/devserver/DevScriptedPlayers.h"
#include "support/devserver/DevTables.h"
#include "support/devserver/DevWorld.h"
#include "support/devserver/DevWorldMap.h"

namespace testsupport {
namespace {

using engine::Value;

// The starting tile is spread by role number: number 3 starts at (100 + 7 * 3, 100 + 5 * 3) =
// (121, 115). The same steps then drive the walk in freeTileAfter().
constexpr int64_t FIRST_X = 100, FIRST_Y = 100, STEP_X = 7, STEP_Y = 5;
// How far the walk goes on looking for a farm beside the city.
constexpr int MAX_FARM_TRIES = 2000;

}  // namespace

DevCityTiles::DevCityTiles(const DevWorldMap& map) : _map(map) {
    for (const DevScriptedCity& c : SCRIPTED_CITIES) taken.insert({c.x, c.y});
}

std::pair<int64_t, int64_t> DevCityTiles::tileOf(const DevRole& role) {
    auto found = byAccount.find(role.account());
    if (found != byAccount.end()) return found->second;
    std::pair<int64_t, int64_t> tile{FIRST_X + STEP_X * role.number(),
                                     FIRST_Y + STEP_Y * role.number()};
    // The first choice must be both free and beside a farm. Otherwise the walk goes on from it,
    // and after MAX_FARM_TRIES more steps the last free tile is taken even without a farm.
    if (!_map.isFree(tile.first, tile.second) || !farmBeside(tile)) tile = freeTileAfter(tile);
    for (int tries = 0; !farmBeside(tile) && tries < MAX_FARM_TRIES; ++tries)
        tile = freeTileAfter(tile);
    // Recording the tile under the account makes later calls return it at once, without walking
    // again.
    taken.insert(tile);
    byAccount[role.account()] = tile;
    return tile;
}

bool DevCityTiles::farmBeside(std::pair<int64_t, int64_t> tile) const {
    // Looks at the tile and its eight neighbours. A resource row of 0 means no resource point
    // there.
    for (int64_t dx = -1; dx <= 1; ++dx)
        for (int64_t dy = -1; dy <= 1; ++dy)
            if (const int row = _map.resourceAt(tile.first + dx, tile.second + dy))
                if (_map.resourceRow(row)["icon"].asInt() == FARM) return true;
    return false;
}

void DevCityTiles::move(const DevRole& role, std::pair<int64_t, int64_t> to) {
    // tileOf() gives a role without a city its tile first, so there is always an old tile to
    // release.
    taken.erase(tileOf(role));
    taken.insert(to);
    byAccount[role.account()] = to;
}

std::pair<int64_t, int64_t> DevCityTiles::freeTileAfter(std::pair<int64_t, int64_t> from) const {
    auto next = [](std::pair<int64_t, int64_t> t) {
        // Past the edge an axis wraps to 1 or more, never 0: x 598 + 7 = 605 becomes 1 + 605 % 600
        // = 6, and x 593 + 7 = 600 becomes 1.
        t.first = t.first + STEP_X < SIDE ? t.first + STEP_X : 1 + (t.first + STEP_X) % SIDE;
        t.second = t.second + STEP_Y < SIDE ? t.second + STEP_Y : 1 + (t.second + STEP_Y) % SIDE;
        return t;
    };
    // The walk starts one step beyond `from`, so a relocation does not simply get its own tile
    // back as the first candidate.
    std::pair<int64_t, int64_t> tile = next(from);
    while (!_map.isFree(tile.first, tile.second)) tile = next(tile);
    return tile;
}

DevMapRules::DevMapRules(const DevServices& services, DevWorldRules& worldRules)
    : _services(services), _worldRules(worldRules) {}

std::optional<Value> DevMapRules::answer(const DevCall& call) {
    // Calls without a role, like commands other than these two, get no answer from here.
    if (!call.role) return std::nullopt;
    switch (call.cmdId) {
        case 80006: return locate(call.fields, *call.role);
        case 80011: return relocate(*call.role);
        default: return std::nullopt;
    }
}

Value DevMapRules::locate(const Value& request, DevRole& role) {
    const int itemId = request["typeId"].asInt32();
    if (role.item(itemId) < 1) return Value::map({{"rs", NO_ITEM}});
    const std::string name = request["name"].asText();
    auto& tiles = _services.world.states().get<DevCityTiles>();
    std::optional<std::pair<int64_t, int64_t>> tile;
    // Kept apart from `tile` to tell a scripted player who is off the map (NOT_ON_MAP) from a name
    // nobody has (NOT_FOUND).
    bool known = false;
    for (const DevScriptedPlayer& p : SCRIPTED_PLAYERS) {
        if (name != p.name) continue;
        known = true;
        if (p.onMap) tile = std::pair{p.x, p.y};
    }
    // Looked up after the scripted players, so a role of the same name wins.
    if (const DevRole* other = _services.world.roleNamed(name)) {
        known = true;
        tile = tiles.tileOf(*other);
    }
    if (!known) return Value::map({{"rs", NOT_FOUND}});
    if (!tile) return Value::map({{"rs", NOT_ON_MAP}});
    // Both failures have returned by now, so the item is spent only when a tile is answered.
    role.setItem(itemId, role.item(itemId) - 1);
    return Value::map({{"rs", 0}, {"x", tile->first}, {"y", tile->second}});
}

Value DevMapRules::relocate(DevRole& role) {
    int held = 0;
    // The first held item of the relocation type, in table order, is the one spent. `held` stays 0
    // when there is none.
    for (const Value& row : role.tables().rows("ItemConfig")) {
        const int id = row["ID"].asInt32();
        if (row["type"].asInt() == RELOCATION_TYPE && role.item(id) > 0) {
            held = id;
            break;
        }
    }
    if (!held) return Value::map({{"rs", NO_ITEM}});
    auto& tiles = _services.world.states().get<DevCityTiles>();
    const auto from = tiles.tileOf(role);
    const auto to = tiles.freeTileAfter(from);
    tiles.move(role, to);
    // Both tiles are reported after the move, when DevCityTiles already holds the new place.
    _worldRules.tileChanged(from, role.account());
    _worldRules.tileChanged(to, role.account());
    role.setItem(held, role.item(held) - 1);
    return Value::map({{"rs", 0}, {"x", to.first}, {"y", to.second}});
}

}  // namespace testsupport
