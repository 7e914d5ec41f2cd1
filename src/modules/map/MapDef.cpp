/*
 * Converts between tile numbers and map points, tests points and tiles against the playable area,
 * and supplies cache keys and floor picture names.
 */
#include "modules/map/MapDef.h"

#include <cmath>

#include "game/manager/TextureManager.h"

namespace game::MapDef {

engine::Vec2 worldTileToScreen(double x, double y) {
    return {mapOrigin.x + (x - y) * tileWidth / 2, mapOrigin.y + (x + y + 1) * tileHeight / 2};
}

namespace {

// The point in half-tile units along the two screen diagonals from the bottom corner.
engine::Vec2 diagonalUnits(const engine::Vec2& point) {
    return {2 * (point.x - mapOrigin.x) / tileWidth, 2 * (point.y - mapOrigin.y) / tileHeight};
}

}  // namespace

// The centre of tile (3, 5) has units (-2, 9): x is ceil(2.5) = 3 and y is ceil(5.5) = 6.
Tile screenToWorldTile(const engine::Vec2& point) {
    const engine::Vec2 u = diagonalUnits(point);
    return {static_cast<int>(std::ceil((u.x + u.y - 2) / 2)),
            static_cast<int>(std::ceil((u.y - u.x) / 2))};
}

// Tile x's centre gives a sum of 2x + 1, so 599 gives 1199, inside the span of 1200; edge points
// fail.
bool isInnerArea(const engine::Vec2& point) {
    const engine::Vec2 u = diagonalUnits(point);
    constexpr double span = 2 * PLAYABLE_TILES;
    return u.x + u.y > 0 && u.x + u.y < span && u.y - u.x > 0 && u.y - u.x < span;
}

bool isPlayableTile(int x, int y) {
    return x >= 0 && x < PLAYABLE_TILES && y >= 0 && y < PLAYABLE_TILES;
}

// The separator keeps (1, 23) and (12, 3) apart.
std::string tileKey(int64_t x, int64_t y) { return std::to_string(x) + "_" + std::to_string(y); }

}  // namespace game::MapDef

namespace game::MapRes {

const FloorRes& worldMapRes() {
    // Built on the first call; bg_type is read just then.
    static const FloorRes res{std::string("bg/map/map_bg") + TextureManager::bg_type,
                              std::string("bg/map/map-alpha") + TextureManager::bg_type};
    return res;
}

}  // namespace game::MapRes
