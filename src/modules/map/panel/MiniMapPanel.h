#pragma once
// The whole world as a small diamond with three marks: the player's city,
// the legion leader's city (only with a legion) and the tile last centred on
// the big map (the city until the map has moved). The marks are placed on
// every show and stay put while the panel is open. A tap beside the image
// closes the panel; one on the image leaves the big map where it is.
#include <cstdint>
#include <string>

#include "engine/core/Geometry.h"
#include "framework/module/BasicPanel.h"

namespace game {

class MiniMapPanel : public framework::BasicPanel {
public:
    static constexpr const char* NAME = "MiniMapPanel";
    // A tile on the mini map, in image points.
    static constexpr double TILE_WIDTH = 1.1;
    static constexpr double TILE_HEIGHT = 0.6;

    MiniMapPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(), nullptr, false, "MiniMapPanel") {}

    void initPanel() override;
    void registerEvents() override;
    void onShowHandler(const engine::Value& data) override;

    void setSelfPosition(int64_t x, int64_t y);
    // A negative x (no legion) hides the leader's mark.
    void setLeaderPosition(int64_t x, int64_t y);
    void onMapMove(int64_t x, int64_t y);
    void onOutsideTouch();

private:
    void place(const std::string& mark, int64_t x, int64_t y);

    engine::Vec2 _origin;
};

// The point of tile (x, y) on a mini-map image whose diamond's bottom corner is `origin`.
engine::Vec2 miniMapPoint(const engine::Vec2& origin, double x, double y);

}  // namespace game
