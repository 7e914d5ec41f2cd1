/*
 * Holds the dungeon overview list, with its chapters and adventures, and the detail records
 * fetched per dungeon, and keeps both in step with the server. Role data and the 60006 push go
 * through setDungeonListInfos, which sorts the chapters, serves a waiting open request and then
 * notifies; the count reset of 60106 edits a copy of the list and swaps it in. Details live in a
 * separate map, so a changed count has to be written to both places. Several other replies are
 * only passed on to listeners.
 */
#include "game/proxy/DungeonProxy.h"

#include <algorithm>
#include <vector>

#include "framework/module/ReplyCode.h"
#include "game/events/AppEvent.h"
#include "game/proxy/RedPointProxy.h"

namespace game {

using engine::Value;

namespace {

// An adventure entry with this count is skipped when 60106 resets the counts.
constexpr int64_t NO_COUNT = -1;

// Orders by descending id, so 1, 3, 2 becomes 3, 2, 1. The sorted entries go into a new list and
// the given one keeps its order.
Value sortedNewestFirst(const Value& chapters) {
    if (chapters.size() <= 1) return chapters;
    std::vector<Value> entries = chapters.items();
    std::stable_sort(entries.begin(), entries.end(), [](const Value& a, const Value& b) {
        return a["id"].asInt() > b["id"].asInt();
    });
    Value sorted = Value::list();
    for (Value& entry : entries) sorted.push(entry);
    return sorted;
}

}  // namespace

DungeonProxy::DungeonProxy() : BasicProxy("DungeonProxy") {
    proxyName = std::string(NAME);
    GC_NET_HANDLER(60001);
    GC_NET_HANDLER(60003);
    GC_NET_HANDLER(60004);
    GC_NET_HANDLER(60006);
    GC_NET_HANDLER(60104);
    GC_NET_HANDLER(60106);
    GC_NET_HANDLER(50001);
    GC_NET_HANDLER(20301);
}

void DungeonProxy::initSyncData(const Value& roleData) {
    BasicProxy::initSyncData(roleData);
    // The details go first, so none from the previous role data remains beside the new list.
    resetAttr();
    setDungeonListInfos(roleData["dungeonInfos"]);
}

void DungeonProxy::resetAttr() {
    BasicProxy::resetAttr();
    // Only the details are dropped here; the overview list stays until new role data replaces it.
    _details.clear();
}

// Only asks the server; the counts change when the 60106 reply arrives.
void DungeonProxy::resetCountSyncData() { onTriggerNet60106Req(Value::map()); }

void DungeonProxy::setDungeonListInfos(const Value& list) {
    // Cloned because the chapter order is rewritten below. Anything but a map is stored as an
    // empty map, so the lookups find no entries.
    Value stored = list.isMap() ? list.clone() : Value::map();
    if (stored.has("dungeoInfos"))
        stored.set("dungeoInfos", sortedNewestFirst(stored["dungeoInfos"]));
    _list = stored;
    // Runs after the list is stored, because the request is resolved against _list.
    serveOpenRequest();
    sendNotification(AppEvent::PROXY_DUNGEON_LIST_INFO_UPDATE, Value::map());
}

// The pair is stored with the kind first, the reverse of the parameter order.
void DungeonProxy::setCurrType(int64_t dungeonId, int64_t kind) { _current = {kind, dungeonId}; }

void DungeonProxy::updateOnedungeonInfoById(int64_t dungeonId, const Value& record) {
    // A frozen record is cloned because the id is written into it now and new counts later.
    Value stored = record.isFrozen() ? record.clone() : record;
    stored.set("dungeoId", dungeonId);
    _details[dungeonId] = stored;
}

// Null until the dungeon's details have been stored. The result refers to the stored record, and
// onTriggerNet60006Resp relies on that to update it.
Value DungeonProxy::getDungeonById(int64_t dungeonId) const {
    auto it = _details.find(dungeonId);
    return it == _details.end() ? Value() : it->second;
}

// Reads the count from the overview list, not from the details, and gives null for an unknown id.
Value DungeonProxy::getTimesById(int64_t adventureId) const {
    for (const Value& entry : _list["dungeoExplore"].items())
        if (entry["id"].asInt() == adventureId) return entry["count"];
    return Value();
}

void DungeonProxy::setTimesById(int64_t dungeonId, int64_t times) {
    // Changes the detail record alone; without one the call does nothing.
    auto it = _details.find(dungeonId);
    if (it != _details.end()) it->second.set("times", times);
}

// Takes a place in the list counted from 1, not an id: 1 reads index 0. Values below 1 give null.
Value DungeonProxy::getExploreInfoByID(int64_t n) const {
    return n >= 1 ? _list["dungeoExplore"].at(static_cast<std::size_t>(n - 1)) : Value();
}

Value DungeonProxy::getBoxes() const {
    // Slot 0 belongs to id 1 and slot 1 to id 2, whatever their order in the list. A slot stays
    // null when its adventure is absent.
    Value boxes = Value::list({Value(), Value()});
    for (const Value& entry : _list["dungeoExplore"].items()) {
        const int64_t id = entry["id"].asInt();
        if (id == 1 || id == 2) boxes.setAt(static_cast<std::size_t>(id - 1), entry["haveBox"]);
    }
    return boxes;
}

Value DungeonProxy::getWhichPosByType(int64_t kind, int64_t dungeonId) const {
    const Value entries = _list[kind == CHAPTER ? "dungeoInfos" : "dungeoExplore"];
    const std::size_t count = entries.size();
    // Places count from the end of the list. With chapters stored as 3, 2, 1, id 3 at index 0
    // gives place 3 and id 1 gives place 1. An id that is not found gives a text Value, so callers
    // must not assume a number.
    for (std::size_t i = 0; i < count; ++i)
        if (entries[i]["id"].asInt() == dungeonId) return Value(static_cast<int64_t>(count - i));
    return Value("");
}

void DungeonProxy::onExterInstanceSender(int64_t n) {
    _pendingOpen = n;
    serveOpenRequest();
    sendNotification(AppEvent::PROXY_DUNGEON_LIST_INFO_UPDATE, Value::map());
}

void DungeonProxy::serveOpenRequest() {
    if (!_pendingOpen) return;
    const int64_t n = *_pendingOpen;
    // Cleared before any event goes out, so a listener that stores a new list cannot serve the
    // same request twice. A request that finds no target below is dropped, not retried.
    _pendingOpen.reset();
    sendAppEvent(AppEvent::MODULE_EVENT, AppEvent::MODULE_CLOSE_EVENT,
                 Value::map({{"moduleName", ModuleName::DungeonModule}}));
    // Zero asks for the newest chapter, any other number for the adventure at that place. The
    // module has been closed by now even if nothing is found to open.
    if (n != 0) {
        const Value adventure = getExploreInfoByID(n);
        if (adventure.isNull()) return;
        setCurrType(adventure["id"].asInt(), ADVENTURE);
    } else {
        const Value chapters = _list["dungeoInfos"];
        if (chapters.empty()) return;
        int64_t newest = chapters[0]["id"].asInt();
        for (const Value& entry : chapters.items()) newest = std::max(newest, entry["id"].asInt());
        // The current dungeon must be set before the open event, so that the module finds it when
        // it opens.
        setCurrType(newest, CHAPTER);
    }
    sendAppEvent(
        AppEvent::MODULE_EVENT, AppEvent::MODULE_OPEN_EVENT,
        Value::map(
            {{"moduleName", ModuleName::DungeonModule}, {"extraMsg", true}, {"isPerLoad", true}}));
}

void DungeonProxy::updateRedPoint() {
    if (auto* dots = proxy<RedPointProxy>()) dots->checkDungeonRedPoint();
}

void DungeonProxy::onTriggerNet60001Req(const Value& record) {
    syncNetReq(AppEvent::NET_M6, AppEvent::NET_M6_C60001, record);
}

void DungeonProxy::onTriggerNet60003Req(const Value& record) {
    syncNetReq(AppEvent::NET_M6, AppEvent::NET_M6_C60003, record);
}

void DungeonProxy::onTriggerNet60004Req(const Value& record) {
    syncNetReq(AppEvent::NET_M6, AppEvent::NET_M6_C60004, record);
}

void DungeonProxy::onTriggerNet60106Req(const Value& record) {
    syncNetReq(AppEvent::NET_M6, AppEvent::NET_M6_C60106, record);
}

void DungeonProxy::onTriggerNet60001Resp(const Value& reply) {
    if (framework::replySucceeded(reply))
        updateOnedungeonInfoById(reply["dungeoId"].asInt(), reply);
    // On success listeners receive the stored record, including the dungeoId written into it; on
    // failure they receive the reply itself with its result.
    sendNotification(
        AppEvent::PROXY_DUNGEON_GET_INFOS,
        framework::replySucceeded(reply) ? getDungeonById(reply["dungeoId"].asInt()) : reply);
}

void DungeonProxy::onTriggerNet60003Resp(const Value& reply) {
    sendNotification(AppEvent::PROXY_DUNGEON_GET_BOXREWARD, reply);
}

void DungeonProxy::onTriggerNet60004Resp(const Value& reply) {
    sendNotification(AppEvent::PROXY_DUNGEON_BUY_TIMES, reply);
}

// An entry replaces every entry of its id, or joins the end of its list.
void DungeonProxy::applyListEntry(Value& list, const char* field, const Value& entry) const {
    // A field that is missing or not a list starts as an empty one. The caller passes a cloned
    // list, so the edits do not touch _list.
    Value entries = list[field].isList() ? list[field] : Value::list();
    bool known = false;
    for (std::size_t i = 0; i < entries.size(); ++i) {
        if (entries[i]["id"].asInt() != entry["id"].asInt()) continue;
        entries.setAt(i, entry.clone());
        known = true;
    }
    if (!known) entries.push(entry.clone());
    // Needed when the field was missing, as entries is then a new list that does not yet belong to
    // the map.
    list.set(field, entries);
}

void DungeonProxy::onTriggerNet60006Resp(const Value& push) {
    if (framework::replySucceeded(push)) {
        // The entry is applied to a clone, which setDungeonListInfos then stores, so a new chapter
        // is also sorted into place.
        Value list = _list.isMap() ? _list.clone() : Value::map();
        list.set("isPassAll", push["isPassAll"]);
        if (push["type"].asInt() == CHAPTER) {
            if (push["dungeoInfos"].isMap())
                applyListEntry(list, "dungeoInfos", push["dungeoInfos"]);
        } else if (push["dungeoExplore"].isMap()) {
            applyListEntry(list, "dungeoExplore", push["dungeoExplore"]);
        }
        setDungeonListInfos(list);
    }
    updateRedPoint();
    const Value adventure = push["dungeoExplore"];
    if (!adventure.isMap()) return;
    // Details that were never fetched are not created here. The field names differ between the
    // two: count becomes times and totalCount becomes timesTotal.
    Value record = getDungeonById(adventure["id"].asInt());
    if (record.isNull()) return;
    record.set("times", adventure["count"]);
    record.set("timesTotal", adventure["totalCount"]);
    record.set("star", adventure["star"]);
    record.set("totalStar", adventure["totalStar"]);
    sendNotification(AppEvent::PROXY_DUNGEON_GET_INFOS, record);
}

void DungeonProxy::onTriggerNet60104Resp(const Value& push) {
    sendNotification(AppEvent::PROXY_DUNGEON_FIRST_PASS, push);
}

void DungeonProxy::onTriggerNet60106Resp(const Value& reply) {
    // Without a stored list there is nothing to reset.
    if (!framework::replySucceeded(reply) || _list.isNull()) return;
    Value list = _list.clone();
    // Refers to the list inside the clone, so the counts set below are already in place when the
    // clone becomes _list.
    Value adventures = list["dungeoExplore"];
    for (const Value& reset : reply["info"].items()) {
        const int64_t id = reset["id"].asInt();
        // Detail and list entry are updated independently, as either may exist without the other.
        if (Value record = getDungeonById(id); !record.isNull()) {
            record.set("times", reset["times"]);
            sendNotification(AppEvent::PROXY_DUNGEON_RESET_DATA, reset["times"]);
        }
        for (std::size_t i = 0; i < adventures.size(); ++i) {
            Value entry = adventures[i];
            // With times 5, an entry whose count is 2 goes to 5, while one at -1 stays at -1.
            if (entry["id"].asInt() == id && entry["count"].asInt() != NO_COUNT)
                entry.set("count", reset["times"]);
        }
    }
    // Stored directly, since only counts changed and the chapter order still holds.
    _list = list;
    sendNotification(AppEvent::PROXY_DUNGEON_LIST_INFO_UPDATE, Value::map());
    updateRedPoint();
}

// Passed on whatever its result and nothing is stored, so a listener has to check the outcome
// itself.
void DungeonProxy::onTriggerNet50001Resp(const Value& reply) {
    sendNotification(AppEvent::PROXY_DUNGEON_FIGHT_OVER, reply);
}

void DungeonProxy::onTriggerNet20301Resp(const Value& reply) {
    sendNotification(AppEvent::PROXY_DUNGEON_GET_NEWGIFT, reply);
}

}  // namespace game
