#pragma once
// What the toolbar's red dot needs of the friends (FriendProxy).
#include <cstdint>

#include "engine/core/Value.h"

namespace game {

class FriendAccess {
public:
    virtual ~FriendAccess() = default;
    virtual engine::Value getBlessInfos() const = 0;
    // 0: a blessing received and not yet collected.
    virtual int64_t getState(const engine::Value& blessing) const = 0;
};

}  // namespace game
