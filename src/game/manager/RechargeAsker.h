#pragma once
// A screen that starts a paid action and can show its recharge prompt when
// the player's gold falls short of the price.
#include "engine/core/Value.h"

namespace game {

class RechargeAsker {
public:
    virtual ~RechargeAsker() = default;
    // {money: the price}.
    virtual void isShowRechargeUI(const engine::Value& record) = 0;
};

}  // namespace game
