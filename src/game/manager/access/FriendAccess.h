#pragma once
// What the toolbar's red dot needs of the friends (FriendProxy).
#include <cstdint>

#include "engine/core/Value.h"
#include "game/const/ModuleConfig.h"

namespace game {

class FriendAccess {
public:
    static constexpr std::string_view NAME = GameProxys::Friend;

    virtual ~FriendAccess() = default;
    virtual engine::Value getBlessInfos() const = 0;
    // 0: a blessing received and not yet collected.
    virtual int64_t getState(const engine::Value& blessing) const = 0;
};

}  // namespace game
