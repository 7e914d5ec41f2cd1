#pragma once
// What the toolbar's red dot needs of the limited expedition (LimitExpProxy).
#include "engine/core/Value.h"

namespace game {

class LimitExpAccess {
public:
    virtual ~LimitExpAccess() = default;
    // The expedition's record {fightCount, backCount, ...}; null until it arrives.
    virtual engine::Value getExinfos() const = 0;
};

}  // namespace game
