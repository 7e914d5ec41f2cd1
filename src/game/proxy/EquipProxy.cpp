/*
 * Holds the equipment by id and the generals as a list, and works out the attribute rates each
 * position gets from them. onSetSixAttrByPos computes the share of the worn items and keeps it;
 * onGetSixAttrByPos adds the share of the general there on each read. A change of the equipment
 * must therefore be followed by a new computation, as initSyncData and updateAllEquips do, while a
 * change of the generals needs none. Records handed out by the lookups are the stored ones, and
 * updateData and the 290005 reply write through them.
 */
#include "game/proxy/EquipProxy.h"

#include <algorithm>
#include <tuple>
#include <vector>

#include "framework/module/GameInterface.h"
#include "framework/module/ReplyCode.h"
#include "game/events/AppEvent.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/Services.h"
#include "game/manager/access/SoldierAccess.h"
#include "game/proxy/ItemProxy.h"
#include "game/proxy/RedPointProxy.h"

namespace game {

using engine::Value;

namespace {

constexpr int GENERALS_MODULE = 29;
constexpr int SUITS = 3;
// An item type's tens digit names its suit: 41-49 suit 1, 51-59 suit 2, 61-69 suit 3.
constexpr int64_t FIRST_SUIT_TENS = 4;

// The division drops the last digit: 57 gives 5 - 4 + 1 = 2, while 72 gives 4, which is no suit
// and becomes 0.
int64_t suitOf(int64_t typeId) {
    const int64_t suit = typeId / 10 - FIRST_SUIT_TENS + 1;
    return suit >= 1 && suit <= SUITS ? suit : 0;
}

// Names the WarriorProConfig column with the rate of an attribute. An attribute added to
// ATTRIBUTES needs a case here too, or its rate is looked up under an empty name.
const char* rateColumn(int attribute) {
    switch (attribute) {
        case 12: return "atkRate";
        case 4: return "hitRate";
        case 6: return "critRate";
        case 11: return "hpRate";
        case 5: return "dodgeRate";
        case 7: return "defRate";
        default: return "";
    }
}

Value listOf(std::vector<Value> items) { return Value::listOf(std::move(items)); }

}  // namespace

EquipProxy::EquipProxy() : BasicProxy("EquipProxy") {
    proxyName = std::string(NAME);
    GC_NET_HANDLER(290004);
    GC_NET_HANDLER(290005);
}

void EquipProxy::initSyncData(const Value& roleData) {
    BasicProxy::initSyncData(roleData);
    // The generals and their bonuses are emptied before the reply is tested, the equipment only
    // after it. Role data that failed thus leaves the equipment as it was and the generals empty.
    _generalinfo = Value::list();
    _generalPlus.clear();
    if (framework::replySucceeded(roleData)) {
        _allGoods.clear();
        for (const Value& item : roleData["equipinfos"].items())
            _allGoods[item["id"].asText()] = item.clone();
        for (const Value& general : roleData["generalinfo"].items()) {
            _generalinfo.push(general.clone());
            setPlusOf(general);
        }
    }
    // Runs for failed role data too, so that each position has its rates entered before anyone
    // reads them.
    for (int position = 1; position <= POSITIONS; ++position) onSetSixAttrByPos(position);
}

void EquipProxy::resetAttr() {
    _allGoods.clear();
    // Each position's rates are emptied but its slot stays, so a read by position still finds an
    // entry.
    for (auto& part : _sixAttrOfOnePos) part.clear();
    _generalPlus.clear();
}

void EquipProxy::updateAllEquips(const Value& equips) {
    for (const Value& item : equips.items()) {
        const std::string id = item["id"].asText();
        // A typeid of 0 is how an item is reported gone; any other record replaces the held one
        // whole or adds it.
        if (item["typeid"].asInt() == 0) {
            _allGoods.erase(id);
        } else {
            _allGoods[id] = item.clone();
        }
    }
    // The store is complete by now, so the red point, the rates and the listeners all work on the
    // new equipment.
    updateRedPoint();
    onUpdateFightByEquip();
    sendNotification(AppEvent::PROXY_UPDATE_All_EQUIPS);
}

void EquipProxy::updateAllGenerals(const Value& generals) {
    for (const Value& general : generals.items()) {
        const Value id = general["generalId"];
        bool held = false;
        for (std::size_t i = 0; i < _generalinfo.size(); ++i) {
            if (_generalinfo.at(i)["generalId"] == id) {
                // Replaced at its own index, so the order of the list stays. A record fetched
                // earlier is no longer the stored one after this.
                _generalinfo.setAt(i, general.clone());
                held = true;
            }
        }
        // A general gained in play belongs to the player from now on.
        if (!held) _generalinfo.push(general.clone());
    }
    sendNotification(AppEvent::PROXY_UPDATE_ALL_HERO);
}

Value EquipProxy::getEquipAllHome() const {
    std::vector<Value> stored;
    for (const auto& [id, item] : _allGoods) {
        if (item["position"].asInt() == 0) stored.push_back(item);
    }
    std::stable_sort(stored.begin(), stored.end(), [](const Value& a, const Value& b) {
        // Types go up while the minus signs turn quality and level round, best first. Within one
        // type, quality 4 at level 10 comes before quality 3 at level 50. Equal items keep their
        // order in the store.
        return std::tuple(a["type"].asInt(), -a["quality"].asInt(), -a["level"].asInt()) <
               std::tuple(b["type"].asInt(), -b["quality"].asInt(), -b["level"].asInt());
    });
    return listOf(std::move(stored));
}

Value EquipProxy::getWearEquips() const {
    std::vector<Value> worn;
    for (const auto& [id, item] : _allGoods) {
        if (item["position"].asInt() != 0) worn.push_back(item);
    }
    return listOf(std::move(worn));
}

Value EquipProxy::getSoldiersByPos(int position) const {
    std::vector<Value> worn;
    for (const auto& [id, item] : _allGoods) {
        if (item["position"].asInt() == position) worn.push_back(item);
    }
    return listOf(std::move(worn));
}

Value EquipProxy::getSoldierById(const Value& id) const {
    const auto it = _allGoods.find(id.asText());
    // Looks up by text, the form of key under which initSyncData and updateAllEquips store the
    // items.
    return it == _allGoods.end() ? Value() : it->second;
}

Value EquipProxy::getSoldierByAttr(int attribute, int position) const {
    // (group, quality, level), compared as a whole so that no level reaches
    // into the quality: worn on position q is group 8 - q, stored is group 1.
    using Key = std::tuple<int64_t, int64_t, int64_t>;
    std::vector<std::pair<Key, Value>> candidates;
    for (const auto& [id, item] : _allGoods) {
        const int64_t worn = item["position"].asInt();
        if (item["upproperty"].asInt() != attribute || worn == position) continue;
        // An item worn on position 2 gets group 6, one on position 6 gets group 2, and a stored
        // one gets 1. Stored items come last only while positions end at 6, since position 7 would
        // also give 1.
        candidates.push_back({{worn == 0 ? 1 : 8 - worn, item["quality"].asInt(), item["level"].asInt()},
                              item});
    }
    // Compares the keys alone, high to low: items worn on the lowest positions lead, and within a
    // group quality decides before level.
    std::stable_sort(candidates.begin(), candidates.end(),
                     [](const auto& a, const auto& b) { return a.first > b.first; });
    std::vector<Value> sorted;
    for (auto& [key, item] : candidates) sorted.push_back(item);
    return listOf(std::move(sorted));
}

Value EquipProxy::getTaozhuang(int position) const {
    std::array<int64_t, SUITS + 1> counts{};
    // Items of no suit fall into slot 0, which the maximum below leaves out. Four items of suit 2
    // and two of none give 4 for suit 2 and a max of 4.
    for (const Value& item : getSoldiersByPos(position).items()) ++counts[suitOf(item["typeid"].asInt())];
    return Value::map({{"1", counts[1]},
                       {"2", counts[2]},
                       {"3", counts[3]},
                       {"max", *std::max_element(counts.begin() + 1, counts.end())}});
}

void EquipProxy::onSetSixAttrByPos(int position) {
    ConfigDataManager& tables = getGame()->services().configData();
    std::map<int, double> part;
    const Value worn = getSoldiersByPos(position);
    for (const Value& item : worn.items()) {
        const int attribute = item["upproperty"].asInt32();
        // Only the first item for an attribute counts; a second one, or an attribute outside the
        // six, is passed over.
        if (std::find(ATTRIBUTES.begin(), ATTRIBUTES.end(), attribute) == ATTRIBUTES.end() ||
            part.count(attribute))
            continue;
        const ConfigRow row = tables.getInfoFindByTwoKey("WarriorProConfig", "lv", item["level"],
                                                         "quality", item["quality"]);
        // The table holds rates in ten-thousandths: 1250 becomes 0.125.
        part[attribute] = static_cast<double>(row.getInt(rateColumn(attribute))) / 10000;
    }
    // emplace leaves the rates found above alone and adds 0 for the attributes no item covers, so
    // all six can be read.
    for (int attribute : ATTRIBUTES) part.emplace(attribute, 0.0);
    // Only a position with as many items as there are attributes can earn a suit bonus. The first
    // row of the table whose needed types are all worn is used and the rest are not looked at, so
    // the order of the rows decides when several fit.
    if (worn.size() == ATTRIBUTES.size()) {
        for (ConfigRow suit : tables.getConfigData("SuitsConfig")) {
            if (!onCompare(worn, suit.getJson("partneed"))) continue;
            for (const Value& pair : suit.getJson("property").items())
                part[pair[0].asInt32()] += pair[1].asReal() / 10000;
            break;
        }
    }
    _sixAttrOfOnePos.at(position) = std::move(part);
}

std::map<int, double> EquipProxy::onGetSixAttrByPos(int position) const {
    // Works on a copy, or the general's share would be added to the kept rates again on every
    // read. A kept 0.125 for attribute 12 and a property pair [12, 500] read as 0.175.
    std::map<int, double> six = _sixAttrOfOnePos.at(position);
    const Value general = getGeneralinfoByPos(position);
    if (general.isNull()) return six;
    for (const Value& pair : generalRow(general["generalId"].asInt()).getJson("property").items())
        six[pair[0].asInt32()] += pair[1].asReal() / 10000;
    return six;
}

void EquipProxy::onUpdateFightByEquip() {
    // All positions are computed again before the soldier side is told, so the new rates are in
    // place when it reacts.
    for (int position = 1; position <= POSITIONS; ++position) onSetSixAttrByPos(position);
    if (auto* soldiers = proxy<SoldierAccess>()) soldiers->soldierMaxFightChange();
}

// Asks whether each type occurs among the items, not how often: a single item of type 41 meets
// [41, 41]. An empty list of types is met by any items.
bool EquipProxy::onCompare(const Value& items, const Value& types) {
    for (const Value& type : types.items()) {
        bool found = false;
        for (const Value& item : items.items()) found = found || item["typeid"].asInt() == type.asInt();
        if (!found) return false;
    }
    return true;
}

Value EquipProxy::getGeneralinfoByPos(int position) const {
    for (const Value& general : _generalinfo.items()) {
        if (general["position"].asInt() == position) return general;
    }
    return Value();
}

Value EquipProxy::getInfoById(int64_t generalId) const {
    for (const Value& general : _generalinfo.items()) {
        if (general["generalId"].asInt() == generalId) return general;
    }
    return Value();
}

Value EquipProxy::getGeneralInfoByStoreHouse() const {
    std::vector<Value> reserve;
    for (const Value& general : _generalinfo.items()) {
        if (general["position"].asInt() == 0) reserve.push_back(general);
    }
    // Highest level first, and the higher id first at equal levels. With no two equal ids the
    // order is fixed, so a plain sort is enough.
    std::sort(reserve.begin(), reserve.end(), [](const Value& a, const Value& b) {
        return std::tuple(a["generalLevel"].asInt(), a["generalId"].asInt()) >
               std::tuple(b["generalLevel"].asInt(), b["generalId"].asInt());
    });
    Value rows = Value::list();
    for (std::size_t i = 0; i < reserve.size(); ++i) {
        // A new row begins at every third general: seven of them give rows of 3, 3 and 1, and none
        // give an empty list.
        if (i % 3 == 0) rows.push(Value::list());
        rows.at(rows.size() - 1).push(reserve[i]);
    }
    return rows;
}

std::pair<std::string, int64_t> EquipProxy::getNameAndLvByPos(int position) const {
    const Value general = getGeneralinfoByPos(position);
    if (general.isNull()) return {"无武将", 0};
    return {generalRow(general["generalId"].asInt()).getText("name"), general["generalLevel"].asInt()};
}

std::array<int64_t, EquipProxy::EXP_PILLS> EquipProxy::getExpDan() const {
    std::array<int64_t, EXP_PILLS> counts{};
    if (auto* items = proxy<ItemProxy>()) {
        // Slot i counts the item type FIRST_EXP_PILL + i, so the pill types have to follow one
        // another without a gap. Without the item store the counts stay 0.
        for (int i = 0; i < EXP_PILLS; ++i) counts[i] = items->getItemNumByType(FIRST_EXP_PILL + i);
    }
    return counts;
}

// Gives the id of the general standing on the current position, not the position itself.
int64_t EquipProxy::getCurrentPos() const {
    return getGeneralinfoByPos(_currentPos)["generalId"].asInt();
}

void EquipProxy::setPlusById(int64_t generalId, int64_t soulId, double bonus) {
    const ConfigRow soul = getGame()->services().configData().getConfigById("GeneralsSoulConfig", Value(soulId));
    // The soul's config row says which attribute the bonus belongs to. A second soul with the same
    // propertype replaces the bonus; the two are not added up.
    _generalPlus[generalId][static_cast<int>(soul.getInt("propertype"))] = bonus;
}

// The pointer leads into _generalPlus, so it must not be kept past initSyncData or resetAttr,
// which empty that map.
const std::map<int, double>* EquipProxy::getPlusById(int64_t generalId) const {
    const auto it = _generalPlus.find(generalId);
    return it == _generalPlus.end() ? nullptr : &it->second;
}

void EquipProxy::setPlusOf(const Value& general) {
    const int64_t generalId = general["generalId"].asInt();
    const double potential = static_cast<double>(generalRow(generalId).getInt("potential"));
    // A bonus is the configured potential times the soul's level in percent: potential 80 at level
    // 5 gives 4. The potential comes from GeneralsConfig, not from the general's own record, which
    // updateData can change.
    for (const Value& soul : general["generalSoul"].items())
        setPlusById(generalId, soul["id"].asInt(), potential * soul["generallevel"].asReal() / 100);
}

void EquipProxy::updateData(int64_t soulId, int64_t generalId, const Value& value, int64_t points) {
    Value general = getInfoById(generalId);
    if (general.isNull()) return;
    Value souls = general["generalSoul"];
    for (std::size_t i = 0; i < souls.size(); ++i) {
        Value soul = souls.at(i);
        if (soul["id"].asInt() != soulId) continue;
        // The soul is the one inside the general's record, so no write back is needed. It rises
        // one level per call, whatever the points are.
        soul.set("generallevel", soul["generallevel"].asInt() + 1);
        soul.set("num", soul["num"].asInt() + points);
    }
    // Set for a known general even when no soul has the id. The bonuses in _generalPlus are not
    // changed here; setPlusById does that.
    general.set("potential", value);
}

void EquipProxy::updateRedPoint() {
    if (auto* redPoints = proxy<RedPointProxy>()) redPoints->checkEquiipRedPoint();
    sendNotification(AppEvent::PROXY_UPDATE_TEAM_OTHER_INFO);
}

void EquipProxy::onTriggerNet290004Req(const Value& record) { syncNetReq(GENERALS_MODULE, 290004, record); }
void EquipProxy::onTriggerNet290005Req(const Value& record) { syncNetReq(GENERALS_MODULE, 290005, record); }

void EquipProxy::onTriggerNet290004Resp(const Value& reply) {
    if (!framework::replySucceeded(reply)) return;
    sendNotification(AppEvent::PROXY_UPDATE_IMG_VIEW, reply["num"]);
}

void EquipProxy::onTriggerNet290005Resp(const Value& reply) {
    if (!framework::replySucceeded(reply)) return;
    showSysMessage("重置成功");
    Value general = getGeneralinfoByPos(_currentPos);
    if (!general.isNull()) {
        // Puts back the configured potential in place of the one updateData set, and takes all
        // souls of this general to level 0 with no points.
        general.set("potential", generalRow(general["generalId"].asInt()).getInt("potential"));
        Value souls = general["generalSoul"];
        for (std::size_t i = 0; i < souls.size(); ++i) {
            Value soul = souls.at(i);
            soul.set("generallevel", 0);
            soul.set("num", 0);
        }
    }
    // Sent after the writes, so the view reads the reset values; it goes out even when no general
    // stands on the position.
    sendNotification(AppEvent::PROXY_UPDATE_EQUIP_VIEW);
}

ConfigRow EquipProxy::generalRow(int64_t generalId) const {
    return getGame()->services().configData().getConfigById("GeneralsConfig", Value(generalId));
}

}  // namespace game
