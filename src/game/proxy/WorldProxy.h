#pragma once
// Where the player last looked on the world map ("World"): the tile the map
// last reported as its centre, in the map's own y + 1 terms, so a map built
// later starts where the previous one was left. It outlives the map screen,
// sends and handles no message and raises no event; (-1, -1) until first set
// and again after logout.
#include <cstdint>
#include <utility>

#include "framework/module/BasicProxy.h"
#include "game/const/ModuleConfig.h"

namespace game {

class WorldProxy : public framework::BasicProxy {
public:
    static constexpr std::string_view NAME = GameProxys::World;

    WorldProxy();

    void resetAttr() override;
    void setLastMoveTile(int64_t x, int64_t y);
    std::pair<int64_t, int64_t> getLastMoveTile() const { return {_lastMoveTileX, _lastMoveTileY}; }

private:
    int64_t _lastMoveTileX = -1;
    int64_t _lastMoveTileY = -1;
};

}  // namespace game
