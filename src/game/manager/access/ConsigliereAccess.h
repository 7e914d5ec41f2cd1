#pragma once
// What the player data needs of the counsellors (ConsigliereProxy): the
// counsellor records a reward push carries, and how many of a type are
// owned and how many stand in teams.
#include "engine/core/Value.h"
#include "game/const/ModuleConfig.h"

namespace game {

class ConsigliereAccess {
public:
    static constexpr std::string_view NAME = GameProxys::Consigliere;

    virtual ~ConsigliereAccess() = default;
    virtual void onNewInfoResp(const engine::Value& counsellors) = 0;
    // The owned counsellors of a type {typeId, num, fightnum}; null for none.
    virtual engine::Value getConsuById(int64_t typeId) const = 0;
};

}  // namespace game
