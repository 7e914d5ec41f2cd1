#pragma once
// What a science's next level asks, read from ScienceLvConfig: the research
// time after the speed bonuses, the resources, the prestige level, and
// whether the player meets all of it with the academy at a given level.
//
// A science beyond its last ScienceLvConfig row has no need (`exists` false):
// it can be shown at its level but never researched.
#include <cstdint>

#include "engine/core/Value.h"

namespace game {

class ConfigDataManager;
class RoleProxy;

struct ScienceLevelUpNeed {
    bool exists = false;
    int64_t level = 0;
    int64_t time = 0;                                // seconds, speed bonuses applied
    engine::Value resource = engine::Value::list();  // [power, type id, count] triples
    int64_t reqPrestigeLv = 0;
};

struct ScienceLevelUp {
    // The iron, stone, wood, food and silver yields research faster by 518.
    static bool isResourceScience(int64_t scienceType);
    // ceil(time / (1 + rate / 100)) with rate = 77 (+ 518 for a resource science).
    static ScienceLevelUpNeed getScienceLevelUpNeed(ConfigDataManager& config,
                                                    const RoleProxy& role, int64_t scienceType,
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
