#pragma once
// What the toolbar's red dot needs of the campaign (DungeonProxy).
#include <cstdint>

#include "engine/core/Value.h"

namespace game {

class DungeonAccess {
public:
    virtual ~DungeonAccess() = default;
    // The count of a dungeon; -1 or null when there is none.
    virtual engine::Value getTimesById(int64_t dungeonId) const = 0;
};

}  // namespace game
