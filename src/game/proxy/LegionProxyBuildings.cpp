// The legion's buildings, the daily contribution counts and their cost rows,
// the two shops and the intelligence lists.
#include <algorithm>
#include <string>
#include <vector>

#include "framework/log/Logger.h"
#include "framework/module/GameInterface.h"
#include "framework/module/ReplyCode.h"
#include "game/const/GamePowerConfig.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/const/TextWords.h"
#include "game/events/AppEvent.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/Services.h"
#include "game/proxy/LegionProxy.h"
#include "game/proxy/RoleProxy.h"

namespace game {

using engine::Value;
namespace P = PlayerPowerDefine;

namespace {

// The three building ids are keys of _legionBuildingInfo and match the `id` of the entries in a
// 220000 reply, while ARMY_ADVICE and MEMBER_ADVICE match `bigtype` in 220300.
constexpr int64_t SCIENCE_BUILDING = 1;
constexpr int64_t HALL_BUILDING = 2;
constexpr int64_t WELFARE_BUILDING = 3;
constexpr int64_t TREASURE_REDRAWN = 100;
constexpr int TREASURE_REDRAWN_TEXT = 3305;
constexpr int64_t ARMY_ADVICE = 1;
constexpr int64_t MEMBER_ADVICE = 2;

}  // namespace

// Gives each kind of ITEM_CONF an entry at 0. copyCounts relies on this, as it updates existing
// entries and adds none, so a kind left out here would never get a count.
LegionProxy::CountMap LegionProxy::initCurCount() {
    CountMap counts;
    for (int64_t kind : ITEM_CONF)
        counts[kind] = Count{0, kind == GOLD_KIND ? GOLD_MAX_COUNT : RESOURCE_MAX_COUNT};
    return counts;
}

// Merges rather than replaces: a kind missing from resInfo keeps its former count, a kind unknown
// to the map is skipped, and maxCount is left as initCurCount set it.
void LegionProxy::copyCounts(CountMap& counts, const Value& resInfo) {
    for (const Value& entry : resInfo.items()) {
        auto kind = counts.find(entry["resType"].asInt());
        if (kind != counts.end()) kind->second.curCount = entry["curCount"].asInt();
    }
}

// Fills the cache keyed by {kind, num}, from which getResData prices a contribution. Without a
// game the map stays empty, so the next getResData call tries again.
void LegionProxy::initTotalData() const {
    _totalConf.clear();
    framework::GameInterface* game = getGame();
    if (!game) return;
    ConfigDataManager& config = game->services().configData();
    for (ConfigRow row : config.getConfigData("ResContributeConfig")) {
        const Value cost = row.toValue();
        _totalConf[{cost["restype"].asInt(), cost["num"].asInt()}] = cost;
    }
    for (ConfigRow row : config.getConfigData("GoldContibuteConfig")) {
        // Gold rows take their key kind from GOLD_KIND and their price from `goldneed`. The clone
        // gets both as `restype` and `reqneed`, so a reader of the cost rows needs no special case
        // for gold.
        Value cost = row.toValue().clone();
        cost.set("restype", GOLD_KIND);
        cost.set("reqneed", cost["goldneed"]);
        _totalConf[{GOLD_KIND, cost["num"].asInt()}] = cost;
    }
}

Value LegionProxy::getResData(const CountMap& counts) const {
    if (_totalConf.empty()) initTotalData();
    Value rows = Value::list();
    for (int64_t kind : ITEM_CONF) {
        auto count = counts.find(kind);
        if (count == counts.end()) continue;
        int64_t n = count->second.curCount;
        // The cap applies to the lookup alone: with gold at 31 of 30, n becomes 30 and the row
        // {200, 30} is taken, while the caller's map still holds 31.
        if (n > count->second.maxCount) {
            n = count->second.maxCount;
            framework::logger::info("curCount=%d,maxCount=%d", static_cast<int>(n),
                                    static_cast<int>(count->second.maxCount));
        }
        // A kind without a row for this number is left out, so the result can be shorter than
        // ITEM_CONF. Tell the rows apart by `restype`, not by their place in the list.
        auto cost = _totalConf.find({kind, n});
        if (cost != _totalConf.end()) rows.push(cost->second);
    }
    return rows;
}

// The result has an entry for each kind of ITEM_CONF, 0 throughout when there is no role proxy.
// Gold is read as a role attribute, the other kinds as resource powers with the kind itself as the
// id.
std::map<int64_t, int64_t> LegionProxy::getResNumber() const {
    std::map<int64_t, int64_t> amounts;
    const auto* role = proxy<RoleProxy>();
    for (int64_t kind : ITEM_CONF) {
        if (!role) {
            amounts[kind] = 0;
        } else if (kind == GOLD_KIND) {
            amounts[kind] = role->getRoleAttrValue(P::POWER_gold);
        } else {
            amounts[kind] = role->getRolePowerValue(GamePowerConfig::Resource, kind);
        }
    }
    return amounts;
}

// Shared by the hall, science and welfare replies, which carry the level of one building. Before
// 220000 has named the building, or when the reply has no level, nothing is stored and no event
// goes out. A level equal to the stored one still raises the event.
void LegionProxy::setKnownBuildingLevel(int64_t building, const Value& level) {
    auto known = _legionBuildingInfo.find(building);
    if (known == _legionBuildingInfo.end() || level.isNull()) return;
    known->second = level.asInt();
    sendNotification(AppEvent::PROXY_LEGION_BUILDING_UPDATE, Value::map());
}

// The one handler here that adds buildings to the map, so the single-building replies have no
// effect on it until this one has arrived. Buildings missing from the reply keep their level.
void LegionProxy::onTriggerNet220000Resp(const Value& reply) {
    if (!framework::replySucceeded(reply)) return;
    for (const Value& building : reply["info"].items())
        _legionBuildingInfo[building["id"].asInt()] = building["level"].asInt();
    sendNotification(AppEvent::PROXY_LEGION_BUILDING_UPDATE, Value::map());
}

// The reply is stored before the building event goes out, so a listener that calls getInitHallData
// finds the new panel. It is stored even when the building is not known yet.
void LegionProxy::onTriggerNet220007Resp(const Value& reply) {
    if (!framework::replySucceeded(reply)) return;
    _hallData = reply;
    setKnownBuildingLevel(HALL_BUILDING, reply["armyInfo"]["armyLv"]);
}

// Can raise two events: the building event, if the level was taken, and then the science event,
// which goes out on each good reply and carries it.
void LegionProxy::onTriggerNet220010Resp(const Value& reply) {
    if (!framework::replySucceeded(reply)) return;
    _sciData = reply;
    setKnownBuildingLevel(SCIENCE_BUILDING, reply["techInfo"]["techLv"]);
    sendNotification(AppEvent::PROXY_LEGION_SCITECH_UPDATE, reply);
}

// _myContribute is the same figure that the shop replies set and getShopList returns. A reply
// without `techInfo` leaves it as it was, but the event is still raised.
void LegionProxy::onTriggerNet220009Resp(const Value& reply) {
    if (!framework::replySucceeded(reply)) return;
    if (reply.has("techInfo")) _myContribute = reply["techInfo"]["myContribute"].asInt();
    sendNotification(AppEvent::PROXY_LEGION_CONTRIBUTE_UPDATE, reply);
}

void LegionProxy::onTriggerNet220013Resp(const Value& reply) {
    if (!framework::replySucceeded(reply)) return;
    setKnownBuildingLevel(WELFARE_BUILDING, reply["panelInfo"]["welfarelv"]);
}

void LegionProxy::onTriggerNet220002Req(const Value& record) {
    framework::logger::info("请求军团商店 220002Req>> data.type=%d", record["type"].asInt32());
    syncNetReq(MODULE, 220002, record);
}

void LegionProxy::onTriggerNet220002Resp(const Value& reply) {
    if (framework::replyCode(reply) == TREASURE_REDRAWN) {
        showSysMessage(std::string(TextWords::getTextWord(TREASURE_REDRAWN_TEXT).value_or("")));
    }
    // Only a good reply speaks for the legion level, the contribution and the goods.
    if (!framework::replySucceeded(reply)) return;
    _legionLv = reply["legionlv"].asInt();
    _myContribute = reply["myContribute"].asInt();
    framework::GameInterface* game = getGame();
    // The reply counts shops from 0, the constants from 1: type 0 fills the FIXED_SHOP slot and
    // type 1 the TREASURE_SHOP slot. With another type just the level and the contribution change,
    // and the event is raised all the same.
    const int64_t type = reply["type"].asInt();
    if (game && type == 0) {
        std::map<int64_t, int64_t> exchanged;
        for (const Value& entry : reply["canGet"].items())
            exchanged[entry["canGetId"].asInt()] = entry["num"].asInt();
        // The table lists its rows in ascending ID.
        Value list = Value::list();
        // The fixed shop shows its whole table, offered or not. If `canGet` holds {canGetId 7, num
        // 2}, row 7 gets isCanExchange true and todayNum 2; a row that `canGet` does not name gets
        // false and 0.
        for (ConfigRow row : game->services().configData().getConfigData("LegionFixShopConfig")) {
            Value goods = row.toValue().clone();
            auto offered = exchanged.find(row.key().asInt());
            goods.set("isCanExchange", offered != exchanged.end());
            goods.set("todayNum", offered == exchanged.end() ? 0 : offered->second);
            list.push(goods);
        }
        _shopList[FIXED_SHOP - 1] = list;
    } else if (game && type == 1) {
        const ConfigTable& table = game->services().configData().getConfigData("LegionRandShopConfig");
        Value list = Value::list();
        // The treasure shop shows just the goods the server lists, in the server's order; an id
        // without a table row is skipped.
        for (const Value& entry : reply["canGet"].items()) {
            const ConfigRow row = table.find(entry["canGetId"]);
            if (!row) continue;
            Value goods = row.toValue().clone();
            goods.set("isCanExchange", true);
            goods.set("todayNum", entry["num"].asInt());
            list.push(goods);
        }
        _shopList[TREASURE_SHOP - 1] = list;
    }
    sendNotification(AppEvent::PROXY_LEGION_SHOP_INFO_UPDATE, Value::map());
}

// The check keeps the array index within 0 and 1. For another shop number the list is null, while
// the contribution and the level, which both shops share, are still filled in.
LegionProxy::ShopList LegionProxy::getShopList(int shop) const {
    ShopList result{Value(), _myContribute, _legionLv};
    if (shop == FIXED_SHOP || shop == TREASURE_SHOP) result.list = _shopList[shop - 1];
    return result;
}

// Both lists start afresh with each reply, so nothing of the former one survives. A reply without
// records leaves them empty and raises no event.
void LegionProxy::onTriggerNet220300Resp(const Value& reply) {
    _adviceInfo = Value::list();
    _peopleInfo = Value::list();
    std::vector<Value> records = reply["stinfos"].items();
    if (records.empty()) return;
    // Newest first, and records of the same time keep the server's order: times 5, 9, 5 become 9,
    // then the first 5, then the second.
    std::stable_sort(records.begin(), records.end(), [](const Value& a, const Value& b) {
        return a["time"].asInt() > b["time"].asInt();
    });
    for (const Value& record : records) {
        // Splitting after the sort keeps both lists in time order. A record of another `bigtype`
        // goes into neither.
        const int64_t kind = record["bigtype"].asInt();
        if (kind == ARMY_ADVICE) _adviceInfo.push(record);
        if (kind == MEMBER_ADVICE) _peopleInfo.push(record);
    }
    sendNotification(AppEvent::PROXY_LEGION_ADVICE_INFO_UPDATE, Value::map());
}

}  // namespace game
