// Construction, upgrade and the paid auto-upgrade of BuildingProxy.
#include <algorithm>

#include "framework/module/GameInterface.h"
#include "framework/utils/TimeUtils.h"
#include "game/const/BuildingTypeConfig.h"
#include "game/const/ErrorCodeDefine.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/const/TextWords.h"
#include "game/events/AppEvent.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/access/LegionHelpAccess.h"
#include "game/proxy/BuildingProxy.h"

namespace game {

using engine::Value;
namespace P = PlayerPowerDefine;
namespace T = BuildingTypeConfig;
namespace E = ErrorCodeDefine;

namespace {

std::string text(int id) { return std::string(TextWords::getTextWord(id).value_or("")); }

Value shortInfo(int buildingType, int index) {
    return Value::map({{"buildingType", buildingType}, {"index", index}});
}

}  // namespace

// The underscore keeps positions apart: type 1 at index 12 gives "LvUp1_12" and type 11 at index 2
// gives "LvUp11_2", which would otherwise be the same key.
std::string BuildingProxy::getLvUpRemainKey(int buildingType, int index) {
    return "LvUp" + std::to_string(buildingType) + "_" + std::to_string(index);
}

// `level` is the level the building has now, not the one it is rising to. The configured time is
// adjusted by the player's build speed and cut to whole seconds; a level without a row gives 0.
int64_t BuildingProxy::getBuildingUpLevelTime(int buildingType, int64_t level) const {
    const ConfigRow row = getBuildingConfigInfo(buildingType, level);
    if (!row) return 0;
    return static_cast<int64_t>(framework::TimeUtils::getTimeBySpeedRate(
        static_cast<double>(row.getInt("time")),
        static_cast<double>(roleValue(P::NOR_POWER_buildspeedrate))));
}

// Returns 0 when the upgrade may be asked for, otherwise the code of the first check that fails.
// The full queue is tested first, so it hides other reasons; onTriggerNet280001Req relies on that
// code to offer a slot instead of an error.
int BuildingProxy::isBuildingCanUpgrade(int buildingType, int index, int payment) const {
    if (roleValue(P::POWER_buildsize) <= getBuildingUpgradingNum()) return E::M100001_6;
    const Value record = getBuildingInfo(buildingType, index);
    // A construction on a plot: the plot's record is still of type 0, the server decides.
    if (record.isNull()) return 0;
    if (record["levelTime"].asInt() > 0) return E::M100001_2;
    const int64_t level = record["level"].asInt();
    // The next level's row only has to exist, as proof that the building is not at its top. The
    // costs and the command level come from the present level's row.
    if (!getBuildingConfigInfo(buildingType, level + 1)) return E::M100001_3;
    const ConfigRow row = getBuildingConfigInfo(buildingType, level);
    if (getBuildingLevel(T::COMMAND, 1) < row.getInt("commandlv")) return E::M100001_5;
    if (payment == PAY_RESOURCES) {
        // Each need is a pair of power id and amount, compared with the player's value for that
        // id.
        for (const Value& need : row.getJson("need").items()) {
            if (need[1].asInt() > roleValue(need[0].asInt32())) return E::M100001_4;
        }
    } else if (roleValue(P::POWER_gold) < row.getInt("gold")) {
        return E::M100001_8;
    }
    return 0;
}

void BuildingProxy::onTriggerNet280001Req(const Value& record) {
    const int type = record["buildingType"].asInt32();
    const int index = record["index"].asInt32();
    const int payment = record["type"].asInt32();
    const int check = isBuildingCanUpgrade(type, index, payment);
    if (check == 0) {
        // The empty list marks a request the player made by hand; it still takes a place in the
        // queue of unanswered requests.
        sendUpgradeRequest(Value::list({shortInfo(type, index)}), payment, {});
    } else if (check == E::M100001_6) {
        buyVipBuilding();
    } else {
        errorCodeHandler(280001, check);
    }
}

void BuildingProxy::onTriggerNet280003Req(const Value& record) {
    syncNetReq(CITY_MODULE, 280003, record);
}

void BuildingProxy::onTriggerNet280004Req(const Value& record) {
    syncNetReq(CITY_MODULE, 280004, record);
}

void BuildingProxy::onTriggerNet280012Req(const Value& record) {
    syncNetReq(CITY_MODULE, 280012, record.isNull() ? Value::map() : record);
}

void BuildingProxy::onTriggerNet280013Req(const Value& record) {
    syncNetReq(CITY_MODULE, 280013, record);
}

void BuildingProxy::buyVipBuilding() {
    sendNotification(AppEvent::PROXY_BUILDING_BUY_FIELD, Value::map());
}

// Only the countdown is started here; the caller stores levelTime in the record itself.
void BuildingProxy::startUpgradeCountdown(const Value& record, int64_t seconds) {
    updateLvUpRemainTime(record["buildingType"].asInt32(), record["index"].asInt32(), seconds);
}

// Each position has one countdown under its own key. Handlers pass 0 when an upgrade has finished
// or been called off, and the server's figure when it has to go on.
void BuildingProxy::updateLvUpRemainTime(int buildingType, int index, int64_t seconds) {
    pushRemainTime(getLvUpRemainKey(buildingType, index), seconds, 280002,
                   Value::map({{"index", index}, {"buildingType", buildingType}}),
                   engine::Callback::of<&BuildingProxy::lvUpRemainTimeComplete>(this));
}

int64_t BuildingProxy::getBuildingUpReTime(int buildingType, int index) const {
    return getRemainTime(getLvUpRemainKey(buildingType, index));
}

int64_t BuildingProxy::getCurBuildingUpReTime() const {
    return getBuildingUpReTime(_curBuildingType, _curBuildingIndex);
}

void BuildingProxy::updateAutoBuildRemainTime(int64_t seconds) {
    pushRemainTime(getAutoBuildRemainKey(), seconds, 280014, Value::map(),
                   engine::Callback::of<&BuildingProxy::autoBuldRemainTimeComplete>(this));
}

// The countdown is asked only while the auto-upgrade is on; otherwise the time from the last
// applied reply stands still and is returned as it is.
int64_t BuildingProxy::getAutoBuildReTime() const {
    if (_autoBuildState != AUTO_BUILD_ON) return _autoBuildRemainTime;
    return getRemainTime(getAutoBuildRemainKey());
}

// A countdown that runs out raises no level by itself. It asks the server, and the level changes
// in onTriggerNet280002Resp.
void BuildingProxy::lvUpRemainTimeComplete(const Value& entries) {
    syncNetReq(CITY_MODULE, 280002, Value::map({{"buildingShortInfos", entries}}));
}

void BuildingProxy::autoBuldRemainTimeComplete(const Value&) {
    syncNetReq(CITY_MODULE, 280014, Value::map());
}

// `automatic` holds the positions the auto-upgrade chose. An entry is queued for manual requests
// too, because each 280001 reply removes the front one; a send that skipped the queue would make
// replies drop the wrong batch.
void BuildingProxy::sendUpgradeRequest(const Value& batch, int payment,
                                       std::vector<Position> automatic) {
    _upgradeRequests.push_back(std::move(automatic));
    syncNetReq(CITY_MODULE, 280001, Value::map({{"buildingShortInfos", batch}, {"type", payment}}));
}

// Buildings the auto-upgrade has asked for without an answer yet. Open requests of 2, 0 (a manual
// one) and 1 positions give 3.
int64_t BuildingProxy::autoBatchPendingNum() const {
    int64_t pending = 0;
    for (const std::vector<Position>& batch : _upgradeRequests)
        pending += static_cast<int64_t>(batch.size());
    return pending;
}

bool BuildingProxy::isInAutoBatch(const Position& position) const {
    for (const std::vector<Position>& batch : _upgradeRequests)
        if (std::find(batch.begin(), batch.end(), position) != batch.end()) return true;
    return false;
}

void BuildingProxy::onTriggerNet280001Resp(const Value& data) {
    // Done before the entries are read, so a refused request also gives up its place, and its
    // positions stop counting as pending.
    if (!_upgradeRequests.empty()) _upgradeRequests.pop_front();
    const Value infos = data["buildingShortInfos"];
    for (const Value& entry : infos.items()) {
        const int type = entry["buildingType"].asInt32();
        const int index = entry["index"].asInt32();
        // Entries succeed or fail one by one: a refused building shows its error and the rest of
        // the batch goes on.
        if (entry["rs"].asInt() != 0) {
            errorCodeHandler(280001, entry["rs"].asInt());
            continue;
        }
        Value record = getBuildingInfo(type, index);
        // No record under this type means a new construction: the plot of type 0 at this index is
        // turned into the building. If there is no such plot either, the entry is skipped.
        if (record.isNull()) {
            record = changeBuildingType(0, index, type);
            if (record.isNull()) continue;
            record.set("upTime", getBuildingUpLevelTime(type, record["level"].asInt()));
        }
        // The reply carries no time that is used here, so the duration is worked out from the
        // config and the level before the upgrade.
        const int64_t seconds = getBuildingUpLevelTime(type, record["level"].asInt());
        record.set("levelTime", seconds);
        startUpgradeCountdown(record, seconds);
        updateBuildingInfo(record, false);
    }
    // One notification covers the whole batch, and an empty reply sends none.
    if (!infos.empty()) sendNotification(AppEvent::PROXY_BUILDING_MULT_UPDATE, Value::map());
}

// The highest barrack level before a change, or nothing for other types. It has to be read before
// the new level is set, because updateBuildingInfo is handed it as the old value.
std::optional<int64_t> BuildingProxy::barrackMaxBefore(int buildingType) const {
    if (buildingType != T::BARRACK) return std::nullopt;
    return getBuildingMaxLvByType(T::BARRACK).first;
}

void BuildingProxy::forgetHelpRequest(int index, int buildingType) {
    if (auto* help = proxy<LegionHelpAccess>()) help->deleteHelpInfos(index, buildingType);
}

// Handles the answer to a finished countdown. With rs 0, a building at level 4 goes to 5 and its
// levelTime to 0; with M100001_3 the building is not done yet and the countdown starts again from
// the server's time. Other codes change nothing.
void BuildingProxy::onTriggerNet280002Resp(const Value& data) {
    const Value infos = data["buildingShortInfos"];
    for (const Value& entry : infos.items()) {
        const int type = entry["buildingType"].asInt32();
        const int index = entry["index"].asInt32();
        const int64_t rs = entry["rs"].asInt();
        Value record = getBuildingInfo(type, index);
        if (rs == 0 && !record.isNull()) {
            updateLvUpRemainTime(type, index, 0);
            forgetHelpRequest(index, type);
            const std::optional<int64_t> barrackMax = barrackMaxBefore(type);
            record.set("level", record["level"].asInt() + 1);
            record.set("levelTime", 0);
            updateBuildingInfo(record, false, barrackMax);
            // Follows the update, so what the new level opens is worked out with that level
            // already stored.
            buildingUpgrade(record);
        } else if (rs == E::M100001_3) {
            updateLvUpRemainTime(type, index, entry["levelTime"].asInt());
        }
    }
    if (!infos.empty()) {
        // Called once after the loop, when the finished buildings have all given back their
        // builders, so one batch can fill the free places together.
        triggerAutoBuild();
        sendNotification(AppEvent::PROXY_BUILDING_MULT_UPDATE, Value::map());
    }
}

// Ends a running upgrade without its result: the countdown and levelTime go to 0 and the level
// stays. The freed builder is then offered to the auto-upgrade.
void BuildingProxy::onTriggerNet280003Resp(const Value& data) {
    if (data["rs"].asInt() != 0) return;
    const int type = data["buildingType"].asInt32();
    const int index = data["index"].asInt32();
    Value record = getBuildingInfo(type, index);
    if (record.isNull()) return;
    forgetHelpRequest(index, type);
    updateLvUpRemainTime(type, index, 0);
    record.set("levelTime", 0);
    updateBuildingInfo(record, false);
    triggerAutoBuild();
    sendNotification(AppEvent::PROXY_BUILDING_MULT_UPDATE, Value::map());
}

// The server sends the time left after a change to a running upgrade. 0 means it is finished and
// the level rises by one; a reply of 90 only resets levelTime and the countdown to 90.
void BuildingProxy::onTriggerNet280004Resp(const Value& data) {
    if (data["rs"].asInt() != 0) return;
    const int type = data["buildingType"].asInt32();
    const int index = data["index"].asInt32();
    Value record = getBuildingInfo(type, index);
    if (record.isNull()) return;
    const int64_t levelTime = data["levelTime"].asInt();
    const bool finished = levelTime == 0;
    record.set("levelTime", levelTime);
    std::optional<int64_t> barrackMax;
    if (finished) {
        forgetHelpRequest(index, type);
        // Read before the level is raised two lines down, for the same reason as in the 280002
        // reply.
        barrackMax = barrackMaxBefore(type);
        record.set("level", record["level"].asInt() + 1);
    }
    updateLvUpRemainTime(type, index, levelTime);
    updateBuildingInfo(record, false, barrackMax);
    if (finished) {
        buildingUpgrade(record);
        triggerAutoBuild();
    }
    sendNotification(AppEvent::PROXY_BUILDING_MULT_UPDATE, Value::map());
}

void BuildingProxy::onTriggerNet280016Resp(const Value& data) {
    for (const Value& entry : data["buildingShortInfos"].items()) {
        if (entry["rs"].asInt() != 0) continue;
        const int type = entry["buildingType"].asInt32();
        const int index = entry["index"].asInt32();
        Value record = getBuildingInfo(type, index);
        if (record.isNull()) continue;
        const int64_t oldLevel = record["level"].asInt();
        // The server sends the level itself here, not a step, so it is stored as it stands: an
        // entry with level 7 makes the building 7 whatever it was.
        const int64_t level = entry["level"].asInt();
        const std::optional<int64_t> barrackMax = barrackMaxBefore(type);
        record.set("level", level);
        record.set("levelTime", entry["levelTime"].asInt());
        updateBuildingInfo(record, false, barrackMax);
        updateLvUpRemainTime(type, index, entry["levelTime"].asInt());
        // A level the server moved opens what a completion opens.
        if (level != oldLevel) buildingUpgrade(record);
    }
}

// What a new level opens elsewhere: the command building adds plots, and a barrack refreshes the
// REFORM buildings. Call it once the record's new level is stored.
void BuildingProxy::buildingUpgrade(const Value& record) {
    const int type = record["buildingType"].asInt32();
    if (type == T::COMMAND) {
        ConfigDataManager* config = configData();
        if (!config) return;
        for (const ConfigRow& row : config->getConfigDataBySortId("BuildBlankConfig")) {
            if (row.getInt("openlv") != record["level"].asInt()) continue;
            const int index = static_cast<int>(row.getInt("ID"));
            // A plot that already has a record is kept; creating it anew would overwrite what is
            // there.
            if (!getFieldBuildingInfo(index).isNull()) continue;
            updateBuildingInfo(createNewBuildingInfo(0, index), false);
        }
    } else if (type == T::BARRACK) {
        if (const auto* grounds = getOneTypeBuildingInfo(T::REFORM)) {
            // The loop walks a copy because updateBuildingInfo works on the stored records during
            // it.
            const std::map<int, Value> copy = *grounds;
            for (const auto& [index, ground] : copy) updateBuildingInfo(ground, false);
        }
    }
}

// Fills free builders with the cheapest steps up, as long as the auto-upgrade countdown still
// runs. It is called whenever a builder may have become free and returns quietly if there is
// nothing to do.
void BuildingProxy::triggerAutoBuild() {
    if (getRemainTime(getAutoBuildRemainKey()) <= 0) return;
    // Pending buildings are taken off because they are not counted as upgrading until the reply
    // comes. With 5 places, 2 upgrades running and 1 position pending, 2 builders are free.
    const int64_t freeBuilders = roleValue(P::POWER_buildsize) - getBuildingUpgradingNum() - autoBatchPendingNum();
    if (freeBuilders <= 0) return;

    std::vector<Value> candidates;
    for (const auto& [type, records] : _buildingInfoMap) {
        if (type <= 0) continue;
        for (const auto& [index, record] : records) {
            // A building in an unanswered batch still looks idle in its record, so without this
            // test it would be asked for twice. Level 0 is left to the player.
            if (record["level"].asInt() <= 0 || isInAutoBatch({type, index})) continue;
            if (isBuildingCanUpgrade(type, index, PAY_RESOURCES) == 0) candidates.push_back(record);
        }
    }
    // A batch without buildings is refused by the server, toast and all.
    if (candidates.empty()) return;
    // The lowest level goes first, then the smaller upTime; records equal in both keep the order
    // of the map.
    std::stable_sort(candidates.begin(), candidates.end(), [](const Value& a, const Value& b) {
        if (a["level"].asInt() != b["level"].asInt())
            return a["level"].asInt() < b["level"].asInt();
        return a["upTime"].asInt() < b["upTime"].asInt();
    });
    // Cut only after sorting, so the buildings left out are the ones furthest back in the order.
    if (static_cast<int64_t>(candidates.size()) > freeBuilders) candidates.resize(freeBuilders);

    Value batch = Value::list();
    // `named` repeats the positions of `batch`; it is kept with the request for the pending count
    // and the duplicate test above.
    std::vector<Position> named;
    for (const Value& record : candidates) {
        const int type = record["buildingType"].asInt32();
        const int index = record["index"].asInt32();
        batch.push(shortInfo(type, index));
        named.emplace_back(type, index);
    }
    sendUpgradeRequest(batch, PAY_RESOURCES, std::move(named));
}

// `removeWhenOff` decides whether a state other than "on" also stops the countdown.
void BuildingProxy::applyAutoUpgradeTime(const Value& data, bool removeWhenOff) {
    const int state = data["type"].asInt32();
    const int64_t remain = data["autoRemainTime"].asInt();
    if (state == AUTO_BUILD_ON) {
        updateAutoBuildRemainTime(remain);
    } else if (removeWhenOff) {
        updateAutoBuildRemainTime(0);
    }
    _autoBuildRemainTime = remain;
    _autoBuildState = state;
    // Last on purpose: triggerAutoBuild reads the countdown set above and gives up at once if no
    // time is left on it.
    if (state == AUTO_BUILD_ON) triggerAutoBuild();
}

void BuildingProxy::onTriggerNet280012Resp(const Value& data) {
    if (data["rs"].asInt() != 0) return;
    applyAutoUpgradeTime(data, true);
    showSysMessage(text(555));
    sendNotification(AppEvent::BUILDING_AUTO_UPGRATE, Value(1));
}

void BuildingProxy::onTriggerNet280013Resp(const Value& data) {
    if (data["rs"].asInt() != 0) return;
    applyAutoUpgradeTime(data, true);
    showSysMessage(text(543));
    sendNotification(AppEvent::BUILDING_AUTO_UPGRATE, Value(2));
}

// rs 0 confirms that the auto-upgrade time is over and clears the countdown; another code starts
// it again with the time the server still counts.
void BuildingProxy::onTriggerNet280014Resp(const Value& data) {
    updateAutoBuildRemainTime(data["rs"].asInt() == 0 ? 0 : data["autoRemainTime"].asInt());
}

}  // namespace game
