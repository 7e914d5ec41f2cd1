/*
 * Works out what the next step of a science costs and whether the player can pay it. The caller
 * first fetches the need for the science's current level, then passes it to isHaveResource
 * together with the same type and level. Nothing is stored between calls.
 */
#include "modules/scienceMuseum/panel/ScienceLevelUp.h"

#include "game/const/PlayerPowerDefine.h"
#include "game/manager/ConfigDataManager.h"
#include "game/proxy/BuildingProxy.h"
#include "game/proxy/RoleProxy.h"

namespace game {

using engine::Value;
namespace P = PlayerPowerDefine;

ScienceLevelUpNeed ScienceLevelUp::getScienceLevelUpNeed(ConfigDataManager& config,
                                                         const BuildingProxy& buildings,
                                                         int academyIndex, int64_t scienceType,
                                                         int64_t level) {
    ScienceLevelUpNeed need;
    const ConfigRow row = config.getInfoFindByTwoKey("ScienceLvConfig", "scienceType",
                                                     Value(scienceType), "level", Value(level));
    // With no row for this type and level the default need goes back: exists false, time 0 and an
    // empty resource list.
    if (!row) return need;
    need.exists = true;
    need.level = level;
    need.reqPrestigeLv = row.getInt("reqPrestigeLv");
    const Value resource = row.getJson("need");
    // A need that is not a list leaves the default empty list, so isHaveResource has no resource
    // to check.
    if (resource.isList()) need.resource = resource;
    need.time = buildings.getResearchTime(academyIndex, scienceType, level);
    return need;
}

int64_t ScienceLevelUp::requiredAcademyLevel(ConfigDataManager& config, int64_t scienceType,
                                             int64_t level) {
    // For a science at level 3 this looks for the row with reqPrestigeLv 4 and, failing that, the
    // one with 3.
    ConfigRow row = config.getInfoFindByTwoKey("ScienceLvConfig", "scienceType", Value(scienceType),
                                               "reqPrestigeLv", Value(level + 1));
    if (!row)
        row = config.getInfoFindByTwoKey("ScienceLvConfig", "scienceType", Value(scienceType),
                                         "reqPrestigeLv", Value(level));
    return row.getInt("reqSCenterLv");
}

bool ScienceLevelUp::isHaveResource(ConfigDataManager& config, const RoleProxy& role,
                                    int64_t scienceType, int64_t level, int64_t academyLevel,
                                    const ScienceLevelUpNeed& need) {
    if (!need.exists) return false;
    if (academyLevel < requiredAcademyLevel(config, scienceType, level)) return false;
    if (role.getRoleAttrValue(P::POWER_prestigeLevel) < need.reqPrestigeLv) return false;
    // Each triple is checked by itself: [power, type id, 500] fails when the player holds 499 and
    // passes at 500.
    for (const Value& triple : need.resource.items()) {
        if (role.getRolePowerValue(triple[0].asInt(), triple[1].asInt()) < triple[2].asInt())
            return false;
    }
    return true;
}

}  // namespace game
