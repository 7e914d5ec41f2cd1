#pragma once
// What the game states need of the player's troops (SoldierProxy): the
// soldiers owned, by type, so the loading can keep each type's battle model
// ready.
#include "engine/core/Value.h"

namespace game {

class SoldierAccess {
public:
    virtual ~SoldierAccess() = default;
    // The list of owned soldier entries {typeid, num}, one per type; the type
    // id is also the type's skeleton model id.
    virtual engine::Value getRealSoldierList() const = 0;
};

}  // namespace game
