#pragma once
// What a science's next level asks, read from ScienceLvConfig: the research
// time the academy's countdown will run (BuildingProxy's), the resources, the prestige level, and
// whether the player meets all of it with the academy at a given level.
//
// A science beyond its last ScienceLvConfig row has no need (`exists` false):
// it can be shown at its level but never researched.
#include <cstdint>

#include "engine/core/Value.h"

namespace game {

class BuildingProxy;
class ConfigDataManager;
class RoleProxy;

struct ScienceLevelUpNeed {
    bool exists = false;
    int64_t level = 0;
    int64_t time = 0;                                // seconds, as the countdown runs
    engine::Value resource = engine::Value::list();  // [power, type id, count] triples
    int64_t reqPrestigeLv = 0;
};

struct ScienceLevelUp {
    // The time is getResearchTime of the academy on `academyIndex`.
    static ScienceLevelUpNeed getScienceLevelUpNeed(ConfigDataManager& config,
                                                    const BuildingProxy& buildings,
                                                    int academyIndex, int64_t scienceType,
                                                    int64_t level);
    // The academy level the next level needs: reqSCenterLv of the row whose
    // reqPrestigeLv is level + 1, else of the one whose reqPrestigeLv is level.
    static int64_t requiredAcademyLevel(ConfigDataManager& config, int64_t scienceType,
                                        int64_t level);
    static bool isHaveResource(ConfigDataManager& config, const RoleProxy& role,
                               int64_t scienceType, int64_t level, int64_t academyLevel,
                               const ScienceLevelUpNeed& need);
};

}  // namespace game
