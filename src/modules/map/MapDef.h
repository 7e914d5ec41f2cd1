#pragma once
// The world map's geometry: a diamond of 600 x 600 playable tiles in a 2:1
// isometric projection, with one tile of margin on every side. Map points
// have their origin at the bottom-left corner of the whole map, x to the
// right and y upwards, before any scrolling. Tile (0, 0) is the bottom
// corner, (599, 599) the top, (0, 599) the left and (599, 0) the right.
//
// The two conversions are not inverses: the point of a tile's picture
// centre converts back to (x, y + 1). The map keeps its current tile in
// those terms and shows y − 1 to the player; MapDef itself only converts.
#include <cstddef>
#include <string>

#include "engine/core/Geometry.h"
#include "game/const/GlobalConfig.h"

namespace game::MapDef {

inline constexpr double floorWidth = 1200;
inline constexpr double floorHeight = 600;
inline constexpr double tileWidth = floorWidth / 4 * GlobalConfig::worldMapScale;
inline constexpr double tileHeight = floorHeight / 4 * GlobalConfig::worldMapScale;
inline constexpr int tileMaxSize = 602;
// The playable tiles run 0 to PLAYABLE_TILES - 1 on both axes.
inline constexpr int PLAYABLE_TILES = tileMaxSize - 2;
// The records of a tile list the map takes: five times the 21 x 21 tiles it
// keeps around the requested tile.
inline constexpr std::size_t MAX_TILE_LIST = 5 * 21 * 21;
inline constexpr engine::Size mapSize{tileWidth * tileMaxSize, tileHeight * tileMaxSize};
inline constexpr engine::Vec2 mapOrigin{mapSize.width / 2, tileHeight};
inline constexpr engine::Vec2 mapTopPoint{mapSize.width / 2, mapSize.height - tileHeight};
inline constexpr engine::Vec2 mapLeftPoint{tileWidth, mapSize.height / 2};
inline constexpr engine::Vec2 mapRightPoint{mapSize.width - tileWidth, mapSize.height / 2};
// Where the floor pictures stand against the grid, used x worldMapScale.
inline constexpr double changeX = 150;
inline constexpr double changeY = 160;

struct Tile {
    int x = 0;
    int y = 0;
    bool operator==(const Tile&) const = default;
};

// The map point at the centre of the tile's picture.
engine::Vec2 worldTileToScreen(double x, double y);
// The tile whose diamond holds the point, in the map's y + 1 terms.
Tile screenToWorldTile(const engine::Vec2& point);
// Strictly inside the playable diamond.
bool isInnerArea(const engine::Vec2& point);
bool isPlayableTile(int x, int y);
// The key of the tile in the map's caches: "x_y" in decimal.
std::string tileKey(int64_t x, int64_t y);

}  // namespace game::MapDef

namespace game::MapRes {

struct FloorRes {
    std::string bg;
    std::string bg2;  // the grid overlay
};

// The floor pictures with the background file ending of the texture service.
const FloorRes& worldMapRes();

}  // namespace game::MapRes
