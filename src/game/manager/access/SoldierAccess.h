#pragma once
// What the player data and the game states need of the soldiers
// (SoldierProxy): the soldier counts a reward push changes, the signal that
// the soldiers' fight values must be worked out again, the troop lists that
// the toolbar's red dot counts, and the soldiers owned by type, so the
// loading can keep each type's battle model ready; and the troop positions
// that building levels open.
#include <cstdint>

#include "engine/core/Value.h"
#include "game/const/ModuleConfig.h"

namespace game {

class SoldierAccess {
public:
    static constexpr std::string_view NAME = GameProxys::Soldier;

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
    // Task teams that are not type 6, in the proxy's order.
    virtual engine::Value getSelfTaskTeamInfo() const = 0;
    // Attacks on the player {key, iconId, name, level, id, x, y, totalTime}.
    virtual engine::Value getAttactionData() const = 0;
    // Type-6 task teams: other players' troops sent to the player's city.
    virtual engine::Value getBeStationInfo() const = 0;
    // Own task teams + helping garrisons + attacks on the player.
    virtual int64_t getQueueWorkCount() const = 0;
    // Speeds up or recalls an own task team, or sends a garrison home (M8 C80004 {id}).
    virtual void onTriggerNet80004Req(const engine::Value& record) = 0;
    // Every soldier type's entry {typeid, num}, owned or not, for the city's figures.
    virtual engine::Value getTotalSoldierList() const = 0;
    // The type's record {typeid, num, ...}, or null when the player has none.
    virtual engine::Value getSoldier(int64_t typeId) const = 0;
    // The image number of the type's figure.
    virtual int64_t getModelId(int64_t typeId) const = 0;
};

}  // namespace game
