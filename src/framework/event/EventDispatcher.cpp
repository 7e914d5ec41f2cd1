/*
 * Keeps a vector of callbacks per event name and calls them one after another inside the
 * dispatching call. Adding refuses an equal callback, so a name holds no duplicates and removal
 * can stop at its first match.
 */
#include "framework/event/EventDispatcher.h"

#include <algorithm>

#include "engine/core/ErrorBoundary.h"
#include "engine/core/Log.h"

namespace framework {

void EventDispatcher::finalize() { _listeners.clear(); }

bool EventDispatcher::addEventListener(const std::string& eventName,
                                       const engine::Callback& listener) {
    auto& list = _listeners[eventName];
    if (std::find(list.begin(), list.end(), listener) != list.end()) {
        engine::logWarn("EventDispatcher:addEventListener, the listener is exist!!");
        return false;
    }
    list.push_back(listener);
    return true;
}

bool EventDispatcher::removeEventListener(const std::string& eventName,
                                          const engine::Callback& listener) {
    auto it = _listeners.find(eventName);
    if (it == _listeners.end()) return false;
    auto& list = it->second;
    auto found = std::find(list.begin(), list.end(), listener);
    if (found == list.end()) return false;
    list.erase(found);
    return true;
}

void EventDispatcher::dispatchEvent(const std::string& eventName, const engine::Value& data) {
    auto it = _listeners.find(eventName);
    if (it == _listeners.end()) return;
    // A listener may add or remove listeners, or call finalize, which would reallocate or destroy
    // the vector being walked; the copy keeps this loop's iterators valid. Empty callbacks can be
    // registered and are skipped here.
    const std::vector<engine::Callback> snapshot = it->second;
    for (const auto& listener : snapshot) {
        if (listener.empty()) continue;
        engine::guarded("EventDispatcher:dispatchEvent", [&] { listener(data); });
    }
}

}  // namespace framework
