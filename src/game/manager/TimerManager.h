#pragma once
// Millisecond timers on the engine scheduler, keyed by (callback, owner): a
// new timer for a pair replaces the pair's old one, while two lambdas are two
// callbacks and so two timers. A timer calls its callback with the list of
// extra arguments given at add, never while its owner is absent; an owner
// that is gone drops its timers at their next turn. Intervals run on the
// scheduler's scaled time. Everything is cancelled when a game state ends.
#include <cstdint>
#include <memory>
#include <unordered_map>
#include <vector>

#include "engine/core/Callback.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"
#include "engine/scene/Scheduler.h"

namespace game {

class TimerManager {
public:
    explicit TimerManager(engine::Scheduler& scheduler) : _scheduler(scheduler) {}
    ~TimerManager() { finalize(); }
    TimerManager(const TimerManager&) = delete;
    TimerManager& operator=(const TimerManager&) = delete;

    // Starts with no timers; from now on addOnce schedules instead of calling at once.
    void init();
    // Cancels every timer; the service stays usable.
    void finalize();

    // Replaces the pair's timer with one that calls `callback` every `delayMs`
    // (0: every frame), at most `count` times (-1: until removed). Count 0
    // only cancels. Nothing happens without a callback.
    void add(int64_t delayMs, const engine::Callback& callback, const engine::Ref* owner,
             int count = -1, std::vector<engine::Value> extra = {});
    // add with a count of 1; before the first init it calls the callback at once.
    void addOnce(int64_t delayMs, const engine::Callback& callback, const engine::Ref* owner,
                 std::vector<engine::Value> extra = {});
    // Cancels the pair's timer; may be called from inside the timer's own call.
    void remove(const engine::Callback& callback, const engine::Ref* owner);

    bool has(const engine::Callback& callback, const engine::Ref* owner) const;
    std::size_t count() const { return _entries.size(); }

private:
    // A pair as the addresses that tell it apart: its function, its
    // callback's object and its owner (by their liveness tokens). The entry
    // holds the callback and the owner's token, so neither address is
    // reused while it exists, and a look-up copies nothing.
    struct Key {
        engine::Callback::FunctionKey function = 0;
        const void* callbackObject = nullptr;
        const void* owner = nullptr;  // null: no owner, a key of its own
        friend bool operator==(const Key&, const Key&) = default;
    };
    struct KeyHash {
        std::size_t operator()(const Key& k) const {
            const std::hash<const void*> address;
            return std::hash<engine::Callback::FunctionKey>()(k.function) * 31u ^
                   address(k.callbackObject) ^ (address(k.owner) << 1);
        }
    };
    struct Entry {
        engine::Callback callback;
        engine::Callback schedule;  // the scheduler's handle
        engine::WeakRef<engine::Ref> owner;
        bool hasOwner = false;
        std::vector<engine::Value> extra;
        int fired = 0;
        int limit = -1;
    };
    using Entries = std::unordered_map<Key, Entry, KeyHash>;

    static Key keyOf(const engine::Callback& callback, const engine::Ref* owner);
    void fire(const Key& key);
    void drop(Entries::iterator it);

    engine::Scheduler& _scheduler;
    bool _initialized = false;
    Entries _entries;
};

}  // namespace game
