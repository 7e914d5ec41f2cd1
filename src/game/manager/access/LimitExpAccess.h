#pragma once
// What the toolbar's red dot needs of the limited expedition (LimitExpProxy).
#include "engine/core/Value.h"
#include "game/const/ModuleConfig.h"

namespace game {

class LimitExpAccess {
public:
    static constexpr std::string_view NAME = GameProxys::LimitExp;

    virtual ~LimitExpAccess() = default;
    // The expedition's record {fightCount, backCount, ...}; null until it arrives.
    virtual engine::Value getExinfos() const = 0;
};

}  // namespace game
