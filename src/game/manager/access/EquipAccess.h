#pragma once
// What the player data needs of the equipment and generals (EquipProxy): the
// lists a reward push changes, and the items lying unworn.
#include "engine/core/Value.h"
#include "game/const/ModuleConfig.h"

namespace game {

class EquipAccess {
public:
    static constexpr std::string_view NAME = GameProxys::Equip;

    virtual ~EquipAccess() = default;
    // Equipment records {id, typeid, ...}; typeid 0 removes one.
    virtual void updateAllEquips(const engine::Value& equips) = 0;
    virtual void updateAllGenerals(const engine::Value& generals) = 0;
    // The equipment items no general wears.
    virtual engine::Value getEquipAllHome() const = 0;
};

}  // namespace game
