#pragma once
// What the world map's smaller panels (the information bar, the goal panel,
// the search list) ask of the map panel, found under its panel name in the
// same view: centring the map, the tile at the centre of the view, and the
// attack and spy actions on a tile record. The map panel implements it;
// while it is absent the asking panel does nothing.
#include <cstdint>
#include <optional>

#include "engine/core/Value.h"
#include "framework/module/BasicPanel.h"
#include "modules/map/MapDef.h"

namespace game {

class MapTileActions {
public:
    static constexpr const char* PANEL_NAME = "MapPanel";

    virtual ~MapTileActions() = default;
    // Centres the map; a missing coordinate leaves the map where it is.
    virtual void gotoTileXY(std::optional<int64_t> x, std::optional<int64_t> y) = 0;
    virtual MapDef::Tile getCurTilePos() = 0;
    // The crusade-energy check, then the troop screen against the resource point.
    virtual void onAttckResourceTouch(const engine::Value& tileInfo) = 0;
    // Asks the spy price of the tile.
    virtual void onSpyPriceTouch(const engine::Value& tileInfo) = 0;

    // The map panel of the asking panel's view, or null.
    static MapTileActions* of(const framework::BasicPanel& asking) {
        return dynamic_cast<MapTileActions*>(asking.getPanel(PANEL_NAME));
    }
};

}  // namespace game
