/*
 * Lays out a square world from a seed and answers what stands on its tiles. The constructor draws
 * the resource points first and the bandit sites after them, because a site must avoid the points;
 * both keep off the scripted cities. That layout stays fixed, while players' cities and standing
 * camps are looked up in the world's states at each question. cityRecord and resourceAt feed tile,
 * and window and near gather the records of tile into lists.
 */
#include "support/devserver/DevWorldMap.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <random>

#include "support/devserver/DevBanditRules.h"
#include "support/devserver/DevMapRules.h"
#include "support/devserver/DevRole.h"
#include "support/devserver/DevScriptedPlayers.h"
#include "support/devserver/DevTables.h"
#include "support/devserver/DevWorld.h"

namespace testsupport {
namespace {

using engine::Value;

constexpr double CENTRE = DevWorldMap::SIDE / 2.0;
// The farthest a tile lies from the centre, in tiles.
const double FARTHEST = std::hypot(CENTRE, CENTRE);
// The camps draw from a stream of their own, so the resource points stay
// where they were before there were camps.
constexpr uint64_t BANDIT_STREAM = 0x9e3779b97f4a7c15ULL;

// How far the levels reach out: every level can stand anywhere within the
// first third of the way from the centre to a corner, so the top rows occur
// on more than a single tile, and from there the highest falls off to the
// lowest at the corners.
constexpr double LEVEL_SPREAD = 1.5;

// One of `count` levels for the tile, the higher ones only nearer the centre.
std::size_t levelAt(int x, int y, std::size_t count, std::mt19937_64& rng) {
    // 0 at the centre and 1 at the corner tile (0, 0). The tile has to be on the map: farther out,
    // the value cast below could turn negative.
    const double out = std::hypot(x - CENTRE, y - CENTRE) / FARTHEST;
    // With 10 levels, a tile at the centre gives 15, cut to 9, so all ten can come up; halfway out
    // gives 7, so the lowest eight; the corner gives 0, only the lowest. count must be at least 1.
    const auto reach = static_cast<std::size_t>((1 - out) * static_cast<double>(count) * LEVEL_SPREAD);
    const std::size_t top = std::min(count - 1, reach);
    return rng() % (top + 1);
}

bool scriptedCityAt(int64_t x, int64_t y) {
    for (const DevScriptedCity& c : SCRIPTED_CITIES)
        if (c.x == x && c.y == y) return true;
    return false;
}

}  // namespace

DevWorldMap::DevWorldMap(DevWorld& world, DevTables& tables, uint64_t seed)
    : _world(world), _tables(tables), _resources(SIDE * SIDE, 0) {
    // The points of each kind (its picture number), in level order.
    std::map<int64_t, std::vector<std::pair<int64_t, int>>> kinds;
    for (const Value& row : tables.rows("ResourcePointConfig"))
        kinds[row["icon"].asInt()].push_back({row["level"].asInt(), row["ID"].asInt32()});
    std::vector<std::vector<int>> levels;
    for (auto& [icon, rows] : kinds) {
        // Sorts by level, then by ID, so that a position in the list stands for a level, as
        // levelAt expects, and doesn't depend on the order of the table's rows.
        std::sort(rows.begin(), rows.end());
        std::vector<int> ids;
        for (const auto& r : rows) ids.push_back(r.second);
        levels.push_back(std::move(ids));
    }
    std::mt19937_64 rng(seed);
    if (!levels.empty()) {
        for (int x = 0; x < SIDE; ++x) {
            for (int y = 0; y < SIDE; ++y) {
                // The draw stands first, so each tile uses one number even where a scripted city
                // blocks it. Changing the order of the loops or of the draws changes the whole map
                // for a seed.
                if (rng() % RESOURCE_SHARE != 0 || scriptedCityAt(x, y)) continue;
                const std::vector<int>& kind = levels[rng() % levels.size()];
                // 0 means no resource point here, so a row's ID must not be 0 and must fit in 16
                // bits.
                _resources[index(x, y)] = static_cast<std::int16_t>(kind[levelAt(x, y, kind.size(), rng)]);
            }
        }
    }
    placeBandits(seed);
}

void DevWorldMap::placeBandits(uint64_t seed) {
    std::vector<std::pair<int64_t, int>> rows;
    for (const Value& row : _tables.rows("PanditMonsterConfig")) rows.push_back({row["lv"].asInt(), row["ID"].asInt32()});
    // Without rows there is no level to choose, and levelAt needs at least one.
    if (rows.empty()) return;
    std::sort(rows.begin(), rows.end());
    std::mt19937_64 rng(seed ^ BANDIT_STREAM);
    for (int x = 0; x < SIDE; ++x) {
        for (int y = 0; y < SIDE; ++y) {
            // resourceAt is asked here, so the points must already be in place when this runs.
            if (rng() % BANDIT_SHARE != 0 || resourceAt(x, y) || scriptedCityAt(x, y)) continue;
            _banditSites.push_back({x, y, rows[levelAt(x, y, rows.size(), rng)].second});
        }
    }
}

int DevWorldMap::resourceAt(int64_t x, int64_t y) const {
    // Off the map gives 0, the same as an empty tile, so callers may ask about tiles beyond the
    // border.
    return onMap(x, y) ? _resources[index(x, y)] : 0;
}

Value DevWorldMap::resourceRow(int row) const { return _tables.byId("ResourcePointConfig", row); }

bool DevWorldMap::isFree(int64_t x, int64_t y) const {
    const auto& cities = _world.states().get<DevCityTiles>();
    // The map check comes first, so a tile beyond the border is never free, although resourceAt
    // finds nothing there.
    if (!onMap(x, y) || resourceAt(x, y) || cities.taken.count({x, y})) return false;
    return !_world.states().get<DevBanditCamps>().standsOn({x, y});
}

// Gives a null Value when no city stands here; tile and near test for that. A scripted city wins
// over a player's city on the same tile.
Value DevWorldMap::cityRecord(int64_t x, int64_t y) const {
    for (const DevScriptedCity& c : SCRIPTED_CITIES) {
        if (c.x != x || c.y != y) continue;
        return Value::map({{"legionName", c.legion},
                           {"buildingInfo", Value::map({{"playerId", DevRole::idBytes(c.playerId)},
                                                        {"name", c.name},
                                                        {"level", c.level},
                                                        {"buildIcon", c.level / 10 + 1},
                                                        {"protect", c.protect},
                                                        {"icon", 1},
                                                        {"pendant", 1},
                                                        {"x", x},
                                                        {"y", y}})}});
    }
    const auto& cities = _world.states().get<DevCityTiles>();
    for (const auto& [account, at] : cities.byAccount) {
        // The role is looked up only for the matching tile, and an entry without a role is passed
        // over.
        const DevRole* role = at == std::pair{x, y} ? _world.role(account) : nullptr;
        if (!role) continue;
        const int64_t level = role->attr(DevWorldMap::LEVEL);
        return Value::map(
            {{"legionName", ""},
             {"buildingInfo", Value::map({{"playerId", DevRole::idBytes(role->playerId())},
                                          {"name", role->name},
                                          {"level", level},
                                          {"buildIcon", level / 10 + 1},
                                          {"protect", 0},
                                          {"icon", 1},
                                          {"pendant", 1},
                                          {"x", x},
                                          {"y", y}})}});
    }
    return Value();
}

Value DevWorldMap::tile(int64_t x, int64_t y) const {
    Value record = Value::map({{"x", x}, {"y", y}, {"tileType", EMPTY}, {"legionName", ""}});
    // A city hides a resource point on the same tile. Camps are not part of this record, though
    // isFree counts them.
    if (Value city = cityRecord(x, y); !city.isNull()) {
        record.set("tileType", BUILDING);
        record.set("legionName", city["legionName"]);
        record.set("buildingInfo", city["buildingInfo"]);
    } else if (const int row = resourceAt(x, y)) {
        const Value point = resourceRow(row);
        record.set("tileType", RESOURCE);
        record.set("resType", point["icon"]);
        // The id comes from the tile's index, so two points of the same row still differ;
        // resPointId names the row they share.
        record.set("resId", static_cast<int64_t>(index(x, y)));
        record.set("resLv", point["level"]);
        record.set("resPointId", row);
    }
    return record;
}

Value DevWorldMap::window(int64_t x, int64_t y) const {
    // Both sides count the same: the first EDGE and the last EDGE rows or columns are the edge.
    // Tiles beyond the border are left out below, so the list can be shorter than the full square.
    const bool edge = x < EDGE || y < EDGE || x > SIDE - 1 - EDGE || y > SIDE - 1 - EDGE;
    const int r = edge ? EDGE_RADIUS : RADIUS;
    Value list = Value::list();
    for (int64_t i = x - r; i <= x + r; ++i)
        for (int64_t j = y - r; j <= y + r; ++j)
            if (onMap(i, j)) list.push(tile(i, j));
    return list;
}

Value DevWorldMap::near(int64_t x, int64_t y, int radius, std::size_t limit) const {
    std::vector<std::pair<int64_t, std::pair<int64_t, int64_t>>> found;
    for (int64_t i = x - radius; i <= x + radius; ++i) {
        for (int64_t j = y - radius; j <= y + radius; ++j) {
            if (!onMap(i, j) || (i == x && j == y)) continue;
            // Searches a square, not a circle, and keeps the squared distance, which sorts the
            // same without a root: an offset of (3, 4) gives 25 and comes before (0, 6) with 36.
            if (resourceAt(i, j) || !cityRecord(i, j).isNull())
                found.push_back({(i - x) * (i - x) + (j - y) * (j - y), {i, j}});
        }
    }
    // Equal distances fall back to the lower x, then the lower y, so the cut at limit gives the
    // same tiles each time.
    std::sort(found.begin(), found.end());
    Value list = Value::list();
    for (std::size_t k = 0; k < found.size() && k < limit; ++k)
        list.push(tile(found[k].second.first, found[k].second.second));
    return list;
}

}  // namespace testsupport
