#pragma once
// The VIP privileges of the player's VIP level, read from VipDataConfig by
// the privilege keys of ActorDefine (column names): 0 without a row of that level.
#include <cstdint>
#include <optional>
#include <string_view>

#include "server/basic/BasicProxy.h"
#include "server/define/ActorDefine.h"

namespace server {

class VipProxy : public BasicProxy {
public:
    static constexpr std::string_view NAME = ActorDefine::VIP_PROXY_NAME;

    explicit VipProxy(GameProxy& gameProxy) : BasicProxy(gameProxy) {}

    int64_t getVipLevel() const;
    int64_t getVipNum(std::string_view key) const;
    // The highest level of the table (0 for an empty one), read once.
    int64_t getMaxVIPLv();

private:
    std::optional<int64_t> _maxVippLv;
};

}  // namespace server
