#pragma once
// What the rest of the client needs of the campaign (DungeonProxy): the
// toolbar's red dot count and the tutorial's road straight into the newest
// campaign dungeon; for the troop screen, the dungeon the dungeon screens
// last entered, its challenge times and the flag of an adventure fight.
//
// While no class fills it, callers read the neutral values: no current
// dungeon (type 0), no challenge times, the flag clear.
#include <cstdint>

#include "engine/core/Value.h"
#include "game/const/ModuleConfig.h"

namespace game {

class DungeonAccess {
public:
    static constexpr std::string_view NAME = GameProxys::Dungeon;

    // The dungeon type (1 campaign, 2 adventure, 6 legion dungeon) and id,
    // both 0 before a dungeon screen set them.
    struct CurrType {
        int64_t type = 0;
        int64_t dungeonId = 0;
    };

    virtual ~DungeonAccess() = default;
    // The count of a dungeon; -1 or null when there is none.
    virtual engine::Value getTimesById(int64_t dungeonId) const = 0;
    // A purchase of challenge times gives the dungeon its new count.
    virtual void setTimesById(int64_t dungeonId, int64_t times) = 0;
    // Opens a campaign dungeon directly; 0 is the newest one.
    virtual void onExterInstanceSender(int64_t dungeonId) = 0;
    virtual CurrType getCurrType() const = 0;
    // The event of the current dungeon being fought (0 when not set).
    virtual int64_t getCurrCityType() const = 0;
    // The current dungeon's challenge times left (0 when not set).
    virtual int64_t getCurrentTimes() const = 0;
    virtual void setCurrentTimes(int64_t times) = 0;
    // Set by an event screen before it opens the troop screen for an
    // adventure fight; the troop screen clears it with null.
    virtual engine::Value getExploreStatus() const = 0;
    virtual void setExploreStatus(const engine::Value& status) = 0;
};

}  // namespace game
