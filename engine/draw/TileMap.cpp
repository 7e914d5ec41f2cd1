/*
 * Builds the node tree for a tile map file and keeps its tiles changeable. TileMap::create reads
 * and parses the file, loads one texture a tileset, then hands each parsed layer to a TileMapLayer
 * node. A layer keeps two parallel arrays, tile numbers and sprites, indexed by row * width +
 * column. Both the constructor and setTileGID go through placeTile, which makes a cell's sprite
 * match its number.
 */
#include "engine/draw/TileMap.h"

#include <algorithm>
#include <filesystem>

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/text/Graphics.h"

namespace engine {

TileMapLayer::TileMapLayer(const TmxMap& map, TmxLayer layer, std::vector<RefPtr<Texture>> textures)
    : Node("TileMapLayer"),
      _tilesets(map.tilesets),
      _textures(std::move(textures)),
      _tileSize(map.tileWidth, map.tileHeight),
      _mapRows(map.height),
      _layer(std::move(layer)) {
    // The body reads _layer, since the `layer` parameter has been moved from.
    setName(_layer.name);
    setVisible(_layer.visible);
    // Adding 0.5 makes the cast round to nearest: opacity 0.5 becomes 128, and 1 stays 255.
    setOpacity(static_cast<std::uint8_t>(std::clamp(_layer.opacity, 0.0, 1.0) * 255 + 0.5));
    setCascadeOpacityEnabled(true);
    // placeTile looks up and fills these slots, so the vector needs its full size before the first
    // call.
    _sprites.assign(_layer.gids.size(), nullptr);
    for (int row = 0; row < _layer.height; ++row)
        for (int column = 0; column < _layer.width; ++column) placeTile(column, row);
}

bool TileMapLayer::inside(int column, int row) const {
    return column >= 0 && row >= 0 && column < _layer.width && row < _layer.height;
}

// Searches the layer's own copy of the tilesets, because placeTile turns the returned address into
// an index into _textures.
const TmxTileset* TileMapLayer::tilesetFor(std::uint32_t gid) const {
    for (const TmxTileset& t : _tilesets)
        if (t.holds(gid)) return &t;
    return nullptr;
}

std::uint32_t TileMapLayer::getTileGIDAt(int column, int row) const {
    return inside(column, row) ? _layer.gids[static_cast<std::size_t>(row) * _layer.width + column]
                               : 0;
}

Sprite* TileMapLayer::getTileAt(int column, int row) const {
    return inside(column, row) ? _sprites[static_cast<std::size_t>(row) * _layer.width + column]
                               : nullptr;
}

bool TileMapLayer::setTileGID(std::uint32_t gid, int column, int row) {
    if (!inside(column, row)) {
        logWarn("tile layer " + _layer.name + ": no tile (" + std::to_string(column) + ", " +
                std::to_string(row) + ")");
        return false;
    }
    // placeTile dereferences the tileset it finds, so a number without one must be stopped here.
    // Numbers from the file were checked by parseTmx.
    if (gid != 0 && !tilesetFor(gid)) {
        logWarn("tile layer " + _layer.name + ": no tileset holds tile number " +
                std::to_string(gid));
        return false;
    }
    _layer.gids[static_cast<std::size_t>(row) * _layer.width + column] = gid;
    placeTile(column, row);
    return true;
}

// Expects the cell to be inside the layer and its number already stored in _layer.gids.
void TileMapLayer::placeTile(int column, int row) {
    const std::size_t at = static_cast<std::size_t>(row) * _layer.width + column;
    const std::uint32_t gid = _layer.gids[at];
    if (!gid) {
        if (_sprites[at]) removeChild(_sprites[at]);
        _sprites[at] = nullptr;
        return;
    }
    const TmxTileset& tileset = *tilesetFor(gid);
    const RefPtr<Texture>& texture =
        _textures[static_cast<std::size_t>(&tileset - _tilesets.data())];
    // A tileset whose image failed to load draws the placeholder box.
    RefPtr<SpriteFrame> frame =
        texture ? SpriteFrame::create(texture, tileset.tileRect(gid)) : nullptr;
    if (Sprite* sprite = _sprites[at]) {
        // Kept, so that a colour the caller gave the tile stays on it.
        sprite->setSpriteFrame(frame);
        return;
    }
    RefPtr<Sprite> sprite = Sprite::createWithSpriteFrame(frame);
    // The position is the sprite's bottom-left corner. Rows count down from the map's top while y
    // grows upwards: with 10 rows of height 32, row 0 lies at y = 288 and row 9 at y = 0.
    sprite->setAnchorPoint({0, 0});
    // A tile taller than the grid stands on its cell's bottom edge, as editors draw it.
    sprite->setPosition(column * _tileSize.width, (_mapRows - 1 - row) * _tileSize.height);
    addChild(sprite);
    _sprites[at] = sprite.get();
}

TileMap::TileMap(TmxMap map) : Node("TileMap"), _map(std::move(map)) {
    setContentSize(Size(_map.width * _map.tileWidth, _map.height * _map.tileHeight));
}

RefPtr<TileMap> TileMap::create(const std::string& file) {
    Graphics* g = Graphics::current();
    auto resolve = [g](const std::string& name) {
        return g ? g->textures().resolvePath(name) : name;
    };
    // Tilesets and their images are named relative to the map file.
    const std::filesystem::path folder = std::filesystem::path(file).parent_path();
    // For the map "maps/town.tmx", the name "tiles.png" becomes "maps/tiles.png".
    auto besideMap = [&folder](const std::string& name) {
        return (folder / name).generic_string();
    };
    // Filled by whichever step fails, reading or parsing, so the one log line below serves both.
    std::string why;
    std::optional<std::string> text = FileUtils::readPath(resolve(file), MAX_FILE_BYTES, &why);
    std::optional<TmxMap> map;
    if (text) {
        map = parseTmx(
            *text,
            [&](const std::string& source, std::string* tsxWhy) {
                return FileUtils::readPath(resolve(besideMap(source)), MAX_FILE_BYTES, tsxWhy);
            },
            &why);
    }
    if (!map) {
        logError("tile map " + file + ": " + why);
        return nullptr;
    }
    RefPtr<TileMap> tileMap(new TileMap(std::move(*map)));
    // Gets an entry for each tileset, null ones included, so that an index into the tilesets also
    // fits here.
    std::vector<RefPtr<Texture>> textures;
    for (const TmxTileset& tileset : tileMap->_map.tilesets)
        textures.push_back(g ? g->textures().addImage(besideMap(tileset.image)) : nullptr);
    // The layers move into their nodes, where setTileGID changes them.
    std::vector<TmxLayer> layers = std::move(tileMap->_map.layers);
    tileMap->_map.layers.clear();
    // The tilesets must still be in _map at this point, as each layer node copies them from there.
    for (TmxLayer& layer : layers) {
        RefPtr<TileMapLayer> node(new TileMapLayer(tileMap->_map, std::move(layer), textures));
        tileMap->addChild(node);
        tileMap->_layers.push_back(node.get());
    }
    return tileMap;
}

TileMapLayer* TileMap::getLayer(const std::string& name) const {
    // When several layers share a name, the first in file order is returned.
    for (TileMapLayer* layer : _layers)
        if (layer->getLayerName() == name) return layer;
    return nullptr;
}

const TmxObjectGroup* TileMap::getObjectGroup(const std::string& name) const {
    // The pointer leads into _map, so it is good only while this node lives.
    for (const TmxObjectGroup& group : _map.objectGroups)
        if (group.name == name) return &group;
    return nullptr;
}

}  // namespace engine
