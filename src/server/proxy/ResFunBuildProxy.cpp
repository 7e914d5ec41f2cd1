/*
 * Keeps the role's buildings in one flat list, loads it from role-data records, adds the plots the
 * config tables define and answers lookups and reply records from it. A record carries the time an
 * upgrade still needs; the list holds the absolute end instead, and the reply turns it back into a
 * remaining time. An index is the row ID of a plot, and in-city and field plots come from
 * different tables, so lookups pair it with a small or big type. Lookup pointers lead into the
 * list and must not be held across initBuildings or addResFunBuild, which clear or grow it.
 */
#include "server/proxy/ResFunBuildProxy.h"

#include <algorithm>

#include "framework/log/Logger.h"
#include "game/manager/ConfigDataManager.h"
#include "server/define/ActorDefine.h"
#include "server/define/PlayerPowerDefine.h"
#include "server/define/ResFunBuildDefine.h"
#include "server/define/TimerDefine.h"
#include "server/proxy/GameProxy.h"
#include "server/proxy/PlayerProxy.h"
#include "server/proxy/TechnologyProxy.h"
#include "server/proxy/TimerdbProxy.h"
#include "server/proxy/VipProxy.h"
#include "server/utils/ServerUtils.h"

namespace server {

namespace logger = framework::logger;
namespace D = ResFunBuildDefine;
using engine::Value;

void ResFunBuildProxy::initBuildings(const Value& buildingInfos) {
    _rfbs.clear();
    // The kinds belong to the old list. An upgrade still running in the new records therefore has
    // no known kind, and cancelBuildLevelUp treats it as paid with resources.
    _payKinds.clear();
    gameProxy().setTriggerTime();
    const int64_t now = gameProxy().serverTime();
    for (const Value& info : buildingInfos.items()) {
        ResFunBuilding b;
        b.smallType = info["buildingType"].asInt32();
        // The big type is not part of the record: a type in BASEBUILDLIST is in-city, anything
        // else, an empty plot of type 0 included, counts as a field plot unless the list names it.
        b.bigType = D::contains(D::BASEBUILDLIST, b.smallType) ? D::BUILDE_TYPE_FUNTION
                                                              : D::BUILDE_TYPE_RESOUCE;
        b.index = info["index"].asInt32();
        b.level = info["level"].asInt32();
        // levelTime is a duration from now: at server time 1000 a value of 60 gives the end 1060,
        // and 0 gives 1000, which the rules read as no upgrade running.
        b.nextLevelTime = now + info["levelTime"].asInt();
        _rfbs.push_back(b);
    }
    logger::error("==========initBuildings==========serverTime:%s", now);
    gameProxy().get<PlayerProxy>().setAutoBuildState(isHasAutoLevel() ? TimerDefine::BUILDAUTOLEVEL_OPEN
                                                                      : TimerDefine::BUILDAUTOLEVEL_OFF);
}

void ResFunBuildProxy::updateAllBuilding(const Value& buildingInfos) {
    initBuildings(buildingInfos);
}

// Changes level and upgrade end in place and leaves pay kinds alone, unlike initBuildings. A
// record that matches no building by type and index is skipped, not added.
void ResFunBuildProxy::updateBuildings(const Value& buildingInfos) {
    gameProxy().setTriggerTime();
    const int64_t now = gameProxy().serverTime();
    for (const Value& info : buildingInfos.items()) {
        ResFunBuilding* b = getResFunBuildingByIndexSmallType(info["buildingType"].asInt32(),
                                                              info["index"].asInt32());
        if (!b) continue;
        b->level = info["level"].asInt32();
        b->nextLevelTime = now + info["levelTime"].asInt();
    }
}

// Works in two passes, in-city then field, and each pass first reports the plots that open at
// exactly the centre's level and then adds the missing ones. The reporting does not depend on the
// adding, so a second call at the same level appends the same plots again.
void ResFunBuildProxy::initResFunBuild(std::vector<std::pair<int, int>>& opened) {
    auto& config = gameProxy().config();
    const game::ConfigTable& open = config.getConfigData("BuildOpenConfig");
    const game::ConfigTable& blank = config.getConfigData("BuildBlankConfig");
    // The centre has to exist before its level is read below; without it commandCentreLevel gives
    // -1 and the comparisons would run against that. The first row of its type supplies index and
    // starting level.
    if (!find(D::BUILDE_TYPE_COMMOND, 1)) {
        for (game::ConfigRow row : open) {
            if (row.getInt("type") != D::BUILDE_TYPE_COMMOND) continue;
            addResFunBuild(D::BUILDE_TYPE_FUNTION, D::BUILDE_TYPE_COMMOND, static_cast<int>(row.getInt("ID")),
                           static_cast<int>(row.getInt("initlevel")), 1);
            break;
        }
    }
    const int centre = commandCentreLevel();
    for (game::ConfigRow row : open) {
        if (row.getInt("condition") == centre) {
            opened.emplace_back(static_cast<int>(row.getInt("type")), static_cast<int>(row.getInt("ID")));
        }
    }
    // A full list has as many in-city buildings as the table has rows, so the search per row is
    // skipped once all plots are present.
    if (getResFunBuildingByBigType(D::BUILDE_TYPE_FUNTION).size() < open.size()) {
        for (game::ConfigRow row : open) {
            const int id = static_cast<int>(row.getInt("ID"));
            if (findByBigType(D::BUILDE_TYPE_FUNTION, id)) continue;
            // The state is 1 only for plots opened by an earlier level. With the centre at 5, a
            // condition of 4 gives 1, while 5 gives 0 and has been put into opened above; 6 gives
            // 0 and is not reported.
            addResFunBuild(D::BUILDE_TYPE_FUNTION, static_cast<int>(row.getInt("type")), id,
                           static_cast<int>(row.getInt("initlevel")), centre > row.getInt("condition") ? 1 : 0);
        }
    }
    for (game::ConfigRow row : blank) {
        if (row.getInt("openlv") == centre) opened.emplace_back(0, static_cast<int>(row.getInt("ID")));
    }
    if (getResFunBuildingByBigType(D::BUILDE_TYPE_RESOUCE).size() < blank.size()) {
        for (game::ConfigRow row : blank) {
            const int id = static_cast<int>(row.getInt("ID"));
            if (findByBigType(D::BUILDE_TYPE_RESOUCE, id)) continue;
            // A field plot starts empty, with type 0 and level 0; buildingLevelUp gives it a type
            // when something is built on it.
            addResFunBuild(D::BUILDE_TYPE_RESOUCE, 0, id, 0, centre > row.getInt("openlv") ? 1 : 0);
        }
    }
}

// Start and end are both the present time, so the new entry has no upgrade running. The push may
// move the whole list in memory, which ends the life of pointers handed out earlier.
void ResFunBuildProxy::addResFunBuild(int bigType, int type, int index, int level, int state) {
    const int64_t now = gameProxy().serverTime();
    _rfbs.push_back(ResFunBuilding{bigType, type, index, level, now, now, state});
}

// The result holds copies: changing them does not change the model.
std::vector<ResFunBuilding> ResFunBuildProxy::getResFunBuildingByBigType(int bigType) const {
    std::vector<ResFunBuilding> list;
    for (const ResFunBuilding& b : _rfbs) {
        if (b.bigType == bigType) list.push_back(b);
    }
    return list;
}

const ResFunBuilding* ResFunBuildProxy::find(int type, int index) const {
    for (const ResFunBuilding& b : _rfbs) {
        if (b.smallType == type && b.index == index) return &b;
    }
    return nullptr;
}

const ResFunBuilding* ResFunBuildProxy::findByBigType(int bigType, int index) const {
    for (const ResFunBuilding& b : _rfbs) {
        if (b.bigType == bigType && b.index == index) return &b;
    }
    return nullptr;
}

ResFunBuilding* ResFunBuildProxy::getResFunBuildingByIndexSmallType(int type, int index) {
    // Casting const away is sound here because this method is not const, so the list it reaches
    // through find is not const either. It lets both lookups share one search.
    return const_cast<ResFunBuilding*>(find(type, index));
}

ResFunBuilding* ResFunBuildProxy::getResFunBuildingByIndexBigType(int bigType, int index) {
    return const_cast<ResFunBuilding*>(findByBigType(bigType, index));
}

int ResFunBuildProxy::getResFunBuildingLevelBySmallType(int type, int index) const {
    const ResFunBuilding* b = find(type, index);
    return b ? b->level : -1;
}

// Gives 0 without a building of the type, where getResFunBuildingLevelBySmallType gives -1;
// callers that compare levels get different answers for a missing building.
int ResFunBuildProxy::getMaxLevelByBuildType(int type) const {
    int top = 0;
    for (const ResFunBuilding& b : _rfbs) {
        if (b.smallType == type) top = std::max(top, b.level);
    }
    return top;
}

int ResFunBuildProxy::commandCentreLevel() const {
    return getResFunBuildingLevelBySmallType(D::BUILDE_TYPE_COMMOND, 1);
}

int ResFunBuildProxy::getResFunBuildType(int bigType, int index) const {
    const ResFunBuilding* b = findByBigType(bigType, index);
    return b ? b->smallType : -1;
}

void ResFunBuildProxy::changeResFunBuildType(int type, int index, int newType) {
    if (ResFunBuilding* b = getResFunBuildingByIndexSmallType(type, index)) b->smallType = newType;
}

void ResFunBuildProxy::changeResFunBuildLevel(int type, int index, int level) {
    if (ResFunBuilding* b = getResFunBuildingByIndexSmallType(type, index)) b->level = level;
}

// Ends an upgrade. The pay kind goes with it, or it could be applied to a later upgrade that
// updateBuildings brings for the same type and index.
void ResFunBuildProxy::addResFunBuildLevel(int type, int index) {
    ResFunBuilding* b = getResFunBuildingByIndexSmallType(type, index);
    if (!b) b = getResFunBuildingByIndexBigType(D::BUILDE_TYPE_RESOUCE, index);
    if (b) ++b->level;
    _payKinds.erase({type, index});
}

void ResFunBuildProxy::setFinishLevelTime(int type, int index, int64_t time) {
    if (ResFunBuilding* b = getResFunBuildingByIndexSmallType(type, index)) b->nextLevelTime = time;
}

bool ResFunBuildProxy::isResouceType(int type) {
    return D::contains(D::RESOUCETYPELIST, type);
}

bool ResFunBuildProxy::isCanRemove(int type) {
    return D::contains(D::REMOVEBUILDLIST, type);
}

// An in-city plot takes just the one type its row names, whereas a field plot takes any type in
// the list of its row. A missing row refuses in both cases.
bool ResFunBuildProxy::isCanBuildType(int type, int index) const {
    auto& config = gameProxy().config();
    if (D::contains(D::BASEBUILDLIST, type)) {
        game::ConfigRow row = config.getConfigById("BuildOpenConfig", index);
        return row && row.getInt("type") == type;
    }
    game::ConfigRow row = config.getConfigById("BuildBlankConfig", index);
    if (!row) return false;
    for (const Value& allowed : ServerUtils::jsonList(row, "canbulid").items()) {
        if (allowed.asInt() == type) return true;
    }
    return false;
}

bool ResFunBuildProxy::getResFunBuildStateByIndex(int type, int index) const {
    auto& config = gameProxy().config();
    const bool inCity = D::contains(D::BASEBUILDLIST, type);
    game::ConfigRow row = config.getConfigById(inCity ? "BuildOpenConfig" : "BuildBlankConfig", index);
    if (!row) return false;
    // The level that opens the plot counts as open: a condition of 5 passes at centre level 5.
    // Without a centre the level is -1, which fails any condition from 0 up.
    return commandCentreLevel() >= row.getInt(inCity ? "condition" : "openlv");
}

int64_t ResFunBuildProxy::getBuildTypeByType(int type) const {
    game::ConfigRow row = gameProxy().config().getInfoFindByOneKey("BuildSheetConfig", "type", type);
    return row ? row.getInt("typesheet") : 0;
}

int ResFunBuildProxy::getBuildTypeByPower(int type) const {
    game::ConfigRow row = gameProxy().config().getInfoFindByOneKey("BuildSheetConfig", "type", type);
    if (!row) return 0;
    // The first entry of the list is the attribute whose value getBuildingInfo reports as
    // speedRate.
    return ServerUtils::jsonList(row, "power")[0].asInt32();
}

int ResFunBuildProxy::getSpeedLevelNeedItem(int type, int n) const {
    game::ConfigRow row = gameProxy().config().getInfoFindByOneKey("BuildSheetConfig", "type", type);
    if (!row || n < 1) return 0;
    // n counts from 1 and the list from 0, so n = 1 reads the first item; the test above keeps n =
    // 0 from reading position -1.
    return ServerUtils::jsonList(row, "prospeeditem")[n - 1].asInt32();
}

int64_t ResFunBuildProxy::getHadWaitQueue() const {
    return D::MIN_WAITQUEUE + gameProxy().get<VipProxy>().getVipNum(ActorDefine::VIP_WAITQUEUE);
}

game::ConfigRow ResFunBuildProxy::levelRow(int type, int level) const {
    // Type sheet 1 selects the resource table. A type without a sheet row yields 0 and so falls to
    // the function table.
    const char* table = getBuildTypeByType(type) == 1 ? "BuildResourceConfig" : "BuildFunctionConfig";
    return gameProxy().config().getInfoFindByTwoKey(table, "type", type, "lv", level);
}

Value ResFunBuildProxy::getBuildingInfo(int type, int index) const {
    const ResFunBuilding* b = find(type, index);
    if (!b) return Value();
    const int64_t now = gameProxy().serverTime();
    auto& player = gameProxy().get<PlayerProxy>();
    return Value::map({{"index", b->index},
                       {"level", b->level},
                       {"buildingType", b->smallType},
                       {"levelTime", std::max<int64_t>(0, b->nextLevelTime - now)},
                       {"productionInfos", gameProxy().get<TimerdbProxy>().getProductionInfo(index, type)},
                       {"buildingDetailInfos", getBuildingDetailInfo(type, index)},
                       {"speedRate", player.getPowerValue(getBuildTypeByPower(type))},
                       {"productNum", getHadWaitQueue()}});
}

Value ResFunBuildProxy::getBuildingInfoByType(int type) const {
    Value list = Value::list();
    for (const ResFunBuilding& b : _rfbs) {
        if (b.smallType == type) list.push(getBuildingInfo(type, b.index));
    }
    return list;
}

Value ResFunBuildProxy::getBuildingDetailInfo(int type, int index) const {
    auto& config = gameProxy().config();
    const int64_t playerLevel = gameProxy().get<PlayerProxy>().getPowerValue(PlayerPowerDefine::POWER_level);
    Value list = Value::list();
    // Lists the rows whose commander level and building need are both met. Lvneed is a pair of
    // building type and level, and levelOf decides which level is held against it, so one loop
    // serves two rules.
    auto offered = [&](std::string_view table, auto levelOf) {
        for (game::ConfigRow row : config.getConfigData(table)) {
            const Value need = ServerUtils::jsonList(row, "Lvneed");
            if (row.getInt("commanderLv") <= playerLevel && need[1].asInt() <= levelOf(need[0].asInt32())) {
                list.push(Value::map({{"typeid", row.getInt("ID")}, {"num", 0}}));
            }
        }
    };
    switch (type) {
        case D::BUILDE_TYPE_TANK: {
            const int level = getResFunBuildingLevelBySmallType(type, index);
            // The needed type is ignored and this building's own level counts. At level 3 a need
            // of 3 passes and 4 does not; a missing building has -1 and is offered nothing that
            // needs level 0 or more.
            offered("ArmProductConfig", [level](int) { return level; });
            break;
        }
        case D::BUILDE_TYPE_SCIENCE: {
            auto& sciences = gameProxy().get<TechnologyProxy>();
            for (game::ConfigRow row : config.getConfigData("MuseumConfig")) {
                const int science = static_cast<int>(row.getInt("scienceType"));
                list.push(Value::map({{"typeid", science}, {"num", sciences.getTechnologyLevelByType(science)}}));
            }
            break;
        }
        case D::BUILDE_TYPE_CREATEROOM:
            for (game::ConfigRow row : config.getConfigData("ItemMadeConfig")) {
                list.push(Value::map({{"typeid", row.getInt("ID")}, {"num", 0}}));
            }
            break;
        case D::BUILDE_TYPE_RREFIT:
            // Here the highest building of the needed type counts, wherever it stands: with two of
            // them at levels 2 and 6, a need of 5 is met.
            offered("ArmRemouldConfig", [this](int needType) { return getMaxLevelByBuildType(needType); });
            break;
        default:
            break;
    }
    return list;
}

}  // namespace server
