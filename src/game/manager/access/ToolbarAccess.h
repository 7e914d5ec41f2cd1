#pragma once
// What the reward push needs of the main toolbar's panel once it has wired
// its buttons: where its bag button is now, for goods flying into the bag.
#include "engine/core/Geometry.h"

namespace game {

class ToolbarAccess {
public:
    virtual ~ToolbarAccess() = default;
    // The bag button's current world position.
    virtual engine::Vec2 getBtnItem5Pos() = 0;
};

}  // namespace game
