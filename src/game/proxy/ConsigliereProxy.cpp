/*
 * Keeps the player's counsellor records and a catalogue copied from the CounsellorConfig table,
 * and passes server replies on as notifications. Role data runs through the same handlers as live
 * replies. The full list and the change push both rebuild the totals, quality lists and catalogue
 * marks before changed() tells anyone, so listeners find them in step. The quality lists hold the
 * same records as the held list, because a copied Value refers to the same data; a write through
 * one shows in the other.
 */
#include "game/proxy/ConsigliereProxy.h"

#include <algorithm>
#include <string>
#include <tuple>
#include <vector>

#include "framework/module/GameInterface.h"
#include "framework/module/ReplyCode.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/events/AppEvent.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/Services.h"
#include "game/manager/access/RoleAccess.h"
#include "game/manager/access/SoldierAccess.h"

namespace game {

using engine::Value;

namespace {

constexpr std::string_view TYPES = "CounsellorConfig";

// Qualities above 3 share the last list; below 1 none.
int qualityList(int64_t quality) {
    // The result is a list number counted from 1: quality 2 gives 2, quality 7 gives 4. Zero and
    // negative values pass through unchanged, so a caller must test or clamp before subtracting 1
    // for the array index.
    return static_cast<int>(std::min<int64_t>(quality, ConsigliereProxy::QUALITY_LISTS));
}

}  // namespace

ConsigliereProxy::ConsigliereProxy() : BasicProxy("ConsigliereProxy") {
    proxyName = std::string(NAME);
    GC_NET_HANDLER(260000);
    GC_NET_HANDLER(260001);
    GC_NET_HANDLER(260002);
    GC_NET_HANDLER(260003);
    GC_NET_HANDLER(260004);
    GC_NET_HANDLER(260005);
    GC_NET_HANDLER(260006);
}

void ConsigliereProxy::initSyncData(const Value& roleData) {
    BasicProxy::initSyncData(roleData);
    // Each part is wrapped as a reply with rs 0 so that the live handler does the work. A part the
    // role data lacks leaves the held one as it is.
    if (roleData.has("adviserinfo"))
        onTriggerNet260000Resp(Value::map({{"rs", 0}, {"adviserinfo", roleData["adviserinfo"]}}));
    if (roleData.has("costInfos"))
        onTriggerNet260004Resp(Value::map({{"rs", 0}, {"costInfos", roleData["costInfos"]}}));
}

ConfigRow ConsigliereProxy::typeRow(int64_t typeId) const {
    framework::GameInterface* game = getGame();
    return game ? game->services().configData().getConfigById(TYPES, Value(typeId)) : ConfigRow();
}

void ConsigliereProxy::onTriggerNet260000Resp(const Value& reply) {
    if (!framework::replySucceeded(reply)) return;
    // The new list also voids the types gathered so far for a resolve request; a failed reply has
    // returned above and keeps them.
    _removeId = Value::list();
    std::vector<Value> held;
    // Cloned because level, sort, num and fightnum are later written into the held records, which
    // must not alter the reply.
    for (const Value& record : reply["adviserinfo"].items()) held.push_back(record.clone());
    _allInfo = Value::listOf(std::move(held));
    setConsidliereImg(_allInfo);
    for (Value record : _allInfo.items()) {
        const ConfigRow row = typeRow(record["typeId"].asInt());
        if (row) record.set("level", row["level"]);
    }
    regroup();
    changed();
}

void ConsigliereProxy::onNewInfoResp(const Value& counsellors) {
    for (const Value& pushed : counsellors.items()) {
        const int64_t typeId = pushed["typeId"].asInt();
        if (pushed["num"].asInt() == 0) {
            removeHelp(typeId);
            continue;
        }
        // This refers to the record inside _allInfo, so the writes below change the list itself
        // and leave the record's other fields alone.
        Value held = getConsuById(typeId);
        if (held.isNull()) {
            _allInfo.push(pushed.clone());
        } else {
            held.set("num", pushed["num"]);
            held.set("fightnum", pushed["fightnum"]);
        }
    }
    regroup();
    setConsidliereImg(_allInfo);
    changed();
}

// Rebuilds everything from _allInfo instead of adjusting it, so it can run after any change. The
// sort keys must be written before the lists are sorted. Records with num 2 and 3 make _allNum 5,
// and one with quilty 5 lands in _starArr[3].
void ConsigliereProxy::regroup() {
    _allNum = 0;
    initStarTab();
    for (Value record : _allInfo.items()) {
        const ConfigRow row = typeRow(record["typeId"].asInt());
        if (row) record.set("sort", row["sort"]);
        _allNum += record["num"].asInt();
        const int list = qualityList(record["quilty"].asInt());
        if (list >= 1) _starArr[list - 1].push(record);
    }
    tableSort(_allInfo);
    for (Value& list : _starArr) tableSort(list);
}

void ConsigliereProxy::changed() {
    // The soldier side is told first, so its handler has run by the time listeners receive the
    // notification.
    if (auto* soldiers = proxy<SoldierAccess>()) soldiers->soldierMaxFightChange();
    sendNotification(AppEvent::PROXY_GET_CONINFO, _allInfo);
}

void ConsigliereProxy::onTriggerNet260001Resp(const Value& reply) {
    sendNotification(AppEvent::PROXY_ADVANCED, reply);
}

void ConsigliereProxy::onTriggerNet260002Resp(const Value& reply) {
    sendNotification(AppEvent::PROXY_UPGRADE, reply);
}

void ConsigliereProxy::onTriggerNet260003Resp(const Value& reply) {
    sendNotification(AppEvent::PROXY_RESOLVE, reply);
}

void ConsigliereProxy::onTriggerNet260004Resp(const Value& reply) {
    if (framework::replySucceeded(reply)) _recruitData = reply["costInfos"];
}

void ConsigliereProxy::onTriggerNet260005Resp(const Value& reply) {
    if (!framework::replySucceeded(reply)) return;
    _recruitData = reply["costInfos"];
    sendNotification(AppEvent::PROXY_CONSIGRECRUIT, reply);
}

void ConsigliereProxy::onTriggerNet260006Resp(const Value& reply) {
    sendNotification(AppEvent::PROXY_ONEKEY, reply);
}

// The first record of the type, or null when none is held. Writing to the result changes the held
// record.
Value ConsigliereProxy::getConsuById(int64_t typeId) const {
    for (Value record : _allInfo.items()) {
        if (record["typeId"].asInt() == typeId) return record;
    }
    return Value();
}

Value ConsigliereProxy::getQuiltyById(int64_t quality) const {
    if (quality <= 0) return _allInfo;
    return _starArr[qualityList(quality) - 1];
}

Value ConsigliereProxy::getDataById(int64_t typeId) const {
    const Value row = _consiglierInfo[std::to_string(typeId)];
    if (!row.isNull()) return row;
    // Reached when the catalogue has no such row, as before its first fill. The table's own row
    // then carries no isHave mark from here.
    const ConfigRow config = typeRow(typeId);
    return config ? config.toValue() : Value();
}

void ConsigliereProxy::setConsidliereImg(const Value& records) {
    if (_consiglierInfo.empty()) {
        if (framework::GameInterface* game = getGame()) {
            // The catalogue is filled once and then kept. Rows are cloned because isHave is
            // written into them and the configuration table must stay unmarked.
            for (ConfigRow row : game->services().configData().getConfigData(TYPES))
                _consiglierInfo.set(std::to_string(row.key().asInt()), row.toValue().clone());
        }
    }
    // All marks are cleared before the held types are marked, otherwise a type that was dropped
    // would still show as owned.
    for (auto [id, row] : _consiglierInfo.entries()) row.set("isHave", false);
    for (const Value& record : records.items()) {
        Value row = _consiglierInfo[std::to_string(record["typeId"].asInt())];
        if (!row.isNull()) row.set("isHave", true);
    }
    std::vector<Value> all;
    std::vector<Value> byQuality[QUALITY_LISTS];
    for (const auto& [id, row] : _consiglierInfo.entries()) {
        all.push_back(row);
        const int list = qualityList(row["quality"].asInt());
        if (list >= 1) byQuality[list - 1].push_back(row);
    }
    _allImgInfo = Value::listOf(std::move(all));
    tableSort(_allImgInfo);
    // These lists are stored unsorted; getConsigType sorts the one it is asked for.
    for (int list = 0; list < QUALITY_LISTS; ++list) _info[list] = Value::listOf(std::move(byQuality[list]));
}

Value ConsigliereProxy::getConsigType(int64_t quality) {
    // A negative quality is clamped to 1 so the index cannot fall below 0; quality 6 becomes list
    // 4, index 3.
    const Value& list = quality == 0 ? _allImgInfo : _info[qualityList(std::max<int64_t>(quality, 1)) - 1];
    return infoToThree(tableSort(list));
}

// A new row opens at indexes 0, 3, 6 and so on, so seven entries give rows of 3, 3 and 1. An empty
// list gives no rows.
Value ConsigliereProxy::infoToThree(const Value& list) {
    Value rows = Value::list();
    for (std::size_t i = 0; i < list.size(); ++i) {
        if (i % 3 == 0) rows.push(Value::list());
        rows.at(rows.size() - 1).push(list.at(i));
    }
    return rows;
}

ConfigRow ConsigliereProxy::getSkillData(int64_t skillId) const {
    framework::GameInterface* game = getGame();
    return game ? game->services().configData().getConfigById("CounsellorSkillConfig", Value(skillId))
                : ConfigRow();
}

ConfigRow ConsigliereProxy::getLvData(int64_t id) const {
    framework::GameInterface* game = getGame();
    return game ? game->services().configData().getConfigById("CounsellorLvConfig", Value(id))
                : ConfigRow();
}

bool ConsigliereProxy::coinIsEnough(int64_t amount) const {
    const auto* role = proxy<RoleAccess>();
    // An amount equal to the gold held is enough; without a role proxy nothing is affordable.
    return role && amount <= role->getRoleAttrValue(PlayerPowerDefine::POWER_gold);
}

// Without a role proxy the level counts as 0, which is below TEAM_LEVEL and gives no result.
// _maxConsuId is set or cleared on each path, so it matches the returned value.
std::optional<int64_t> ConsigliereProxy::getMaxConsu() {
    const auto* role = proxy<RoleAccess>();
    const int64_t level = role ? role->getRoleAttrValue(PlayerPowerDefine::POWER_level) : 0;
    if (level < TEAM_LEVEL || _allInfo.empty()) {
        _maxConsuId.reset();
        return std::nullopt;
    }
    // Tuples compare from left to right: (3, 10, 7) loses to (3, 12, 2) on level, and typeId
    // settles a full tie. The zero start survives when no counsellor is free, which yields id 0.
    std::tuple<int64_t, int64_t, int64_t> best{0, 0, 0};
    for (Value record : _allInfo.items()) {
        const ConfigRow row = typeRow(record["typeId"].asInt());
        // Records that joined through onNewInfoResp received only their sort key from regroup, so
        // level is filled in here before it is compared.
        if (row && row.has("level")) record.set("level", row["level"]);
        // With num 3 and fightnum 3 none is left to assign; with fightnum 2 one is.
        if (record["num"].asInt() - record["fightnum"].asInt() <= 0) continue;
        best = std::max(best, std::tuple(record["quilty"].asInt(), record["level"].asInt(),
                                         record["typeId"].asInt()));
    }
    _maxConsuId = std::get<2>(best);
    return _maxConsuId;
}

std::optional<int64_t> ConsigliereProxy::getMaxConsuId() {
    // Computed afresh at each call, since the role level and the held records may have changed
    // since the last one.
    getMaxConsu();
    return _maxConsuId;
}

void ConsigliereProxy::initStarTab() {
    // New lists replace the old ones, so a list handed out earlier keeps its entries and does not
    // empty under its reader.
    for (Value& list : _starArr) list = Value::list();
}

// Sorts a copy of the items and writes them back by index, so the caller's own list is reordered
// although the parameter is passed by value. Records with equal sort keep their order.
Value ConsigliereProxy::tableSort(Value list) {
    if (!list.isList()) return list;
    std::vector<Value> items = list.items();
    std::stable_sort(items.begin(), items.end(), [](const Value& a, const Value& b) {
        return a["sort"].asInt() < b["sort"].asInt();
    });
    for (std::size_t i = 0; i < items.size(); ++i) list.setAt(i, items[i]);
    return list;
}

void ConsigliereProxy::removeInfo(const Value& records) {
    for (const Value& record : records.items()) removeHelp(record["typeId"].asInt());
}

void ConsigliereProxy::removeHelp(int64_t typeId) {
    for (std::size_t i = 0; i < _allInfo.size(); ++i) {
        if (_allInfo.at(i)["typeId"].asInt() == typeId) {
            // The loop must end here, since removal shifts the later indexes. An unknown type
            // changes nothing.
            _allInfo.removeAt(i);
            return;
        }
    }
}

}  // namespace game
