#pragma once
// What the legion's combat centre needs of the legion dungeon
// (DungeonXProxy): asking for the chapters, the dungeon's summary the
// chapter list draws, and the chapter the dungeon map opens on; and what the
// battle service needs: sending the legion dungeon's fight. Until a store
// answers under this key the combat centre draws no chapter.
#include <cstdint>

#include "engine/core/Value.h"
#include "game/const/ModuleConfig.h"

namespace game {

class DungeonXAccess {
public:
    static constexpr std::string_view NAME = GameProxys::DungeonX;

    virtual ~DungeonXAccess() = default;
    // M27 C270000 with the record.
    virtual void onTriggerNet270000Req(const engine::Value& record) = 0;
    // M27 C270002: {id, infos, saveTraffic} for a fight, {id} for an ask.
    virtual void onTriggerNet270002Req(const engine::Value& record) = 0;
    // {curCount, totalCount, dungeonInfos}: the challenges left and in all, and
    // the chapter records {id, openFlag, curCapterCount, maxCapterCount,
    // curBoxCount, maxBoxCount} of chapters 1 to 5.
    virtual engine::Value getAllDungeonData() const = 0;
    virtual void setCurChapterID(int64_t chapterId) = 0;
};

}  // namespace game
