// The questions screens ask of BuildingProxy's records: whether a building is
// open, the growth list and the running upgrades.
#include <algorithm>

#include "framework/log/Logger.h"
#include "framework/module/GameInterface.h"
#include "framework/utils/Printf.h"
#include "game/const/BuildingDefine.h"
#include "game/const/BuildingTypeConfig.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/const/TextWords.h"
#include "game/manager/ConfigDataManager.h"
#include "game/proxy/BuildingProxy.h"

namespace game {

using engine::Value;
namespace P = PlayerPowerDefine;

namespace {

// The opentype values told apart below; a row with another value counts as open.
constexpr int64_t OPEN_BY_PLAYER_LEVEL = 1;
constexpr int64_t NEVER_OPEN = 2;
constexpr int64_t OPEN_BY_COMMAND_LEVEL = 3;
// Larger than any upgrade's seconds: the start of the smallest-levelTime search.
constexpr int64_t NO_UPGRADE_TIME = 140000000;

// Falls back twice: a missing text word becomes an empty format, and a format that cannot be
// filled is returned unfilled.
std::string formatted(int textId, std::initializer_list<Value> args) {
    const std::string format(TextWords::getTextWord(textId).value_or(""));
    return framework::formatPrintf(format, args).value_or(format);
}

}  // namespace

// Not a pure query: unless `silent` is set, a refusal for a level that is too low also shows the
// player a message. The other refusals show nothing in either mode.
bool BuildingProxy::isBuildingOpen(int buildingType, int index, bool silent) {
    ConfigDataManager* config = configData();
    // Without a config manager the row is empty, so that case ends in the same refusal as a
    // missing row.
    const ConfigRow row = config
                              ? config->getInfoFindByTwoKey("BuildOpenConfig", "ID", Value(index),
                                                            "type", Value(buildingType))
                              : ConfigRow();
    if (!row) {
        framework::logger::info("---------isBuildingOpen---nil---------%d %d", buildingType, index);
        return false;
    }
    const int64_t condition = row.getInt("condition");
    switch (row.getInt("opentype")) {
        case OPEN_BY_PLAYER_LEVEL:
            if (roleValue(P::POWER_level) >= condition) return true;
            if (!silent) {
                // Both texts take the needed level and the building's name, in that order; the
                // legion hall only has its own wording.
                const int textId = row.getInt("type") == BuildingTypeConfig::LEGIONHALL ? 832 : 831;
                showSysMessage(formatted(textId, {Value(condition), Value(row.getText("name"))}));
            }
            return false;
        case OPEN_BY_COMMAND_LEVEL: {
            const Value command = getBuildingInfo(BuildingTypeConfig::COMMAND, 1);
            // No record of the command building counts as closed, and no level message is shown
            // for it.
            if (command.isNull()) return false;
            if (command["level"].asInt() >= condition) return true;
            if (!silent) showSysMessage(formatted(830, {Value(condition)}));
            return false;
        }
        case NEVER_OPEN: return false;
        default: return true;
    }
}

// A module without a config entry, or one not tied to a building, is open. The check is not
// silent, so asking about a closed building can put its message on screen.
bool BuildingProxy::isBuildingModuelOpen(const std::string& moduleName) {
    const auto target = getBuildConfigByModuleName(moduleName);
    if (!target || !target->building) return true;
    return isBuildingOpen(target->building->buildingType, target->building->index, false);
}

// Keeps built records of the growth types that can still rise a level; type 0, the empty plots, is
// passed over.
std::vector<Value> BuildingProxy::getPersonBuildingDetailInfos() const {
    std::vector<Value> list;
    const auto& growth = BuildingDefine::BUILD_GROWTH_LIST;
    for (const auto& [type, records] : _buildingInfoMap) {
        if (type <= 0 || std::find(growth.begin(), growth.end(), type) == growth.end()) continue;
        for (const auto& [index, record] : records) {
            if (record["level"].asInt() > 0 && !isBuildingMaxLevel(type, index))
                list.push_back(record);
        }
    }
    // Running upgrades come first, the shortest first, then idle buildings by level and upTime.
    // Records with levelTime 0, 300 and 120 end up as 120, 300, 0.
    std::stable_sort(list.begin(), list.end(), [](const Value& a, const Value& b) {
        const int64_t ta = a["levelTime"].asInt();
        const int64_t tb = b["levelTime"].asInt();
        if (ta == tb) {
            if (a["level"].asInt() != b["level"].asInt())
                return a["level"].asInt() < b["level"].asInt();
            return a["upTime"].asInt() < b["upTime"].asInt();
        }
        // The times differ here. If only one is positive, that record goes first, so an idle 0
        // does not sort ahead of a running upgrade.
        if (ta > 0 && tb > 0) return ta < tb;
        return ta > 0;
    });
    return list;
}

// The entries name the position `buildingIndex`, not `index` as the records do. A building still
// at level 0 is left out even while its levelTime runs.
Value BuildingProxy::getBuildingUpGradeList() const {
    Value list = Value::list();
    for (const auto& [type, records] : _buildingInfoMap) {
        if (type <= 0) continue;
        for (const auto& [index, record] : records) {
            if (record["level"].asInt() > 0 && record["levelTime"].asInt() > 0)
                list.push(Value::map({{"buildingIndex", index}, {"buildingType", type}}));
        }
    }
    return list;
}

// Counts the running upgrades and names the one with the smallest levelTime. Times of 300, 120 and
// 120 give a count of 3 and the first of the two 120s, since only a strictly smaller time replaces
// the choice. With nothing running the summary keeps its defaults.
BuildingProxy::UpgradeSummary BuildingProxy::buildingLvNum() const {
    UpgradeSummary summary;
    int64_t smallest = NO_UPGRADE_TIME;
    for (const auto& [type, index] : _upgrading) {
        const int64_t levelTime = getBuildingInfo(type, index)["levelTime"].asInt();
        if (levelTime <= 0) continue;
        ++summary.count;
        if (levelTime < smallest) {
            smallest = levelTime;
            summary.buildingType = type;
            summary.index = index;
        }
    }
    return summary;
}

}  // namespace game
