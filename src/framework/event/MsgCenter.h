#pragma once
// The notification centre: synchronous publish-subscribe addressed by a pair
// (main event, sub event), each a text or a number compared by value and kind
// (the number 2 and the text "2" are different events). Listeners are
// callbacks, called in registration order with the notification's data; an
// equal callback (same object, same function) is registered once per pair.
//
// A delivery walks the live list of its pair: a listener removed before it is
// reached is skipped without making any other listener miss the notification,
// and a listener added during the delivery is called later in it. This is what
// lets a module close itself (dropping its listeners) inside a delivery that
// other modules still have to hear.
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Value.h"

namespace framework {

class MsgCenter {
public:
    MsgCenter() = default;
    ~MsgCenter();
    MsgCenter(const MsgCenter&) = delete;
    MsgCenter& operator=(const MsgCenter&) = delete;

    // Drops every listener of every pair; the centre stays usable.
    void finalize() { reset(); }
    void reset();

    // True when added, false when an equal listener is there already; no value
    // (and an error line with the call stack) when an event is absent.
    std::optional<bool> addEventListener(const engine::Value& mainEvent,
                                         const engine::Value& subEvent,
                                         const engine::Callback& listener);
    // True when removed, false when the pair has no equal listener; no value
    // (and an error line) when an event is absent.
    std::optional<bool> removeEventListener(const engine::Value& mainEvent,
                                            const engine::Value& subEvent,
                                            const engine::Callback& listener);
    void sendNotification(const engine::Value& mainEvent, const engine::Value& subEvent,
                          const engine::Value& data = engine::Value());

    // Listeners currently registered under the pair.
    std::size_t listenerCount(const engine::Value& mainEvent, const engine::Value& subEvent) const;

private:
    struct Entry {
        engine::Callback listener;
        bool removed = false;
    };
    // Shared with running deliveries, which keep it alive across a reset.
    struct ListenerList {
        std::vector<Entry> entries;
        int delivering = 0;  // deliveries of this pair under way (they nest)
        void compact();
    };

    std::shared_ptr<ListenerList> find(const engine::Value& mainEvent,
                                       const engine::Value& subEvent) const;

    // Key of a pair: the events' kinds and values in one text.
    std::unordered_map<std::string, std::shared_ptr<ListenerList>> _listeners;
};

}  // namespace framework
