/*
 * Holds the bag as a map from type id to received record and turns it into sorted lists for the
 * views. Role data goes through an intake spread over several frames, while a reply to item use is
 * applied at once; both paths run each record through applyItem and finish in announce. Every
 * write to the map also drops the built tab lists, which the list getters fill again on demand.
 * Design rows come from ItemConfig and decide tab, order and usability.
 */
#include "game/proxy/ItemProxy.h"

#include <algorithm>
#include <utility>

#include "framework/module/GameInterface.h"
#include "framework/module/ReplyCode.h"
#include "game/const/TextWords.h"
#include "game/events/AppEvent.h"
#include "game/manager/Services.h"
#include "game/proxy/RedPointProxy.h"

namespace game {

using engine::Value;

namespace {

// In the requests of this class the module is the command number divided by 10000: 90001 goes to
// 9, while 80011 and 100008 go to 8 and 10.
constexpr int ITEM_MODULE = 9;
constexpr int64_t MATERIALS_TAB = 4;
// The key of the whole bag's list among the tabs' (no tab is numbered below 0).
constexpr int64_t WHOLE_BAG = -1;

// The second parameter goes unused; it is there so that both filters fit the function pointer
// sortedItems takes.
bool inBag(const ConfigRow& row, int64_t) { return row.getInt("ShowType") != MATERIALS_TAB; }
// A row without ShowType belongs to no tab, whatever number getInt gives for the absent column.
bool inTab(const ConfigRow& row, int64_t tab) { return row.has("ShowType") && row.getInt("ShowType") == tab; }

}  // namespace

ItemProxy::ItemProxy() : BasicProxy("ItemProxy") {
    proxyName = std::string(NAME);
    GC_NET_HANDLER(90001);
    GC_NET_HANDLER(90004);
    GC_NET_HANDLER(90005);
    GC_NET_HANDLER(90007);
    GC_NET_HANDLER(80011);
    GC_NET_HANDLER(100008);
    GC_NET_HANDLER(30104);
}

void ItemProxy::initSyncData(const Value& roleData) {
    BasicProxy::initSyncData(roleData);
    onRoleInfoResp(roleData);
}

// Clearing the intake keeps syncStep from refilling the emptied bag with the rest of an unfinished
// list. The row records stay, since they hold design data and nothing of the player's.
void ItemProxy::resetAttr() {
    _itemMap.clear();
    _tabLists.clear();
    _roleItems.clear();
}

void ItemProxy::onRoleInfoResp(const Value& roleData) {
    _itemMap.clear();
    _tabLists.clear();
    // An earlier intake may have been cut short; without a new Changes its ids would turn up in
    // this list's announcement.
    _roleItemChanges = Changes();
    _roleItems.start(roleData["itemList"]);
    // The first portion is taken right here and the rest by syncStep: 12000 items go in as 5000,
    // 5000 and 2000.
    takeRoleItems();
}

void ItemProxy::takeRoleItems() {
    const bool done = _roleItems.take(
        SYNC_ITEMS_PER_FRAME, [this](const Value& item) { applyItem(item, _roleItemChanges); });
    // The exchange leaves an empty Changes behind, so the collected ids are announced once.
    if (done) announce(std::exchange(_roleItemChanges, Changes()));
}

// The changes are gathered over the entire list and announced together; an empty list is announced
// too, with three empty id lists.
void ItemProxy::updateItemInfos(const Value& items) {
    Changes changes;
    for (const Value& item : items.items()) applyItem(item, changes);
    announce(changes);
}

// The record replaces the held one whole, without merging fields. A num of 0 reports the id as
// removed even if the bag did not hold it. An id listed twice is reported twice: absent before,
// then sent with num 3 and num 5, it lands in both added and updated, and the bag keeps 5.
void ItemProxy::applyItem(const Value& item, Changes& changes) {
    const int64_t typeId = item["typeid"].asInt();
    _tabLists.clear();
    if (item["num"].asInt() == 0) {
        changes.removed.push(typeId);
        _itemMap.erase(typeId);
        return;
    }
    (_itemMap.count(typeId) ? changes.updated : changes.added).push(typeId);
    // This store must come after the lookup above, or a new item would be counted as updated.
    _itemMap[typeId] = item;
}

// Call this after the map has been changed, as listeners and the red dot count work from the bag's
// new state.
void ItemProxy::announce(const Changes& changes) {
    sendNotification(AppEvent::PROXY_ITEMINFO_UPDATE,
                     Value::map({{"addItemIdList", changes.added},
                                 {"updateItemIdList", changes.updated},
                                 {"removeItemIdList", changes.removed}}));
    updateRedPoint();
}

void ItemProxy::onItemUseResp(const Value& reply) { updateItemInfos(reply["iteminfos"]); }

// Builds the counts of the whole bag for one lookup. To check many types, call getItemNum once and
// search its result.
int64_t ItemProxy::getItemNumByType(int64_t typeId) const {
    const auto counts = getItemNum();
    auto it = counts.find(typeId);
    return it == counts.end() ? 0 : it->second;
}

std::map<int64_t, int64_t> ItemProxy::getItemNum() const {
    std::map<int64_t, int64_t> counts;
    for (const auto& [typeId, item] : _itemMap) {
        if (item["num"].asInt() != 0) counts[typeId] = item["num"].asInt();
    }
    return counts;
}

// Changes the count locally: nothing is announced and the red dot is not recounted, so a caller
// that needs either must see to it. Zero or less removes the item, and a type not yet held gets a
// record of just typeid and num.
void ItemProxy::setItemNumByType(int64_t typeId, int64_t num) {
    _tabLists.clear();
    if (num <= 0) {
        _itemMap.erase(typeId);
        return;
    }
    auto it = _itemMap.find(typeId);
    if (it == _itemMap.end()) {
        _itemMap[typeId] = Value::map({{"typeid", typeId}, {"num", num}});
    } else {
        // Setting the one field keeps whatever else the server sent in the record.
        it->second.set("num", num);
    }
}

// Gives an empty row when there is no game, so callers can test the row alone.
ConfigRow ItemProxy::itemRow(int64_t typeId) {
    if (!getGame()) return ConfigRow();
    return getGame()->services().configData().getItemConfig().find(Value(typeId));
}

std::vector<ItemProxy::SortedItem> ItemProxy::sortedItems(bool (*keep)(const ConfigRow&, int64_t),
                                                          int64_t showType) {
    std::vector<SortedItem> found;
    for (const auto& [typeId, item] : _itemMap) {
        ConfigRow row = itemRow(typeId);
        if (row && keep(row, showType)) found.push_back({row.getInt("sequence"), typeId, item, row});
    }
    // The map is walked in type-id order and the stable sort preserves it among equals: ids 12, 30
    // and 41 with sequences 5, 5 and 9 come out as 41, 12, 30.
    std::stable_sort(found.begin(), found.end(),
                     [](const SortedItem& a, const SortedItem& b) { return a.sequence > b.sequence; });
    return found;
}

// The returned reference stays good when more rows are added, because an unordered_map does not
// move its elements on a rehash.
const Value& ItemProxy::rowRecord(int64_t typeId, const ConfigRow& row) {
    auto it = _rowRecords.find(typeId);
    if (it == _rowRecords.end()) it = _rowRecords.emplace(typeId, row.toValue()).first;
    return it->second;
}

// Built anew on each call, unlike the entry lists below.
Value ItemProxy::getAllItemList() {
    Value list = Value::list();
    for (const SortedItem& found : sortedItems(inBag, 0)) {
        Value record = found.item;
        record.set("sequence", found.row["sequence"]);
        list.push(record);
    }
    return list;
}

Value ItemProxy::getAllItemEntries() {
    // Without the design tables nothing is listed, and nothing is kept.
    if (!getGame()) return Value::list();
    // The new slot holds an empty value until the return statement fills it, so do not return in
    // between, and do not touch _tabLists while the iterator is in use.
    auto [it, fresh] = _tabLists.try_emplace(WHOLE_BAG);
    if (!fresh) return it->second;
    Value list = Value::list();
    for (const SortedItem& found : sortedItems(inBag, 0))
        list.push(Value::map({{"serverData", found.item}, {"excelInfo", rowRecord(found.typeId, found.row)}}));
    return it->second = list;
}

// The tab number doubles as the cache key, so showType must not be WHOLE_BAG.
Value ItemProxy::getItemByClassify(int64_t showType) {
    if (!getGame()) return Value::list();
    auto [it, fresh] = _tabLists.try_emplace(showType);
    if (!fresh) return it->second;
    Value list = Value::list();
    for (const SortedItem& found : sortedItems(inTab, showType)) {
        list.push(Value::map({{"serverData", found.item},
                              {"excelInfo", rowRecord(found.typeId, found.row)},
                              {"sequence", found.row["sequence"]}}));
    }
    return it->second = list;
}

// Judges the design row's type and not ownership, so an item the player does not hold can also
// give true.
bool ItemProxy::isCanUse(int64_t typeId) {
    ConfigRow row = itemRow(typeId);
    if (!row) return false;
    const int64_t type = row.getInt("type");
    return std::find(std::begin(UNUSABLE_TYPES), std::end(UNUSABLE_TYPES), type) == std::end(UNUSABLE_TYPES);
}

// Expects the design row's type, where isCanUse expects a type id and looks the type up itself.
bool ItemProxy::isOthenCanBatch(int64_t itemType) {
    return std::find(std::begin(OTHER_CAN_BATCH), std::end(OTHER_CAN_BATCH), itemType) !=
           std::end(OTHER_CAN_BATCH);
}

void ItemProxy::updateRedPoint() {
    if (auto* redPoints = proxy<RedPointProxy>()) redPoints->checkBagRedPoint();
}

// Pairs neighbours without reordering them: a, b, c, d, e becomes (a, b), (c, d), (e).
Value ItemProxy::sortList(const Value& list) {
    Value rows = Value::list();
    for (std::size_t i = 0; i < list.size(); i += 2) {
        Value row = Value::list({list[i]});
        if (i + 1 < list.size()) row.push(list[i + 1]);
        rows.push(row);
    }
    return rows;
}

void ItemProxy::onTriggerNet90001Req(const Value& record) { syncNetReq(ITEM_MODULE, 90001, record); }
void ItemProxy::onTriggerNet90004Req(const Value& record) { syncNetReq(ITEM_MODULE, 90004, record); }
void ItemProxy::onTriggerNet90005Req(const Value& record) { syncNetReq(ITEM_MODULE, 90005, record); }
void ItemProxy::onTriggerNet90006Req(const Value& record) { syncNetReq(ITEM_MODULE, 90006, record); }
void ItemProxy::onTriggerNet90007Req(const Value& record) { syncNetReq(ITEM_MODULE, 90007, record); }
void ItemProxy::onTriggerNet80011Req(const Value& record) { syncNetReq(8, 80011, record); }
void ItemProxy::onTriggerNet100008Req(const Value& record) { syncNetReq(10, 100008, record); }

void ItemProxy::onTriggerNet90001Resp(const Value& data) {
    if (framework::replySucceeded(data)) onItemUseResp(data);
}

void ItemProxy::onTriggerNet90004Resp(const Value& data) {
    // The bag is brought up to date first, so listeners to the special-use event find the new
    // counts.
    onItemUseResp(data);
    sendNotification(AppEvent::PROXY_BAG_ESPECIALUSE, data);
}

void ItemProxy::onTriggerNet90005Resp(const Value& data) {
    sendNotification(AppEvent::PROXY_BAG_SURFACEGOODSUSE, data);
}

void ItemProxy::onTriggerNet90007Resp(const Value& data) {
    sendNotification(AppEvent::PROXY_BAG_LEGIONCONTRIBUTE, data);
}

void ItemProxy::onTriggerNet80011Resp(const Value& data) {
    sendNotification(AppEvent::PROXY_BAG_CHANGEPOINT, data);
}

void ItemProxy::onTriggerNet100008Resp(const Value& data) {
    sendNotification(AppEvent::PROXY_BUYGOODS_UPDATE, data);
}

// The push's content is not read; it just triggers a fixed text.
void ItemProxy::onTriggerNet30104Resp(const Value&) {
    showSysMessage(std::string(TextWords::getTextWord(563).value_or("")));
}

}  // namespace game
