#pragma once
// What the player data needs of the lotteries (LotteryProxy): the free
// treasure-hunt draws of the role data, and the free draws the toolbar's red
// dots count.
#include <cstdint>

#include "engine/core/Value.h"
#include "game/const/ModuleConfig.h"

namespace game {

class LotteryAccess {
public:
    static constexpr std::string_view NAME = GameProxys::Lottery;

    virtual ~LotteryAccess() = default;
    virtual void setIsFreeTanbao(int64_t first, int64_t second) = 0;
    // Lottery records {freeTimes, ...}.
    virtual engine::Value getNetInfos() const = 0;
    // Free treasure-hunt records {times, ...}.
    virtual engine::Value getisFreeTanbao() const = 0;
};

}  // namespace game
