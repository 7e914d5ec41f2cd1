#pragma once
// What the share menu and the screens with share buttons need of the share
// store (ShareProxy): sending a share, and the payload a link points to.
#include "engine/core/Value.h"
#include "game/const/ModuleConfig.h"

namespace game {

class ShareAccess {
public:
    static constexpr std::string_view NAME = GameProxys::Share;

    virtual ~ShareAccess() = default;
    // {type, id or typeId, shareType}: sent at once (M25 C250000).
    virtual void shareInfoReq(const engine::Value& record) = 0;
    // The payload kept under (channel, kind, key); null when any level lacks it.
    virtual engine::Value getShareData(int64_t shareType, int64_t kind, const std::string& key) const = 0;
};

}  // namespace game
