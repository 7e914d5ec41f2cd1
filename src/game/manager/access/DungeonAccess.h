#pragma once
// What the toolbar needs of the campaign (DungeonProxy): its red dot's count
// and the tutorial's road straight into the newest campaign dungeon.
#include <cstdint>

#include "engine/core/Value.h"
#include "game/const/ModuleConfig.h"

namespace game {

class DungeonAccess {
public:
    static constexpr std::string_view NAME = GameProxys::Dungeon;

    virtual ~DungeonAccess() = default;
    // The count of a dungeon; -1 or null when there is none.
    virtual engine::Value getTimesById(int64_t dungeonId) const = 0;
    // Opens a campaign dungeon directly; 0 is the newest one.
    virtual void onExterInstanceSender(int64_t dungeonId) = 0;
};

}  // namespace game
