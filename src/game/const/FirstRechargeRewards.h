#pragma once
// The four rewards of a player's first recharge, which the recharge prompt
// and the recharge screen show in this order: {power, typeid, num, count
// shown}. The last is the gold the recharge itself brings, its count not
// known before it is paid.
#include <array>
#include <cstdint>

#include "game/const/GamePowerConfig.h"
#include "game/const/PlayerPowerDefine.h"

namespace game {

struct FirstRechargeReward {
    int power;
    int64_t typeId;
    int64_t num;
    bool countShown;
};

inline constexpr std::array<FirstRechargeReward, 4> FIRST_RECHARGE_REWARDS{{
    {GamePowerConfig::Item, 2004, 1, true},
    {GamePowerConfig::Item, 1052, 1, true},
    {GamePowerConfig::Soldier, 104, 3, true},
    {GamePowerConfig::Resource, PlayerPowerDefine::POWER_gold, 0, false},
}};

}  // namespace game
