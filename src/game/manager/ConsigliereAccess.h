#pragma once
// What the player data needs of the counsellors (ConsigliereProxy): the
// counsellor records a reward push carries.
#include "engine/core/Value.h"

namespace game {

class ConsigliereAccess {
public:
    virtual ~ConsigliereAccess() = default;
    virtual void onNewInfoResp(const engine::Value& counsellors) = 0;
};

}  // namespace game
