/*
 * Delivers notifications to the callbacks stored under a pair of events, after folding the two
 * values into one text key. The lists are held by shared pointer, and each counts the deliveries
 * walking it. While that count is above zero, entries are marked as removed instead of erased, so
 * a running delivery keeps its place; the last one to finish erases the marked entries. Adding,
 * removing and counting therefore all have to look past marked entries.
 */
#include "framework/event/MsgCenter.h"

#include <algorithm>
#include <cstdio>

#include "engine/core/ErrorBoundary.h"
#include "engine/core/Log.h"

namespace framework {

namespace {

// Events compare by kind and value: whole numbers as one kind whatever their
// storage (2 and 2.0 are the same event), texts as another.
std::string eventKey(const engine::Value& v) {
    // The leading letter keeps the kinds apart: the text "2" becomes T2, the whole number 2
    // becomes N2 and 2.5 becomes R2.5.
    if (v.isText()) return "T" + v.asText();
    if (v.isInteger()) {
        return v.kind() == engine::Value::Kind::UInt ? "N" + std::to_string(v.asUInt())
                                                     : "N" + std::to_string(v.asInt());
    }
    if (v.isNumber()) {
        char buf[40];
        // Seventeen significant digits are enough to give two different doubles different texts.
        std::snprintf(buf, sizeof buf, "R%.17g", v.asReal());
        return buf;
    }
    return std::string(engine::Value::kindName(v.kind())) + ":" + v.describe();
}

std::string pairKey(const engine::Value& mainEvent, const engine::Value& subEvent) {
    std::string m = eventKey(mainEvent);
    // The length shows where the first key ends. Without it the texts ("a", "bTc") and ("aTb",
    // "c") would both give TaTbTc; with it they give 2:TaTbTc and 4:TaTbTc.
    return std::to_string(m.size()) + ":" + m + eventKey(subEvent);
}

bool absent(const engine::Value& mainEvent, const engine::Value& subEvent) {
    return mainEvent.isNull() || subEvent.isNull();
}

}  // namespace

void MsgCenter::ListenerList::compact() {
    entries.erase(
        std::remove_if(entries.begin(), entries.end(), [](const Entry& e) { return e.removed; }),
        entries.end());
}

MsgCenter::~MsgCenter() { reset(); }

void MsgCenter::reset() {
    // Deliveries under way hold their lists; marking every entry removed stops them there.
    for (auto& [key, list] : _listeners) {
        for (auto& e : list->entries) e.removed = true;
    }
    // A list in delivery lives on through that delivery's own pointer. A listener added under the
    // same pair after this point goes into a new list, which the running delivery does not see.
    _listeners.clear();
}

std::shared_ptr<MsgCenter::ListenerList> MsgCenter::find(const engine::Value& mainEvent,
                                                         const engine::Value& subEvent) const {
    auto it = _listeners.find(pairKey(mainEvent, subEvent));
    return it == _listeners.end() ? nullptr : it->second;
}

std::optional<bool> MsgCenter::addEventListener(const engine::Value& mainEvent,
                                                const engine::Value& subEvent,
                                                const engine::Callback& listener) {
    if (absent(mainEvent, subEvent)) {
        engine::logError("cMsgCenter:addEventListener, mainevent or subevent is null!" +
                         engine::callStack(1));
        return std::nullopt;
    }
    auto& list = _listeners[pairKey(mainEvent, subEvent)];
    if (!list) list = std::make_shared<ListenerList>();
    for (const auto& e : list->entries) {
        // A marked entry does not count as a duplicate, so a listener removed during a delivery
        // can be added again at once; it gets a fresh entry at the end of the list.
        if (!e.removed && e.listener == listener) return false;
    }
    list->entries.push_back({listener, false});
    return true;
}

std::optional<bool> MsgCenter::removeEventListener(const engine::Value& mainEvent,
                                                   const engine::Value& subEvent,
                                                   const engine::Callback& listener) {
    if (absent(mainEvent, subEvent)) {
        engine::logError("MsgCenter:removeEventListener, mainevent or subevent is null!");
        return std::nullopt;
    }
    auto list = find(mainEvent, subEvent);
    if (!list) return false;
    auto it = std::find_if(list->entries.begin(), list->entries.end(),
                           [&](const Entry& e) { return !e.removed && e.listener == listener; });
    if (it == list->entries.end()) return false;
    if (list->delivering > 0) {
        // Erasing now would move the later entries down one place, and the index loop in
        // sendNotification would skip one of them.
        it->removed = true;  // erased when the last delivery of the pair ends
    } else {
        list->entries.erase(it);
    }
    return true;
}

void MsgCenter::sendNotification(const engine::Value& mainEvent, const engine::Value& subEvent,
                                 const engine::Value& data) {
    if (absent(mainEvent, subEvent)) {
        engine::logError("MsgCenter:sendNotification, mainevent or subevent is null!" +
                         engine::callStack(1));
        return;
    }
    auto list = find(mainEvent, subEvent);
    if (!list) return;
    ++list->delivering;
    // By index over the live list: entries appended meanwhile are reached too.
    for (std::size_t i = 0; i < list->entries.size(); ++i) {
        if (list->entries[i].removed || list->entries[i].listener.empty()) continue;
        // Called through a copy, because a listener that registers another one can make the vector
        // grow and move the entry it was called from.
        engine::Callback listener = list->entries[i].listener;
        engine::guarded("MsgCenter:sendNotification", [&] { listener(data); });
    }
    // Deliveries nest when a listener sends the same pair again: the inner one takes the count
    // from 2 to 1 and leaves the marked entries, the outer one reaches 0 and erases them.
    if (--list->delivering == 0) list->compact();
}

std::size_t MsgCenter::listenerCount(const engine::Value& mainEvent,
                                     const engine::Value& subEvent) const {
    auto list = find(mainEvent, subEvent);
    if (!list) return 0;
    return static_cast<std::size_t>(std::count_if(list->entries.begin(), list->entries.end(),
                                                  [](const Entry& e) { return !e.removed; }));
}

}  // namespace framework
