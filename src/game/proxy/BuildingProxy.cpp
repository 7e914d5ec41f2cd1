/*
 * Keeps the player's building records by type and index, and tells the rest of the game when one
 * changes. At login afterInitSyncData starts the load, takeRoleBuildings files the records in
 * batches, and completeLoginSync adds what is absent and announces the whole set.
 * updateBuildingInfo is the path for a single record: it compares levels, files the record through
 * storeRecord, then notifies. Lookups answer a null Value for a building that isn't there, which
 * reads as level 0.
 */
#include "game/proxy/BuildingProxy.h"

#include <cstdlib>
#include <string_view>

#include "framework/log/Logger.h"
#include "framework/module/GameInterface.h"
#include "framework/module/ReplyCode.h"
#include "framework/utils/Printf.h"
#include "game/const/BuildingTypeConfig.h"
#include "game/const/EffectQueueType.h"
#include "game/const/ModuleConfig.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/const/TextWords.h"
#include "game/events/AppEvent.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/EffectQueueManager.h"
#include "game/manager/Services.h"
#include "game/manager/access/RoleAccess.h"
#include "game/manager/access/SoldierAccess.h"
#include "game/manager/access/TechnologyAccess.h"

namespace game {

using engine::Value;
namespace P = PlayerPowerDefine;
namespace T = BuildingTypeConfig;

namespace {

// NewFunctionOpenConfig types of the notices a building level opens.
constexpr int COMMAND_UNLOCK = 2;
constexpr int BARRACK_UNLOCK = 3;

// An unknown text id gives an empty string.
std::string text(int id) { return std::string(TextWords::getTextWord(id).value_or("")); }

}  // namespace

BuildingProxy::BuildingProxy() : BasicProxy("BuildingProxy") {
    proxyName = std::string(NAME);
    GC_NET_HANDLER(280001);
    GC_NET_HANDLER(280002);
    GC_NET_HANDLER(280003);
    GC_NET_HANDLER(280004);
    GC_NET_HANDLER(280005);
    GC_NET_HANDLER(280006);
    GC_NET_HANDLER(280007);
    GC_NET_HANDLER(280008);
    GC_NET_HANDLER(280009);
    GC_NET_HANDLER(280011);
    GC_NET_HANDLER(280012);
    GC_NET_HANDLER(280013);
    GC_NET_HANDLER(280014);
    GC_NET_HANDLER(280015);
    GC_NET_HANDLER(280016);
    GC_NET_HANDLER(280017);
}

BuildingProxy::~BuildingProxy() = default;

RoleAccess* BuildingProxy::role() const { return proxy<RoleAccess>(); }

int64_t BuildingProxy::roleValue(int attributeId) const {
    const RoleAccess* r = role();
    return r ? r->getRoleAttrValue(attributeId) : 0;
}

// Null while no game is attached, so callers check it before reading a table.
ConfigDataManager* BuildingProxy::configData() const {
    return getGame() ? &getGame()->services().configData() : nullptr;
}

void BuildingProxy::initSyncData(const Value& roleData) {
    BasicProxy::initSyncData(roleData);
    // Kept because the buildings are filed later, in afterInitSyncData and the batches after it,
    // which read this copy.
    _afterData = roleData;
}

void BuildingProxy::afterInitSyncData() {
    BasicProxy::initSyncData(_afterData);
    // Has to run before the load starts, since it also clears _roleBuildings. With the old records
    // gone, updateBuildingInfo finds nothing to compare the login records with, so they raise no
    // level-up notices.
    resetAttr();
    _upgradeRequests.clear();
    if (!configData()) return;
    _roleBuildings.start(_afterData["buildingInfos"]);
    // Set before the first batch, because a short list can finish inside this very call, and
    // completeLoginSync then sets the flag back to false.
    _takingRoleData = true;
    takeRoleBuildings();
}

void BuildingProxy::takeRoleBuildings() {
    const bool done = _roleBuildings.take(SYNC_BUILDINGS_PER_FRAME, [this](const Value& received) {
        // Cloned because updateBuildingInfo writes upTime and lastLevel into the record.
        Value record = received.clone();
        updateBuildingInfo(record, true);
        const int64_t levelTime = record["levelTime"].asInt();
        if (levelTime > 0) startUpgradeCountdown(record, levelTime);
        for (const Value& order : record["productionInfos"].items()) {
            updateProductRemainTime(record["buildingType"].asInt32(), record["index"].asInt32(),
                                    order["order"].asInt(), order["remainTime"].asInt());
        }
    });
    // While records remain, the final step waits for a later call.
    if (done) completeLoginSync();
}

// What the server leaves out: every in-city building and every plot the
// command centre opens gets its record.
void BuildingProxy::completeLoginSync() {
    // Needs the config data; afterInitSyncData checks for it before it starts the load.
    ConfigDataManager* config = configData();
    for (const ConfigRow& row : config->getConfigDataBySortId("BuildOpenConfig")) {
        const int type = static_cast<int>(row.getInt("type"));
        const int id = static_cast<int>(row.getInt("ID"));
        Value existing = getBuildingInfo(type, id);
        if (existing.isNull()) {
            updateBuildingInfo(createNewBuildingInfo(type, id), true);
        } else if (existing["level"].asInt() == 0) {
            // The record is kept as it is. The log only says that the server need not send
            // buildings of level 0.
            framework::logger::error(
                "=========建筑等级为0的建筑，服务端不用发了！===:%d=>%d===============", type, id);
        }
    }

    // Read after the server's records are filed, because this level decides which plots are open.
    // At level 5 a plot with openlv 5 is open and one with openlv 6 is skipped.
    const int64_t commandLevel = getBuildingLevel(T::COMMAND, 1);
    for (const ConfigRow& row : config->getConfigDataBySortId("BuildBlankConfig")) {
        if (row.getInt("openlv") > commandLevel) continue;
        const int index = static_cast<int>(row.getInt("ID"));
        // Searched by index over all field types, since a plot that has been built on is filed
        // under its building's type and not under 0.
        Value plot = getFieldBuildingInfo(index);
        if (plot.isNull()) {
            updateBuildingInfo(createNewBuildingInfo(0, index), true);
        } else if (plot["buildingType"].asInt() == 0) {
            framework::logger::error("======空地，服务端不用发了！===:%d=====", index);
        }
    }

    const Value autoInfo = _afterData["autoUpgradeInfo"];
    _autoBuildState = autoInfo["type"].asInt32();
    _autoBuildRemainTime = autoInfo["autoRemainTime"].asInt();
    // Auto building starts only now, when all buildings and plots have their records.
    if (_autoBuildState == AUTO_BUILD_ON) {
        updateAutoBuildRemainTime(_autoBuildRemainTime);
        triggerAutoBuild();
    }

    onTriggerNet280015Req();
    if (auto* soldiers = proxy<SoldierAccess>()) soldiers->setMaxFighAndWeight();
    // Cleared before the notice, so listeners already find the load finished.
    _takingRoleData = false;
    sendNotification(AppEvent::PROXY_BUILDING_MULT_UPDATE, Value::map());
}

// Leaves _hideUpdateBuildList, _afterData and the auto-build state alone. _upgradeRequests is not
// cleared here either; afterInitSyncData does that itself.
void BuildingProxy::resetAttr() {
    BasicProxy::resetAttr();
    _eventCenter.reset();
    _buildingInfoMap.clear();
    _upgrading.clear();
    _roleBuildings.clear();
    _takingRoleData = false;
}

// Type 0 is an empty plot and counts as a field building, so plots turn up in the field lookups
// before anything is built on them.
bool BuildingProxy::isFieldBuilding(int buildingType) {
    return buildingType == 0 || (buildingType >= 2 && buildingType <= 6);
}

Value BuildingProxy::getBuildingInfo(int buildingType, int index) const {
    auto type = _buildingInfoMap.find(buildingType);
    if (type == _buildingInfoMap.end()) return Value();
    auto it = type->second.find(index);
    return it == type->second.end() ? Value() : it->second;
}

int64_t BuildingProxy::getBuildingLevel(int buildingType, int index) const {
    return getBuildingInfo(buildingType, index)["level"].asInt();
}

// A type whose last record was moved away keeps an empty inner map, and that also answers null.
// The pointer leads into the live map, so it must not be kept past a resetAttr.
const std::map<int, Value>* BuildingProxy::getOneTypeBuildingInfo(int buildingType) const {
    auto type = _buildingInfoMap.find(buildingType);
    return type == _buildingInfoMap.end() || type->second.empty() ? nullptr : &type->second;
}

// Takes the first field type that has the index. This relies on a plot being filed under one type
// at a time, which changeBuildingType keeps up by erasing the old entry.
Value BuildingProxy::getFieldBuildingInfo(int index) const {
    for (const auto& [type, records] : _buildingInfoMap) {
        if (!isFieldBuilding(type)) continue;
        auto it = records.find(index);
        if (it != records.end()) return it->second;
    }
    return Value();
}

std::vector<Value> BuildingProxy::getAllOutdoorBuilding() const {
    std::vector<Value> found;
    for (const auto& [type, records] : _buildingInfoMap) {
        if (!isFieldBuilding(type)) continue;
        for (const auto& [index, record] : records) found.push_back(record);
    }
    return found;
}

void BuildingProxy::setBuildingPos(int buildingType, int index) {
    _curBuildingType = buildingType;
    _curBuildingIndex = index;
}

Value BuildingProxy::getCurBuildingInfo() const {
    return getBuildingInfo(_curBuildingType, _curBuildingIndex);
}

ConfigRow BuildingProxy::getBuildingConfigInfo(int buildingType, int64_t level) const {
    ConfigDataManager* config = configData();
    if (!config) return ConfigRow();
    // Field buildings, the command centre and the warehouse have their levels in
    // BuildResourceConfig, all other types in BuildFunctionConfig. A new type has to be in the
    // table chosen here, or its lookups find no row.
    const bool resourceTable =
        isFieldBuilding(buildingType) || buildingType == T::COMMAND || buildingType == T::WAREHOUSE;
    return config->getInfoFindByTwoKey(
        resourceTable ? "BuildResourceConfig" : "BuildFunctionConfig", "type", Value(buildingType),
        "lv", Value(level));
}

ConfigRow BuildingProxy::getCurBuildingConfigInfo() const {
    return getBuildingConfigInfo(_curBuildingType, getCurBuildingInfo()["level"].asInt());
}

// A building is at its maximum when the table has no row for the next level: if the rows end at
// 60, level 60 looks for 61 and finds none. Without config data the row is empty too, so the
// answer is also true.
bool BuildingProxy::isBuildingMaxLevel(int buildingType, int index) const {
    return !getBuildingConfigInfo(buildingType, getBuildingLevel(buildingType, index) + 1);
}

std::pair<int64_t, int> BuildingProxy::getBuildingMaxLvByType(int buildingType) const {
    std::pair<int64_t, int> best{0, 0};
    if (const auto* records = getOneTypeBuildingInfo(buildingType)) {
        for (const auto& [index, record] : *records) {
            const int64_t level = record["level"].asInt();
            // A strict comparison, so the lowest index wins a tie: levels 3, 7 and 7 at indexes 1,
            // 2 and 3 give {7, 2}. With no building above level 0 the result stays {0, 0}.
            if (level > best.first) best = {level, index};
        }
    }
    return best;
}

int64_t BuildingProxy::getBuildingUpgradingNum() const {
    int64_t count = 0;
    for (const auto& [type, records] : _buildingInfoMap) {
        // Empty plots are filed under type 0 and are not counted.
        if (type <= 0) continue;
        for (const auto& [index, record] : records)
            if (record["levelTime"].asInt() > 0) ++count;
    }
    return count;
}

std::vector<Value> BuildingProxy::getHideUpdateBuildList() const {
    std::vector<Value> list;
    for (const auto& [type, records] : _hideUpdateBuildList)
        for (const auto& [index, record] : records) list.push_back(record);
    return list;
}

// A null record removes the entry; any other replaces it.
void BuildingProxy::setHideUpdateBuildInfo(int buildingType, int index, const Value& record) {
    if (record.isNull()) {
        auto type = _hideUpdateBuildList.find(buildingType);
        if (type != _hideUpdateBuildList.end()) type->second.erase(index);
        return;
    }
    _hideUpdateBuildList[buildingType][index] = record;
}

void BuildingProxy::registerCurBuilingInfoChangeEvent(const engine::Callback& callback) {
    // The reset leaves room for one listener at a time. It is bound to the position current at
    // this moment, so setBuildingPos has to come first, and moving on to another building needs a
    // new registration.
    _eventCenter.reset();
    _eventCenter.addEventListener(Value(_curBuildingType), Value(_curBuildingIndex), callback);
}

void BuildingProxy::clearEvent() { _eventCenter.reset(); }

// Starts at level 0, which updateBuildingInfo copies to lastLevel. A later update to level 1 is
// thereby recognised as a newly built building.
Value BuildingProxy::createNewBuildingInfo(int buildingType, int index) const {
    return Value::map({{"buildingType", buildingType},
                       {"index", index},
                       {"level", 0},
                       {"levelTime", 0},
                       {"productionInfos", Value::list()},
                       {"technologyInfos", Value::list()}});
}

Value BuildingProxy::changeBuildingType(int oldType, int index, int newType) {
    Value record = getBuildingInfo(oldType, index);
    if (record.isNull()) return record;
    // The entry and its upgrade mark are removed under the old type before the record is filed
    // under the new one. Otherwise the same index would exist twice, and field lookups could
    // return the wrong one.
    _buildingInfoMap[oldType].erase(index);
    _upgrading.erase({oldType, index});
    record.set("buildingType", newType);
    storeRecord(record);
    return record;
}

// Keeps _upgrading in step with the records: a position is in it exactly while its levelTime is
// above 0. Writing to _buildingInfoMap directly would break that.
void BuildingProxy::storeRecord(const Value& record) {
    const std::pair<int, int> key{record["buildingType"].asInt32(), record["index"].asInt32()};
    _buildingInfoMap[key.first][key.second] = record;
    if (record["levelTime"].asInt() > 0) {
        _upgrading.insert(key);
    } else {
        _upgrading.erase(key);
    }
}

// Compares the record with the stored one, files it and sends the notices. With silent set, the
// listener of the current building is not called and a science record also loads its technologies;
// the other notices are sent as usual. previousBarrackMax is the highest barrack level before the
// change.
void BuildingProxy::updateBuildingInfo(Value record, bool silent,
                                       std::optional<int64_t> previousBarrackMax) {
    if (record.isNull()) return;
    const int type = record["buildingType"].asInt32();
    const int index = record["index"].asInt32();
    const int64_t level = record["level"].asInt();

    bool levelChanged = false;
    const Value stored = getBuildingInfo(type, index);
    // A building seen for the first time has no earlier level, so it raises no message and no
    // level-up event.
    if (!stored.isNull()) {
        const int64_t lastLevel = stored["lastLevel"].asInt();
        // From 0 to 1 means newly built, with its own message. The event goes out here and
        // levelChanged stays false, so it isn't sent a second time at the end.
        if (lastLevel == 0 && level == 1) {
            const ConfigRow row = getBuildingConfigInfo(type, 1);
            showSysMessage(framework::formatPrintf(text(814), {Value(row.getText("name"))})
                               .value_or(text(814)));
            sendNotification(AppEvent::BUILDING_LEVEL_UP, record);
        } else if (lastLevel != level) {
            if (const ConfigRow row = getBuildingConfigInfo(type, level)) {
                showSysMessage(
                    framework::formatPrintf(text(815), {Value(row.getText("name")), Value(level)})
                        .value_or(text(815)));
            }
            levelChanged = true;
        }
    }

    record.set("upTime", getBuildingUpLevelTime(type, level));
    // This is the level the next update compares with, so it is written only after the comparison
    // above.
    record.set("lastLevel", level);

    if (levelChanged) {
        if (type == T::COMMAND) {
            queueUnlockNotice(COMMAND_UNLOCK, level);
        } else if (type == T::BARRACK && previousBarrackMax && *previousBarrackMax < level) {
            queueUnlockNotice(BARRACK_UNLOCK, level);
        }
    }

    // Filed before the notices that follow, so a listener that reads the building back gets the
    // new record.
    storeRecord(record);
    if (!silent && type == _curBuildingType && index == _curBuildingIndex)
        _eventCenter.sendNotification(Value(type), Value(index), record);
    if (type == T::COMMAND) _curCommandLv = level;
    if (silent && type == T::SCIENCE) {
        if (auto* technology = proxy<TechnologyAccess>()) {
            const Value infos = record["technologyInfos"];
            technology->initTechnology(infos.isList() ? infos : Value::list());
        }
    }
    updateBuildingDetailInfo(record);
    // While the main scene is not showing, changes are collected for getHideUpdateBuildList. One
    // entry is kept per building, so several changes leave only the last.
    if (!isModuleShow(std::string(ModuleName::MainSceneModule)))
        _hideUpdateBuildList[type][index] = record;
    sendNotification(AppEvent::PROXY_BUILDING_UPDATE, record);

    if (levelChanged) {
        if (auto* soldiers = proxy<SoldierAccess>()) {
            // The soldier limits are worked out again only if this level has open positions for
            // the type.
            if (soldiers->getOpenPos(type, static_cast<int>(level)) > 0) {
                soldiers->soldierMaxFightChange();
                soldiers->setMaxFighAndWeight();
            }
        }
        sendNotification(AppEvent::BUILDING_LEVEL_UP, record);
    }
}

void BuildingProxy::queueUnlockNotice(int kind, int64_t level) {
    ConfigDataManager* config = configData();
    // Most levels may have no row of this kind, and then nothing is queued.
    if (!config || config
                       ->getInfosFilterByTwoKey("NewFunctionOpenConfig", "need", Value(level),
                                                "type", Value(kind))
                       .empty())
        return;
    // Goes through the effect queue with openUnlockModule as its callback, instead of opening the
    // module in the middle of a record update.
    getGame()->effectQueueManager().addEffect(
        EffectQueueType::UNLOCK, engine::Callback::of<&BuildingProxy::openUnlockModule>(this),
        Value::map({{"openType", kind}, {"openLevel", level}}));
}

void BuildingProxy::openUnlockModule(const Value& unlock) {
    sendAppEvent(AppEvent::MODULE_EVENT, AppEvent::MODULE_OPEN_EVENT,
                 Value::map({{"moduleName", ModuleName::UnlockModule}, {"extraMsg", unlock}}));
}

void BuildingProxy::updateRoleInfo(const std::vector<int>& changedIds) {
    for (int id : changedIds) {
        // Covers all ids from POWER_tael to POWER_food, so it depends on those constants being
        // consecutive. One trigger is enough however many of them changed, hence the return.
        if (id >= P::POWER_tael && id <= P::POWER_food) {
            triggerAutoBuild();
            return;
        }
    }
}

// Splits a jump target into a module name and an optional building, then picks the highest
// building that fits. "XModule9_2" names type 9, index 2; "XModule9" means any building of type 9;
// "XModule" alone looks up the types in BuildOpenConfig. A name without "Module" is taken whole.
std::optional<BuildingAccess::ModuleTarget> BuildingProxy::getBuildConfigByModuleName(
    const std::string& moduleName) const {
    ModuleTarget target;
    constexpr std::string_view word = "Module";
    const std::size_t at = moduleName.find(word);
    std::string rest;
    if (at == std::string::npos) {
        target.moduleName = moduleName;
    } else {
        target.moduleName = moduleName.substr(0, at + word.size());
        rest = moduleName.substr(at + word.size());
    }

    std::vector<Position> candidates;
    if (!rest.empty()) {
        const std::size_t underscore = rest.find('_');
        // Without an underscore find gives npos, and substr then takes the whole rest. atoi turns
        // text that is no number into 0.
        const int type = std::atoi(rest.substr(0, underscore).c_str());
        if (underscore != std::string::npos) {
            candidates.emplace_back(type, std::atoi(rest.substr(underscore + 1).c_str()));
        } else {
            const auto* records = getOneTypeBuildingInfo(type);
            if (!records) return std::nullopt;
            for (const auto& [index, record] : *records) candidates.emplace_back(type, index);
        }
    } else if (ConfigDataManager* config = configData()) {
        for (const ConfigRow& row : config->getConfigDataBySortId("BuildOpenConfig")) {
            if (row.getText("moduleName") == target.moduleName)
                candidates.emplace_back(static_cast<int>(row.getInt("type")),
                                        static_cast<int>(row.getInt("ID")));
        }
    }

    // Starts at -1 so that a building of level 0 can still be chosen. On equal levels the earlier
    // candidate stays: 3, 5 and 5 give the second.
    int64_t bestLevel = -1;
    for (const auto& [type, index] : candidates) {
        const Value record = getBuildingInfo(type, index);
        if (record.isNull()) continue;
        if (record["level"].asInt() > bestLevel) {
            bestLevel = record["level"].asInt();
            target.building = BuildingAccess::Position{type, index};
        }
    }
    // A jump that names a building the player has none of leads nowhere.
    if (!rest.empty() && !target.building) return std::nullopt;
    // For a bare module name the building may be empty, and the caller still gets the module to
    // open.
    return target;
}

// The argument is ignored; it lets the method serve as a timer callback as well as a direct call.
void BuildingProxy::onTriggerNet280015Req(const Value&) {
    syncNetReq(CITY_MODULE, 280015, Value::map());
}

void BuildingProxy::onTriggerNet280015Resp(const Value& data) {
    if (framework::replySucceeded(data)) {
        // Each successful reply sets up the next request after SYNC_POLL_SECONDS, which keeps the
        // polling going. A failed reply sets up none.
        pushRemainTime(SYNC_POLL_KEY, SYNC_POLL_SECONDS, 280015, Value(),
                       engine::Callback::of<&BuildingProxy::onTriggerNet280015Req>(this));
        if (auto* roleProxy = getProxy(std::string(GameProxys::Role)))
            roleProxy->syncNetRecv(20002, data);
    }
    if (!getGame()) return;
    GameConfig& config = getGame()->services().gameConfig();
    // Recorded for a failed reply too, because any answer shows that the connection is alive.
    config.lastHeartbeatTime = getGame()->services().clock().wallSeconds();
    // A reply without the field would otherwise set the client's clock to 0.
    if (data.has("serverTime")) {
        config.serverTime = data["serverTime"].asReal();
        framework::logger::info("~~~~~~~~~服务器时间~~~~~:%d~~~~~~~~", data["serverTime"].asInt());
    }
}

}  // namespace game
