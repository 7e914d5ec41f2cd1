#pragma once
// What the player data needs of the counsellors (ConsigliereProxy): the
// counsellor records a reward push carries.
#include "engine/core/Value.h"
#include "game/const/ModuleConfig.h"

namespace game {

class ConsigliereAccess {
public:
    static constexpr std::string_view NAME = GameProxys::Consigliere;

    virtual ~ConsigliereAccess() = default;
    virtual void onNewInfoResp(const engine::Value& counsellors) = 0;
};

}  // namespace game
