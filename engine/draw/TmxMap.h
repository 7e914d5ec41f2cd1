#pragma once
// What a tile map file in the TMX format holds, read without drawing
// anything, so that a map can be checked (and fuzzed) apart from textures.
// Only what the client draws is read: orthogonal maps of fixed size, tilesets
// embedded or in ".tsx" files, tile layers in CSV or Base64 (plain, zlib or
// gzip), and object groups. Everything else is refused with a reason rather
// than drawn wrong: other orientations, infinite maps, zstd, tile numbers no
// tileset holds (flipped tiles among them), maps above the size caps.
#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Geometry.h"

namespace engine {

struct TmxTileset {
    std::uint32_t firstGid = 1;
    std::string name;
    int tileWidth = 0;
    int tileHeight = 0;
    int spacing = 0;
    int margin = 0;
    int tileCount = 0;
    int columns = 0;
    // Relative to the map file's folder (a ".tsx" file's own folder is joined in).
    std::string image;

    bool holds(std::uint32_t gid) const {
        return gid >= firstGid && gid - firstGid < static_cast<std::uint32_t>(tileCount);
    }
    // The tile's rectangle in the tileset's image, in pixels from the top-left.
    Rect tileRect(std::uint32_t gid) const;
};

struct TmxLayer {
    std::string name;
    int width = 0;
    int height = 0;
    bool visible = true;
    double opacity = 1;
    std::vector<std::uint32_t> gids;  // row by row from the top; 0: no tile
};

struct TmxObject {
    int id = 0;
    std::string name;
    std::string type;
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;
    std::uint32_t gid = 0;  // 0: not a tile object
    std::map<std::string, std::string> properties;
    std::vector<Vec2> polyline;  // relative to (x, y), y downwards as in the file
};

struct TmxObjectGroup {
    std::string name;
    std::map<std::string, std::string> properties;
    std::vector<TmxObject> objects;
};

struct TmxMap {
    static constexpr int MAX_SIDE = 1000;  // tiles across and down
    // Over all layers, so that compressed layers cannot multiply a small file.
    static constexpr std::size_t MAX_TILES_IN_ALL = 4'000'000;

    int width = 0;  // in tiles
    int height = 0;
    int tileWidth = 0;
    int tileHeight = 0;
    std::vector<TmxTileset> tilesets;
    std::vector<TmxLayer> layers;
    std::vector<TmxObjectGroup> objectGroups;

    // The tileset holding the tile number, or null.
    const TmxTileset* tilesetFor(std::uint32_t gid) const;
};

// Gives the text of a ".tsx" file named relative to the map's folder, or
// nothing with the reason in `why`.
using TsxLoader =
    std::function<std::optional<std::string>(const std::string& source, std::string* why)>;

// Nothing when the text is not a map this reader accepts, with the reason in `why`.
std::optional<TmxMap> parseTmx(std::string_view text, const TsxLoader& loadTsx, std::string* why);

}  // namespace engine
