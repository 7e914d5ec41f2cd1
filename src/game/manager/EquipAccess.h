#pragma once
// What the player data needs of the equipment and generals (EquipProxy): the
// lists a reward push changes.
#include "engine/core/Value.h"

namespace game {

class EquipAccess {
public:
    virtual ~EquipAccess() = default;
    // Equipment records {id, typeid, ...}; typeid 0 removes one.
    virtual void updateAllEquips(const engine::Value& equips) = 0;
    virtual void updateAllGenerals(const engine::Value& generals) = 0;
};

}  // namespace game
