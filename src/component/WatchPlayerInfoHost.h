#pragma once
// What the owner of a player card that attaches a world tile (the world
// map's panel) does with the card's map buttons. Each handler gets the tile
// the card was filled with; an owner that attaches no tile offers none of
// them, and the card never shows those buttons for it.
#include "engine/core/Value.h"

namespace component {

class WatchPlayerInfoHost {
public:
    virtual ~WatchPlayerInfoHost() = default;
    // The tile carries the card's player as `playerInfo`.
    virtual void onPlayerCollectTouch(const engine::Value& tile) = 0;
    virtual void onAttackPlayerTouch(const engine::Value& tile) = 0;
    virtual void onGoStationTouch(const engine::Value& tile) = 0;
    virtual void onSpyPriceTouch(const engine::Value& tile) = 0;
    // Opens the module the record {moduleName} names: the player's city or
    // the legion base.
    virtual void onShowOtherModule(const engine::Value& record) = 0;
};

}  // namespace component
