/*
 * Looks up strategics data for the panels from config rows and the hero's record, keeping no state
 * of its own; info builds on levelRow, and its callers pass it the result of command as the
 * factor.
 */
#include "modules/heroTrain/panel/HeroStrategicsText.h"

#include "framework/utils/StringUtils.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/access/RoleAccess.h"

namespace game::HeroStrategicsText {

using engine::Value;

ConfigRow levelRow(ConfigDataManager& tables, int64_t strategicsId, int64_t level) {
    return tables.getInfoFindByTwoKey("StrategicsLvConfig", "StrategicsID", Value(strategicsId),
                                      "lv", Value(level));
}

// Without a role the factor is 0, so scaled amounts come out as 0 and not unscaled.
double command(const RoleAccess* role) {
    return role ? static_cast<double>(role->getRoleAttrValue(PlayerPowerDefine::POWER_command)) : 0;
}

std::string info(ConfigDataManager& tables, int64_t strategicsId, int64_t level, double command) {
    return framework::StringUtils::getSymmetricStr(
        levelRow(tables, strategicsId, level).getText("info"), command);
}

// The first matching entry wins; 0 is what the panels test for to tell a strategics that is not
// learned.
int64_t learnedLevel(const Value& hero, int64_t strategicsId) {
    for (const Value& learned : hero["strategicsInfo"].items())
        if (learned["strategicsId"].asInt() == strategicsId) return learned["strategicsLv"].asInt();
    return 0;
}

}  // namespace game::HeroStrategicsText
