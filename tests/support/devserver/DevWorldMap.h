#pragma once
// The development server's world: 600 x 600 tiles made once, in memory,
// from a seed. About one tile in RESOURCE_SHARE holds a resource point of
// one of ResourcePointConfig's five kinds (its level falling off with the
// distance from the map's centre, every row of the table on some tile) and
// the scripted players' cities stand on theirs. About one tile in
// BANDIT_SHARE of the rest holds a bandit camp of a PanditMonsterConfig
// row, higher levels nearer the centre too, every row somewhere; the
// camps start there and are DevBanditCamps' from then on (they rest and
// move), so a tile a camp stands on is not free. Cities of roles are placed
// on demand by DevCityTiles, which asks isFree().
//
// Tile records are the world map's `worldTileInfo`: cities (tileType 1)
// with their `buildingInfo`, resource points (2) and empty ground (3); a
// camp's tile is empty ground, the camp itself travels in the role data.
// window() answers the square the map asks for around a tile: radius 4, or
// 5 within 5 tiles of an edge, clipped to the map.
#include <cstdint>
#include <optional>
#include <utility>
#include <vector>

#include "engine/core/Value.h"
#include "support/devserver/DevStates.h"

namespace testsupport {

class DevTables;
class DevWorld;

// A bandit camp as the world was made: its tile and its PanditMonsterConfig row.
struct DevBanditSite {
    int64_t x = 0, y = 0;
    int eventId = 0;
};

class DevWorldMap : public DevState {
public:
    static constexpr int SIDE = 600;
    static constexpr uint64_t SEED = 20160601;
    static constexpr int RESOURCE_SHARE = 9;
    static constexpr int BANDIT_SHARE = 60;
    static constexpr int RADIUS = 4, EDGE_RADIUS = 5, EDGE = 5;
    static constexpr int BUILDING = 1, RESOURCE = 2, EMPTY = 3;
    static constexpr int LEVEL = 110;  // the role's level attribute

    // The cities come from the world's DevCityTiles, which must be added too.
    DevWorldMap(DevWorld& world, DevTables& tables, uint64_t seed = SEED);

    static bool onMap(int64_t x, int64_t y) { return x >= 0 && y >= 0 && x < SIDE && y < SIDE; }
    // The ResourcePointConfig row of the point on the tile; 0 for none.
    int resourceAt(int64_t x, int64_t y) const;
    // The row of a resource point: its kind's picture number, level, product, resource.
    engine::Value resourceRow(int row) const;
    // Nothing stands on the tile: no resource point, camp or city.
    bool isFree(int64_t x, int64_t y) const;
    // The camps the world was made with, column by column.
    const std::vector<DevBanditSite>& banditSites() const { return _banditSites; }

    // The record of one tile, with the cities as they stand.
    engine::Value tile(int64_t x, int64_t y) const;
    engine::Value window(int64_t x, int64_t y) const;
    // The tiles with a city or a resource point within `radius` of (x, y),
    // nearest first, at most `limit`.
    engine::Value near(int64_t x, int64_t y, int radius, std::size_t limit) const;

private:
    static std::size_t index(int64_t x, int64_t y) {
        return static_cast<std::size_t>(x) * SIDE + static_cast<std::size_t>(y);
    }

    // {legionName, buildingInfo} of the city on the tile, or null.
    engine::Value cityRecord(int64_t x, int64_t y) const;
    void placeBandits(uint64_t seed);

    DevWorld& _world;
    DevTables& _tables;
    std::vector<std::int16_t> _resources;  // row by tile index, 0 for none
    std::vector<DevBanditSite> _banditSites;
};

}  // namespace testsupport
