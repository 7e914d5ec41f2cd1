#pragma once
// The moving content of the world map: a layer as large as the whole map
// that carries the tile nodes, fillers and march lines, and draws the
// ground under them. The ground is a block of 2 x 4 cells, each a floor
// picture with the grid overlay above it, re-laid under the visible part of
// the map whenever the map moves: sixteen sprites cover the whole map and
// are moved, never recreated. The grid shows only while a finger is on the
// map. The two large pictures are loaded at 16 bits per pixel.
#include <array>

#include "component/UIMapNodeExtend.h"
#include "engine/core/Geometry.h"
#include "engine/draw/Sprite.h"
#include "engine/scene/Node.h"
#include "modules/map/MapDef.h"

namespace game {

class WorldMapFloor : public component::UIMapNodeExtend<engine::Node> {
public:
    static constexpr int COLUMNS = 2;
    static constexpr int ROWS = 4;
    static constexpr int CELLS = COLUMNS * ROWS;

    static engine::RefPtr<WorldMapFloor> create(const MapRes::FloorRes& res);

    void setMapSize(const engine::Size& size) { setContentSize(size); }
    // Re-lays the cells for the layer's new position.
    void setMapPosition(const engine::Vec2& position);
    void setMapScale(double s);
    void setAlphaFloorVisible(bool visible);

    // The bottom-left corner of the block.
    engine::Vec2 getBlockOrigin() const { return _blockOrigin; }
    // Left column bottom to top, then the right column.
    const std::array<engine::RefPtr<engine::Sprite>, CELLS>& getFloorSprites() const { return _bgImg; }
    const std::array<engine::RefPtr<engine::Sprite>, CELLS>& getAlphaSprites() const {
        return _bgAlphaImg;
    }

private:
    explicit WorldMapFloor(const MapRes::FloorRes& res);

    std::array<engine::RefPtr<engine::Sprite>, CELLS> _bgImg;
    std::array<engine::RefPtr<engine::Sprite>, CELLS> _bgAlphaImg;
    double _mapScale = 0;  // unset: the cells are the pictures' own size
    engine::Vec2 _blockOrigin;
};

}  // namespace game
