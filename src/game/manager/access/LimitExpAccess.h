#pragma once
// What the toolbar's red dot and the campaign regions need of the limited
// expedition (LimitExpProxy).
#include "engine/core/Value.h"
#include "game/const/ModuleConfig.h"

namespace game {

class LimitExpAccess {
public:
    static constexpr std::string_view NAME = GameProxys::LimitExp;

    virtual ~LimitExpAccess() = default;
    // The expedition's record {fightCount, backCount, ...}; null until it arrives.
    virtual engine::Value getExinfos() const = 0;
    // Asks for the record (module 6, command 60100, an empty record).
    virtual void onTriggerNet60100Req(const engine::Value& record) = 0;
};

}  // namespace game
