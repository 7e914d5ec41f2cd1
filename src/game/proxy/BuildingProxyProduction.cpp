// Production of BuildingProxy: the queues of the academy, the barracks, the
// drill ground and the workshop, their durations, countdowns and replies.
#include <algorithm>

#include "framework/log/Logger.h"
#include "framework/module/ReplyCode.h"
#include "framework/utils/Printf.h"
#include "framework/utils/TimeUtils.h"
#include "game/const/BuildingDefine.h"
#include "game/const/BuildingTypeConfig.h"
#include "game/const/ErrorCodeDefine.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/const/TextWords.h"
#include "game/const/VipDefine.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/access/TechnologyAccess.h"
#include "game/proxy/BuildingProxy.h"
#include "game/proxy/VipProxy.h"

namespace game {

using engine::Value;
namespace P = PlayerPowerDefine;
namespace T = BuildingTypeConfig;
namespace E = ErrorCodeDefine;

namespace {

// The sciences that the resource research bonus speeds up.
constexpr int RESOURCE_SCIENCES[] = {1, 4, 7, 10, 14};
// 280007's answer for an order the server has not finished yet.
constexpr int64_t NOT_YET_FINISHED = -2;

bool isResourceScience(int64_t scienceType) {
    return std::find(std::begin(RESOURCE_SCIENCES), std::end(RESOURCE_SCIENCES), scienceType) !=
           std::end(RESOURCE_SCIENCES);
}

// A missing word becomes an empty text, and a word that cannot be formatted with the number is
// returned as it stands, so callers get a string in both cases.
std::string formatText(int id, int64_t number) {
    const std::string word(TextWords::getTextWord(id).value_or(""));
    return framework::formatPrintf(word, {Value(number)}).value_or(word);
}

// The cast drops any fraction of a second that the rate calculation leaves, so durations reach the
// countdowns as whole seconds.
int64_t spedUpSeconds(int64_t seconds, int64_t ratePercent) {
    return static_cast<int64_t>(framework::TimeUtils::getTimeBySpeedRate(
        static_cast<double>(seconds), static_cast<double>(ratePercent)));
}

// The num of 0 is a fixed start value: the entry says that the product can be made, not how many
// exist.
Value detailEntry(int64_t typeId) { return Value::map({{"typeid", typeId}, {"num", 0}}); }

}  // namespace

std::optional<std::string> BuildingProxy::getBuildingProConfigName(int buildingType) const {
    ConfigDataManager* config = configData();
    if (!config) return std::nullopt;
    const std::string sheet =
        config->getInfoFindByOneKey("BuildSheetConfig", "type", Value(buildingType))
            .getText("prosheet");
    // Without this test a type with no sheet name would give the bare table name "Config", and
    // callers could not tell it from a real one.
    if (sheet.empty()) return std::nullopt;
    return sheet + "Config";
}

std::optional<std::string> BuildingProxy::getCurBuildingProConfigName() const {
    return getBuildingProConfigName(_curBuildingType);
}

int BuildingProxy::getBuildingPower(int buildingType) const {
    ConfigDataManager* config = configData();
    if (!config) return 0;
    const Value power = config->getInfoFindByOneKey("BuildSheetConfig", "type", Value(buildingType))
                            .getJson("power");
    // The power column holds a JSON list, of which the first attribute counts. An empty list gives
    // 0, which productRate takes as "no attribute to read".
    return power.empty() ? 0 : power[0].asInt32();
}

// The capacity is the player's, not a building's: the fixed minimum plus the VIP extra. With no
// VipProxy it falls back to the minimum.
int64_t BuildingProxy::getBuildingProductionQueue() const {
    const auto* vip = proxy<VipProxy>();
    const int64_t extra = vip ? vip->getVipNum(VipDefine::VIP_WAITQUEUE).asInt() : 0;
    return extra + BuildingDefine::MIN_WAITQUEUE;
}

int64_t BuildingProxy::getBuildingProductionNum(int buildingType, int index) const {
    return static_cast<int64_t>(getBuildingInfo(buildingType, index)["productionInfos"].size());
}

// The running order counts towards the limit too. With a capacity of 3, two orders leave room for
// one more, and the third makes the next request fail.
int BuildingProxy::isBuildingCanProduction(int buildingType, int index) const {
    return getBuildingProductionNum(buildingType, index) >= getBuildingProductionQueue()
               ? E::M100006_4
               : 0;
}

// Research is timed from the science's present level and ignores count. The other producers take
// the speedRate stored in the record, so they use the rate of its last update, while
// getResearchTime works its rate out anew. Types that are none of the four keep a base of 0.
int64_t BuildingProxy::getBuildingProductionTime(int buildingType, int index, int64_t productId,
                                                 int64_t count) const {
    ConfigDataManager* config = configData();
    if (!config) return 0;
    if (buildingType == T::SCIENCE) {
        const auto* technology = proxy<TechnologyAccess>();
        const int64_t level =
            technology ? technology->getTechnologyLevel(static_cast<int>(productId)) : 0;
        return getResearchTime(index, productId, level);
    }
    const Value record = getBuildingInfo(buildingType, index);
    int64_t rate = record["speedRate"].asInt();
    int64_t base = 0;
    if (buildingType == T::BARRACK || buildingType == T::REFORM || buildingType == T::MAKE) {
        const std::optional<std::string> table = getBuildingProConfigName(buildingType);
        if (table) base = config->getConfigById(*table, Value(productId)).getInt("timeneed");
        // The workshop's times are never shortened.
        if (buildingType == T::MAKE) rate = 0;
    }
    // One unit is shortened and cut to whole seconds before it is multiplied. A unit that comes to
    // 33 seconds therefore makes 330 for ten, whatever fraction was dropped from each.
    return spedUpSeconds(base, rate) * count;
}

int64_t BuildingProxy::getResearchTime(int index, int64_t scienceType, int64_t level) const {
    ConfigDataManager* config = configData();
    if (!config) return 0;
    // The rate is computed from the record's level here instead of being read from its speedRate,
    // so a changed attribute counts at once.
    int64_t rate = productRate(getBuildingInfo(T::SCIENCE, index));
    // The percentages are added before the time is shortened, not applied one after the other: a
    // general rate of 20 and a resource bonus of 10 shorten the base once, at 30.
    if (isResourceScience(scienceType)) rate += roleValue(P::NOR_POWER_technologyResSpeedAdd);
    const int64_t base = config
                             ->getInfoFindByTwoKey("ScienceLvConfig", "level", Value(level),
                                                   "scienceType", Value(scienceType))
                             .getInt("time");
    return spedUpSeconds(base, rate);
}

BuildingProxy::ProductCondition BuildingProxy::getProductConditionResult(
    int buildingType, int index, const ConfigRow& product) const {
    // Lvneed is a pair of building type and level. The drill ground looks up the highest building
    // of that type; for other producers the type is used just for the message, and the level is
    // compared with the producing building's own. With a needed level of 5, a barracks at 4 is
    // refused even if another barracks has reached 5.
    const Value needed = product.getJson("Lvneed");
    const int neededType = needed[0].asInt32();
    const int64_t neededLevel = needed[1].asInt();
    const int64_t commanderLv = product.getInt("commanderLv");
    const int64_t level = buildingType == T::REFORM ? getBuildingMaxLvByType(neededType).first
                                                    : getBuildingLevel(buildingType, index);
    ProductCondition result;
    result.allowed = neededLevel <= level && commanderLv <= roleValue(P::POWER_level);
    if (result.allowed) return result;
    // The text depends on whether the product has a commander level at all, not on which condition
    // failed, so a player who lacks just the building level still reads both requirements.
    if (commanderLv > 0) {
        result.message =
            formatText(80000 + neededType, neededLevel) + "," + formatText(805, commanderLv);
    } else {
        result.message = formatText(8000 + neededType, neededLevel);
    }
    return result;
}

std::vector<int64_t> BuildingProxy::getCanProductIdList(int buildingType) const {
    std::vector<int64_t> ids;
    ConfigDataManager* config = configData();
    const auto [level, index] = getBuildingMaxLvByType(buildingType);
    const std::optional<std::string> table = getBuildingProConfigName(buildingType);
    // Level 0 means that no building of the type is built. Leaving here keeps products that need
    // no level out of the list.
    if (!config || level == 0 || !table) return ids;
    for (const ConfigRow& row : config->getConfigDataBySortId(*table)) {
        if (getProductConditionResult(buildingType, index, row).allowed)
            ids.push_back(row.getInt("ID"));
    }
    return ids;
}

Value BuildingProxy::getCurBuildingDetailInfo(int64_t productId) const {
    const Value record = getCurBuildingInfo();
    if (record.isNull()) return detailEntry(productId);
    const Value details = record["buildingDetailInfos"];
    // The academy's details are a map keyed by the science's ID as text, the others' a list of
    // entries, so the two need different lookups.
    if (details.isMap()) return details[std::to_string(productId)];
    for (const Value& entry : details.items()) {
        if (entry["typeid"].asInt() == productId) return entry;
    }
    return Value();
}

// The record is a shared handle: although the method is const and takes it by value, the three
// fields set at the end land in the stored record.
void BuildingProxy::updateBuildingDetailInfo(Value record) const {
    const int type = record["buildingType"].asInt32();
    const int64_t level = record["level"].asInt();
    ConfigDataManager* config = configData();
    Value details = Value::list();
    if (type == T::SCIENCE) {
        const auto* technology = proxy<TechnologyAccess>();
        // The academy gets the technology module's own map, not a copy, so writing to it here
        // would change the sciences' levels. Without that module an empty map keeps the type that
        // getCurBuildingDetailInfo tests for.
        details = technology ? technology->getDetailInfos() : Value::map();
    } else if (config && (type == T::BARRACK || type == T::REFORM || type == T::MAKE)) {
        const int64_t playerLevel = roleValue(P::POWER_level);
        for (const ConfigRow& row :
             config->getConfigDataBySortId(*getBuildingProConfigName(type))) {
            // The workshop lists every row of its table, with no level test. Barracks go by their
            // own level and the drill ground by the highest building of the needed type, so its
            // list can change when a different building is upgraded.
            if (type != T::MAKE) {
                const Value needed = row.getJson("Lvneed");
                const int64_t reached =
                    type == T::BARRACK ? level : getBuildingMaxLvByType(needed[0].asInt32()).first;
                if (row.getInt("commanderLv") > playerLevel || needed[1].asInt() > reached)
                    continue;
            }
            details.push(detailEntry(row.getInt("ID")));
        }
    }
    record.set("buildingDetailInfos", details);
    record.set("productNum", getBuildingProductionQueue());
    record.set("speedRate", productRate(record));
}

// Adds the player's attribute for the type and, except for the workshop, the producteffect of the
// building's level. An attribute of 15 and an effect of 20 give 35 percent. It reads the level
// from the record passed in, which must already hold the new one after an upgrade.
int64_t BuildingProxy::productRate(const Value& record) const {
    const int type = record["buildingType"].asInt32();
    const int power = getBuildingPower(type);
    int64_t rate = power == 0 ? 0 : roleValue(power);
    if (type == T::SCIENCE || type == T::BARRACK || type == T::REFORM)
        rate += getBuildingConfigInfo(type, record["level"].asInt()).getInt("producteffect");
    return rate;
}

std::string BuildingProxy::getProductRemainKey(int index, int64_t order) {
    return "Pro" + std::to_string(index) + "_" + std::to_string(order);
}

// The key leaves out the building type, so the type travels in the attached map;
// productRemainTimeComplete needs all three values to ask the server about the order.
void BuildingProxy::updateProductRemainTime(int buildingType, int index, int64_t order,
                                            int64_t seconds) {
    pushRemainTime(getProductRemainKey(index, order), seconds, 280007,
                   Value::map({{"buildingType", buildingType}, {"index", index}, {"order", order}}),
                   engine::Callback::of<&BuildingProxy::productRemainTimeComplete>(this));
}

int64_t BuildingProxy::getBuildingProLineReTime(int index, int64_t order) const {
    return getRemainTime(getProductRemainKey(index, order));
}

int64_t BuildingProxy::getCurBuildingProLineReTime(int64_t order) const {
    return getBuildingProLineReTime(_curBuildingIndex, order);
}

// A full queue is reported through the error handler under the request's own number, and nothing
// is sent. The two requests below go out without a check here.
void BuildingProxy::onTriggerNet280006Req(const Value& record) {
    const int check =
        isBuildingCanProduction(record["buildingType"].asInt32(), record["index"].asInt32());
    if (check != 0) {
        errorCodeHandler(280006, check);
        return;
    }
    syncNetReq(CITY_MODULE, 280006, record);
}

void BuildingProxy::onTriggerNet280008Req(const Value& record) {
    syncNetReq(CITY_MODULE, 280008, record);
}

void BuildingProxy::onTriggerNet280009Req(const Value& record) {
    syncNetReq(CITY_MODULE, 280009, record);
}

// A countdown that runs out changes no order by itself. It asks the server, and the order stays in
// the record until onTriggerNet280007Resp handles the answer.
void BuildingProxy::productRemainTimeComplete(const Value& entries) {
    for (const Value& entry : entries.items()) {
        syncNetReq(CITY_MODULE, 280007,
                   Value::map({{"buildingType", entry["buildingType"]},
                               {"index", entry["index"]},
                               {"order", entry["order"]}}));
    }
}

Value BuildingProxy::removeBuildingProduction(Value record, int64_t order) {
    // This is a handle on the record's own list, so removeAt takes the order out of the stored
    // record.
    Value orders = record["productionInfos"];
    for (std::size_t i = 0; i < orders.size(); ++i) {
        if (orders[i]["order"].asInt() != order) continue;
        // The entry is held before removeAt, since the caller still needs its typeid and num to
        // complete a research.
        Value removed = orders[i];
        orders.removeAt(i);
        return removed;
    }
    framework::logger::error("!!!!!竟然没有建筑生产可以删除!!!!!");
    return Value();
}

Value BuildingProxy::startBuildingProduction(Value record, int64_t order) {
    // The copy in the loop is again a handle, so state and remainTime are written to the stored
    // order.
    for (Value entry : record["productionInfos"].items()) {
        if (entry["order"].asInt() != order) continue;
        entry.set("state", 1);
        entry.set("remainTime", getBuildingProductionTime(
                                    record["buildingType"].asInt32(), record["index"].asInt32(),
                                    entry["typeid"].asInt(), entry["num"].asInt()));
        return entry;
    }
    framework::logger::error("=========没有可以开始生产的队列=================");
    return Value();
}

// Only a research has an effect here: its order's num is the level it started from, so an order
// with num 3 reports level 4. Finished orders of the other producers change nothing in this
// method.
void BuildingProxy::buildingProductionComplete(const Value& record, const Value& order) {
    if (record["buildingType"].asInt() != T::SCIENCE) return;
    if (auto* technology = proxy<TechnologyAccess>())
        technology->updateTechnologyInfo(order["typeid"].asInt32(), order["num"].asInt() + 1);
}

// Shared end of the finished, cancelled and sped-up orders. A missing record stops it before
// anything is touched; a missing order is logged, but the next one is still started and the record
// updated.
void BuildingProxy::finishProduction(const Value& data, bool complete) {
    const int type = data["buildingType"].asInt32();
    const int index = data["index"].asInt32();
    const int64_t order = data["order"].asInt();
    Value record = getBuildingInfo(type, index);
    if (record.isNull()) return;
    updateProductRemainTime(type, index, order, 0);
    const Value removed = removeBuildingProduction(record, order);
    // Completion comes before the next order starts, because a research is timed from the
    // science's current level. If level 3 has just become 4, a waiting research of the same
    // science must be timed with the row for 4.
    if (complete && !removed.isNull()) buildingProductionComplete(record, removed);
    // A nextOrder of 0 or less means that nothing follows, and the building is left without a
    // newly started order.
    const int64_t next = data["nextOrder"].asInt();
    if (next > 0) {
        const Value started = startBuildingProduction(record, next);
        if (!started.isNull())
            updateProductRemainTime(type, index, next, started["remainTime"].asInt());
    }
    // The update comes last so that its listeners see the old order gone and the next one running.
    updateBuildingInfo(record, false);
}

void BuildingProxy::onTriggerNet280006Resp(const Value& data) {
    if (!framework::replySucceeded(data)) return;
    const int type = data["buildingType"].asInt32();
    const int index = data["index"].asInt32();
    Value record = getBuildingInfo(type, index);
    if (record.isNull()) return;
    // The order is cloned because the record keeps it and later writes state and remainTime into
    // it; the reply's data stays untouched.
    const Value order = data["productionInfo"].clone();
    Value orders = record["productionInfos"];
    // A record may have no order list yet. The new list must be set in the record before the push,
    // or the order would land in a list that nothing holds.
    if (!orders.isList()) {
        orders = Value::list();
        record.set("productionInfos", orders);
    }
    orders.push(order);
    // An order that has to wait gets no countdown now; finishProduction starts it when a reply
    // names it as nextOrder.
    if (order["state"].asInt() == 1) {
        // The client's own duration, not the reply's remainTime.
        updateProductRemainTime(
            type, index, order["order"].asInt(),
            getBuildingProductionTime(type, index, order["typeid"].asInt(), order["num"].asInt()));
    }
    updateBuildingInfo(record, false);
}

// Success completes the order. Any code other than the two handled here leaves the record and its
// countdown as they are.
void BuildingProxy::onTriggerNet280007Resp(const Value& data) {
    const int64_t rs = framework::replyCode(data);
    if (rs == 0) {
        finishProduction(data, true);
    } else if (rs == NOT_YET_FINISHED) {
        // Not yet finished on the server: run on with its time.
        updateProductRemainTime(data["buildingType"].asInt32(), data["index"].asInt32(),
                                data["order"].asInt(), data["remainTime"].asInt());
    }
}

void BuildingProxy::onTriggerNet280008Resp(const Value& data) {
    if (!framework::replySucceeded(data)) return;
    forgetHelpRequest(data["index"].asInt32(), data["buildingType"].asInt32());
    // Passing false skips the completion, so a cancelled research does not raise its science's
    // level, while the next order still starts.
    finishProduction(data, false);
}

void BuildingProxy::onTriggerNet280009Resp(const Value& data) {
    if (!framework::replySucceeded(data)) return;
    const int64_t remain = data["remainTime"].asInt();
    // With no time left the order is completed at once, without waiting for a countdown and its
    // 280007. Otherwise the countdown is set to the server's remaining time and the order stays in
    // the queue.
    if (remain == 0) {
        finishProduction(data, true);
    } else {
        updateProductRemainTime(data["buildingType"].asInt32(), data["index"].asInt32(),
                                data["order"].asInt(), remain);
    }
}

}  // namespace game
