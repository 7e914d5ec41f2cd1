#include "modules/scienceMuseum/panel/ScienceLevelUp.h"

#include <cmath>

#include "game/const/PlayerPowerDefine.h"
#include "game/manager/ConfigDataManager.h"
#include "game/proxy/RoleProxy.h"

namespace game {

using engine::Value;
namespace P = PlayerPowerDefine;

bool ScienceLevelUp::isResourceScience(int64_t scienceType) {
    return scienceType == 1 || scienceType == 4 || scienceType == 7 || scienceType == 10 ||
           scienceType == 14;
}

ScienceLevelUpNeed ScienceLevelUp::getScienceLevelUpNeed(ConfigDataManager& config,
                                                         const RoleProxy& role, int64_t scienceType,
                                                         int64_t level) {
    ScienceLevelUpNeed need;
    const ConfigRow row = config.getInfoFindByTwoKey("ScienceLvConfig", "scienceType",
                                                     Value(scienceType), "level", Value(level));
    if (!row) return need;
    need.exists = true;
    need.level = level;
    need.reqPrestigeLv = row.getInt("reqPrestigeLv");
    const Value resource = row.getJson("need");
    if (resource.isList()) need.resource = resource;
    int64_t rate = role.getRoleAttrValue(P::NOR_POWER_scirespeedrate);
    if (isResourceScience(scienceType))
        rate += role.getRoleAttrValue(P::NOR_POWER_technologyResSpeedAdd);
    need.time = static_cast<int64_t>(
        std::ceil(static_cast<double>(row.getInt("time")) / (1 + static_cast<double>(rate) / 100)));
    return need;
}

int64_t ScienceLevelUp::requiredAcademyLevel(ConfigDataManager& config, int64_t scienceType,
                                             int64_t level) {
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
    for (const Value& triple : need.resource.items()) {
        if (role.getRolePowerValue(triple[0].asInt(), triple[1].asInt()) < triple[2].asInt())
            return false;
    }
    return true;
}

}  // namespace game
