#pragma once
// What the game states need of the connection-level proxy (SystemProxy):
// sending the gateway request that opens every login.
#include "engine/core/Value.h"
#include "game/const/ModuleConfig.h"

namespace game {

class SystemAccess {
public:
    static constexpr std::string_view NAME = GameProxys::System;

    virtual ~SystemAccess() = default;
    // Module 1, command 9999 with {type, account, areId}.
    virtual void onTriggerNet9999Req(const engine::Value& record) = 0;
};

}  // namespace game
