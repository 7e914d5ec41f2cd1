#pragma once
// What the VIP privileges are worth at the player's level ("Vip"), read from
// VipDataConfig by the row whose `level` is the player's VIP level.
#include <cstdint>
#include <optional>
#include <string_view>

#include "engine/core/Value.h"
#include "framework/module/BasicProxy.h"
#include "game/const/ModuleConfig.h"

namespace game {

class VipProxy : public framework::BasicProxy {
public:
    static constexpr std::string_view NAME = GameProxys::Vip;

    VipProxy();

    int64_t getVipLevel() const;
    // The column of the player's level row; 0 when no row has that level.
    engine::Value getVipNum(std::string_view column) const;
    // The largest level of the table, worked out once for the run.
    int64_t getMaxVIPLv();

private:
    std::optional<int64_t> _maxVipLv;
};

}  // namespace game
