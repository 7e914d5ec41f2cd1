#pragma once
// What the player data and the game states need of the soldiers
// (SoldierProxy): the soldier counts a reward push changes, the signal that
// the soldiers' fight values must be worked out again, the troop lists that
// the toolbar's red dot counts, and the soldiers owned by type, so the
// loading can keep each type's battle model ready; and the troop positions
// that building levels open.
#include <cstdint>

#include "engine/core/Value.h"

namespace game {

class SoldierAccess {
public:
    virtual ~SoldierAccess() = default;
    // Soldier records {typeid, num, ...} whose num is the new total.
    virtual void updateSoldiersList(const engine::Value& soldiers) = 0;
    virtual void soldierMaxFightChange() = 0;
    // The troop positions a building of the type opens at the level; 0 for none.
    virtual int64_t getOpenPos(int buildingType, int level) const = 0;
    virtual void setMaxFighAndWeight() = 0;
    virtual int64_t getSoldierCountById(int64_t typeId) const = 0;
    // Task teams {type, ...}; type 6 marks another player's troops stationed here.
    virtual engine::Value getTaskTeamInfo() const = 0;
    virtual engine::Value getBadSoldiersList() const = 0;
    // The list of owned soldier entries {typeid, num}, one per type; the type
    // id is also the type's skeleton model id.
    virtual engine::Value getRealSoldierList() const = 0;
    // Every soldier type's entry {typeid, num}, owned or not, for the city's figures.
    virtual engine::Value getTotalSoldierList() const = 0;
    // The type's record {typeid, num, ...}, or null when the player has none.
    virtual engine::Value getSoldier(int64_t typeId) const = 0;
    // The image number of the type's figure.
    virtual int64_t getModelId(int64_t typeId) const = 0;
};

}  // namespace game
