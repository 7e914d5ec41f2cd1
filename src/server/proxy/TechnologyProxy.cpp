/*
 * Builds the science table from the role data's science buildings, then answers level lookups and
 * starts researches. technologyLevelUp checks the request against the config and the building,
 * player and timer proxies, takes the cost and hands the order to ResFunBuildProxy. The level does
 * not move there: TimerdbProxy calls addTechnologyLevel when it settles the ended order.
 * initTechnology has to fill the table first, since addTechnologyLevel ignores a science that is
 * not in it.
 */
#include "server/proxy/TechnologyProxy.h"

#include <utility>

#include "game/manager/ConfigDataManager.h"
#include "server/define/ErrorCodeDefine.h"
#include "server/define/PlayerPowerDefine.h"
#include "server/define/ResFunBuildDefine.h"
#include "server/proxy/GameProxy.h"
#include "server/proxy/PlayerProxy.h"
#include "server/proxy/ResFunBuildProxy.h"
#include "server/proxy/TimerdbProxy.h"
#include "server/utils/ServerUtils.h"

namespace server {

using engine::Value;

void TechnologyProxy::initTechnology(const Value& buildingInfos) {
    // The full role data as the client decodes it lists the sciences as
    // {typeid, level}; the building commands' records as {typeid, num}.
    const std::pair<const char*, const char*> lists[] = {{"buildingDetailInfos", "num"},
                                                         {"technologyInfos", "level"}};
    for (const Value& building : buildingInfos.items()) {
        if (building["buildingType"].asInt() != ResFunBuildDefine::BUILDE_TYPE_SCIENCE) continue;
        // Both lists are read in this order, and createTechnology replaces an existing entry, so a
        // science found in both ends with the level from technologyInfos.
        for (const auto& [list, levelField] : lists) {
            for (const Value& detail : building[list].items()) {
                const int type = detail["typeid"].asInt32();
                game::ConfigRow museum = gameProxy().config().getConfigById("MuseumConfig", type);
                if (!museum) continue;
                // The state is 1 once the building reaches the required level: with a requirement
                // of 5, level 5 gives 1 and level 4 gives 0. It is worked out at load time;
                // technologyLevelUp compares levels itself and does not read it.
                const int state =
                    building["level"].asInt() >= museum.getInt("reqSCenterLv") ? 1 : 0;
                createTechnology(type, detail[levelField].asInt32(), state);
            }
        }
    }
}

int TechnologyProxy::createTechnology(int type, int level, int state) {
    const int64_t now = gameProxy().serverTime();
    _technologies[type] = Technology{type, level, now, now, state};
    return type;
}

void TechnologyProxy::addTechnologyLevel(int type) {
    auto it = _technologies.find(type);
    if (it != _technologies.end()) ++it->second.level;
}

int TechnologyProxy::getTechnologyLevelByType(int type) const {
    const Technology* technology = getTechnologyByType(type);
    return technology ? technology->level : -1;
}

const Technology* TechnologyProxy::getTechnologyByType(int type) const {
    auto it = _technologies.find(type);
    return it == _technologies.end() ? nullptr : &it->second;
}

// Each refusal returns before the cost is taken and the order is queued, so a refused request
// costs the player nothing.
int TechnologyProxy::technologyLevelUp(int buildingType, int index, int scienceType, int64_t units,
                                       PlayerReward& reward) {
    namespace E = ErrorCodeDefine;
    auto& buildings = gameProxy().get<ResFunBuildProxy>();
    auto& player = gameProxy().get<PlayerProxy>();
    auto& timers = gameProxy().get<TimerdbProxy>();
    const int64_t buildingLevel = buildings.getResFunBuildingLevelBySmallType(buildingType, index);
    const int64_t prestigeLevel = player.getPowerValue(PlayerPowerDefine::POWER_prestigeLevel);
    // The row is chosen by the current level, so going from level 3 to 4 uses the requirements,
    // cost and time of the level 3 row.
    game::ConfigRow row = gameProxy().config().getInfoFindByTwoKey(
        "ScienceLvConfig", "level", getTechnologyLevelByType(scienceType), "scienceType",
        scienceType);
    if (!row) return E::M100006_8;
    if (buildingLevel < row.getInt("reqSCenterLv")) return E::M100006_18;
    if (prestigeLevel < row.getInt("reqPrestigeLv")) return E::M100006_19;
    // Refuses a player with both levels at 0 even when the row itself asks for neither.
    if (prestigeLevel == 0 && buildingLevel == 0) return E::M100006_20;
    // With room for 3 orders, a third is accepted while 2 run and a fourth is refused.
    if (buildings.getHadWaitQueue() <= timers.getCreatingNum(index)) return E::M100006_9;
    // The level rises only when an order is settled, so a second running order for the same
    // science would be priced from the same row as the first.
    if (!timers.scienceIsCanLevel(index, scienceType)) return E::M100006_26;
    const Value need = ServerUtils::jsonList(row, "need");
    // An entry holds the power id at position 1 and the amount at position 2. The whole list is
    // checked before the loop below spends anything, so a shortage in the last entry does not
    // leave the earlier ones paid.
    for (const Value& entry : need.items()) {
        if (entry[2].asInt() > player.getPowerValue(entry[1].asInt32())) return E::M100006_11;
    }
    for (const Value& entry : need.items())
        player.reducePowerValue(entry[1].asInt32(), entry[2].asInt());
    const int64_t duration = buildings.productionTime(buildingType, row.getInt("time"));
    buildings.queueOrder(index, scienceType, units, duration, reward);
    return 0;
}

}  // namespace server
