#pragma once
// A TMX tile map on screen: one node a tile layer, one sprite a tile, the
// map's bottom-left corner at the node's origin and rows counted from the top
// as in the file. Tiles can be read, set, recoloured and re-imaged; object
// groups are kept as the file gives them, for the caller to place things by.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/draw/Sprite.h"
#include "engine/draw/TmxMap.h"
#include "engine/scene/Node.h"

namespace engine {

class TileMapLayer : public Node {
public:
    const std::string& getLayerName() const { return _layer.name; }
    int getLayerWidth() const { return _layer.width; }
    int getLayerHeight() const { return _layer.height; }
    // 0 for no tile and for a place outside the layer.
    std::uint32_t getTileGIDAt(int column, int row) const;
    // 0 takes the tile away. A place outside the layer or a tile number no
    // tileset holds changes nothing: false, one line logged.
    bool setTileGID(std::uint32_t gid, int column, int row);
    // The tile's sprite, to recolour or re-image; null where there is no tile.
    Sprite* getTileAt(int column, int row) const;

private:
    friend class TileMap;
    TileMapLayer(const TmxMap& map, TmxLayer layer, std::vector<RefPtr<Texture>> textures);
    bool inside(int column, int row) const;
    const TmxTileset* tilesetFor(std::uint32_t gid) const;
    void placeTile(int column, int row);

    // Copied from the map, so that a layer kept alone stays whole.
    std::vector<TmxTileset> _tilesets;
    std::vector<RefPtr<Texture>> _textures;  // as _tilesets; null where the image failed to load
    Size _tileSize;
    int _mapRows;
    TmxLayer _layer;
    std::vector<Sprite*> _sprites;  // as _layer.gids; children of this node
};

class TileMap : public Node {
public:
    static constexpr std::size_t MAX_FILE_BYTES = 4u << 20;

    // Through the search paths and textures of Graphics::current(); null, with
    // one line logged, when the file is missing, too large or refused.
    static RefPtr<TileMap> create(const std::string& file);

    // The map's size, tilesets and object groups; its layers are the layer nodes.
    const TmxMap& getMapInfo() const { return _map; }
    int getMapWidth() const { return _map.width; }  // in tiles
    int getMapHeight() const { return _map.height; }
    Size getTileSize() const { return Size(_map.tileWidth, _map.tileHeight); }
    // Null when the map has no layer or group of that name.
    TileMapLayer* getLayer(const std::string& name) const;
    const TmxObjectGroup* getObjectGroup(const std::string& name) const;

private:
    explicit TileMap(TmxMap map);

    TmxMap _map;
    std::vector<TileMapLayer*> _layers;
};

}  // namespace engine
