/*
 * Turns the 2700xx replies into chapter and event records held in two maps, and tells listeners
 * what changed. The constructor and each reset go through writeBuiltIn, so all five chapters and
 * their events are held from the start and the handlers only replace or edit them. A record got
 * from chapter() is the stored one, so a set on it reaches the store, while records from a reply
 * are cloned before they go in. The 270003 reply names only an event, so the chapter has to be
 * chosen with setCurChapterID before it arrives.
 */
#include "game/proxy/DungeonXProxy.h"

#include <string>

#include "framework/log/Logger.h"
#include "framework/module/GameInterface.h"
#include "game/const/TextWords.h"
#include "game/events/AppEvent.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/Services.h"

namespace game {

using engine::Value;

namespace {

constexpr std::string_view EVENT_TABLE = "LegionEventConfig";
constexpr std::string_view DUNGEON_MODULE = "DungeonXModule";

// A chapter nobody has fought in: all five events are still to pass and no box is won. The 270004
// reply later counts curCapterCount down and the box counts up.
Value chapterRecord(int64_t id, int64_t openFlag) {
    return Value::map({{"id", id},
                       {"openFlag", openFlag},
                       {"curCapterCount", DungeonXProxy::EVENTS},
                       {"maxCapterCount", DungeonXProxy::EVENTS},
                       {"curBoxCount", 0},
                       {"maxBoxCount", 0}});
}

}  // namespace

DungeonXProxy::DungeonXProxy() : BasicProxy("DungeonXProxy") {
    proxyName = std::string(NAME);
    GC_NET_HANDLER(270000);
    GC_NET_HANDLER(270002);
    GC_NET_HANDLER(270003);
    GC_NET_HANDLER(270004);
    writeBuiltIn();
}

void DungeonXProxy::registerNetEvents() {
    addEventListener(AppEvent::PROXY_LEGION_EXIT_INFO, engine::Callback::of<&DungeonXProxy::onLegionExit>(this));
}

// Has to name the same event and method as registerNetEvents, or the listener stays registered.
void DungeonXProxy::unregisterNetEvents() {
    removeEventListener(AppEvent::PROXY_LEGION_EXIT_INFO, engine::Callback::of<&DungeonXProxy::onLegionExit>(this));
}

void DungeonXProxy::resetCountSyncData() { writeBuiltIn(); }

void DungeonXProxy::resetAttr() {
    BasicProxy::resetAttr();
    writeBuiltIn();
}

// After this isInit() answers true again until the next successful 270000 reply or a call of
// updateIsInit.
void DungeonXProxy::onLegionExit(const Value& /*data*/) {
    _isInit = true;
    writeBuiltIn();
}

// Event ids run on through the chapters: chapter 3, place 2 is (3 - 1) * 5 + 2 = 12. Only id 1
// starts open. The chosen chapter, the ask flag and the init flag are not touched here.
void DungeonXProxy::writeBuiltIn() {
    _events.clear();
    for (int64_t c = 1; c <= CHAPTERS; ++c) {
        _chapters[c] = chapterRecord(c, c == 1 ? 1 : 0);
        for (int64_t p = 1; p <= EVENTS; ++p) {
            const int64_t id = (c - 1) * EVENTS + p;
            _events[c][p] =
                Value::map({{"id", id}, {"chapter", c}, {"curProgress", id == 1 ? OPEN : LOCKED}, {"haveBox", 0}});
        }
    }
    _curCount = TOTAL_COUNT;
    _maxPassId = 0;
}

// The chapters come out in id order because the map is sorted by its key.
Value DungeonXProxy::getAllDungeonData() const {
    Value chapters = Value::list();
    for (const auto& [id, record] : _chapters) chapters.push(record);
    return Value::map({{"curCount", _curCount}, {"totalCount", TOTAL_COUNT}, {"dungeonInfos", chapters}});
}

const ConfigTable* DungeonXProxy::getConfigData() const {
    framework::GameInterface* game = getGame();
    return game ? &game->services().configData().getConfigData(EVENT_TABLE) : nullptr;
}

std::optional<int64_t> DungeonXProxy::placeOf(int64_t eventId) const {
    const ConfigTable* table = getConfigData();
    const ConfigRow row = table ? table->find(eventId) : ConfigRow();
    const int64_t place = row ? row.getInt("sort") : 0;
    // A missing table or row leaves the place at 0, so this one range test turns it away together
    // with a sort above 5.
    if (place < 1 || place > EVENTS) return std::nullopt;
    return place;
}

Value DungeonXProxy::chapter(int64_t chapterId) const {
    auto found = _chapters.find(chapterId);
    return found == _chapters.end() ? Value() : found->second;
}

// The chapter comes from the record itself, the place from the config row of its id. Both are
// checked before the map is written, because the index operators below would create an entry for a
// chapter that does not exist.
bool DungeonXProxy::store(const Value& event) {
    const int64_t chapterId = event["chapter"].asInt();
    const std::optional<int64_t> place = placeOf(event["id"].asInt());
    if (!place || chapter(chapterId).isNull()) {
        framework::logger::warn("军团副本 event %d of chapter %d has no place", static_cast<int>(event["id"].asInt()),
                                static_cast<int>(chapterId));
        return false;
    }
    _events[chapterId][*place] = event.clone();
    return true;
}

void DungeonXProxy::openFirstEvent(int64_t chapterId) {
    auto found = _events.find(chapterId);
    if (found == _events.end()) return;
    auto first = found->second.find(1);
    if (first != found->second.end()) first->second.set("curProgress", OPEN);
}

// The chapter update goes out each time, the event update only while the dungeon module is on
// show.
void DungeonXProxy::raiseUpdates() {
    sendNotification(AppEvent::PROXY_DUNGEONX_CHAPTER_UPDATE, Value::map());
    if (isModuleShow(std::string(DUNGEON_MODULE))) sendNotification(AppEvent::PROXY_DUNGEONX_EVENT_UPDATE, Value::map());
}

void DungeonXProxy::onTriggerNet270000Req(const Value& /*record*/) {
    syncNetReq(MODULE, 270000, Value::map());
}

void DungeonXProxy::onTriggerNet270002Req(const Value& record) {
    // A fight carries its line-up; the reply to it is never raised.
    _askFlag = record.has("infos");
    if (_askFlag) framework::logger::info("军团副本请求战斗 id=%d", static_cast<int>(record["id"].asInt()));
    syncNetReq(MODULE, 270002, record);
}

void DungeonXProxy::onTriggerNet270003Req(const Value& record) { syncNetReq(MODULE, 270003, record); }

void DungeonXProxy::onTriggerNet270004Req(const Value& record) { syncNetReq(MODULE, 270004, record); }

void DungeonXProxy::onTriggerNet270000Resp(const Value& reply) {
    if (reply["rs"].asInt() != 0) return;
    const int64_t maxPassId = reply["maxPassId"].asInt();
    for (const Value& listed : reply["dungeonInfos"].items()) {
        const int64_t id = listed["id"].asInt();
        if (chapter(id).isNull()) continue;
        // The clone keeps the openFlag out of the reply. A chapter counts as open because the
        // server listed it, so the flag is set whatever the entry says.
        Value record = listed.clone();
        record.set("openFlag", 1);
        _chapters[id] = record;
        // A cleared chapter beyond the highest passed event opens the next one.
        Value following = chapter(id + 1);
        if (listed["curCapterCount"].asInt() == 0 && id > maxPassId && !following.isNull()) {
            following.set("openFlag", 1);
            openFirstEvent(id + 1);
        }
    }
    // Runs after the chapter loop, so the progress the server sends for an event replaces an
    // opening that openFirstEvent has just made.
    for (const Value& event : reply["eventInfos"].items()) store(event);
    _curCount = reply["curCount"].asInt();
    // Taken over as it is, even when lower than before; the 270004 reply can only raise it.
    _maxPassId = maxPassId;
    _isInit = false;
    raiseUpdates();
}

void DungeonXProxy::onTriggerNet270002Resp(const Value& reply) {
    if (reply["rs"].asInt() != 0 || _askFlag) return;
    // Closes the ask, so a second reply is dropped. A failed reply has returned above and leaves
    // the ask open for a later success.
    _askFlag = true;
    sendNotification(AppEvent::PROXY_DUNGEONX_EVENT_ANSWER, reply);
}

void DungeonXProxy::onTriggerNet270003Resp(const Value& reply) {
    if (reply["rs"].asInt() != 0 || !_curChapterId) return;
    auto found = _events.find(*_curChapterId);
    if (found == _events.end()) return;
    for (auto& [place, event] : found->second) {
        if (event["id"] != reply["id"]) continue;
        event.set("haveBox", 0);
        showSysMessage(std::string(TextWords::getTextWord(BOX_OPENED_TEXT).value_or("")));
        sendNotification(AppEvent::PROXY_DUNGEONX_BOX_UPDATE, event);
        Value held = chapter(*_curChapterId);
        // With no box counted there is nothing to take off, so the count stays at 0 and no chapter
        // update is raised.
        if (held["curBoxCount"].asInt() > 0) {
            held.set("curBoxCount", held["curBoxCount"].asInt() - 1);
            sendNotification(AppEvent::PROXY_DUNGEONX_CHAPTER_UPDATE, Value::map());
        }
        return;
    }
}

void DungeonXProxy::onTriggerNet270004Resp(const Value& reply) {
    if (reply["rs"].asInt() != 0) return;
    _curCount = reply["curCount"].asInt();
    // Raised before the events are walked, because the opening test in the loop compares each
    // event with the new highest pass.
    if (reply.has("maxPassId") && reply["maxPassId"].asInt() > _maxPassId) _maxPassId = reply["maxPassId"].asInt();
    // A reply without events changes only the challenges left and the highest pass, and raises no
    // update.
    if (!reply.has("eventInfos")) return;
    for (const Value& event : reply["eventInfos"].items()) {
        if (!store(event) || event["curProgress"].asInt() != PASSED) continue;
        const int64_t chapterId = event["chapter"].asInt();
        // The place can be read without a test: store() has just returned true for this record,
        // which it does only when placeOf gives a place.
        const int64_t place = *placeOf(event["id"].asInt());
        // An event below the highest passed one was passed before: nothing opens again.
        if (event["id"].asInt() >= _maxPassId) {
            // With event 7 as the highest pass and at place 2 of chapter 2, place 3 of that
            // chapter opens. Event 10 at place 5 has no next place, so chapter 3 opens with its
            // first event. After chapter 5 nothing follows.
            if (place < EVENTS) {
                _events[chapterId][place + 1].set("curProgress", OPEN);
            } else if (Value following = chapter(chapterId + 1); !following.isNull()) {
                following.set("openFlag", 1);
                openFirstEvent(chapterId + 1);
            }
        }
        Value held = chapter(chapterId);
        held.set("curCapterCount", held["curCapterCount"].asInt() - 1);
        held.set("curBoxCount", held["curBoxCount"].asInt() + 1);
        held.set("maxBoxCount", held["maxBoxCount"].asInt() + 1);
    }
    raiseUpdates();
}

Value DungeonXProxy::getOneChapterEventsInfoByID(std::optional<int64_t> chapterId) const {
    if (!chapterId) return Value();
    auto found = _events.find(*chapterId);
    if (found == _events.end()) return Value();
    Value list = Value::list();
    // Sorted by place, and all five places are held, so the n-th entry of the list is place n.
    for (const auto& [place, event] : found->second) list.push(event);
    return list;
}

Value DungeonXProxy::getOneEventInfoByID(std::optional<int64_t> chapterId, std::optional<int64_t> place) const {
    if (!chapterId || !place) return Value();
    auto found = _events.find(*chapterId);
    if (found == _events.end()) return Value();
    auto event = found->second.find(*place);
    return event == found->second.end() ? Value() : event->second;
}

}  // namespace game
