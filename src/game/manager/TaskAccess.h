#pragma once
// What the toolbar's red dot needs of the quests (TaskProxy).
#include <cstdint>

#include "engine/core/Value.h"

namespace game {

class TaskAccess {
public:
    virtual ~TaskAccess() = default;
    // Main tasks {state, ...}; state 1 is done and waits to be claimed.
    virtual engine::Value getMainTaskList() const = 0;
    // Exploit rewards that can be taken.
    virtual int64_t getCont2() const = 0;
};

}  // namespace game
