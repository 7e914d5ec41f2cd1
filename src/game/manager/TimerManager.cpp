/*
 * Keeps one table entry per callback and owner pair, and each entry holds the handle of its own
 * scheduler job. The job carries only the key, so at every turn the entry is looked up afresh, its
 * owner checked and its count advanced before the callback runs. Adding, removing and firing all
 * work on this one table, so an entry and its job must always go together.
 */
#include "game/manager/TimerManager.h"

#include "engine/core/ErrorBoundary.h"
#include "engine/core/Log.h"

namespace game {

namespace {

// A gap inside the list stays in its place; trailing absent arguments are dropped.
std::vector<engine::Value> trimmed(std::vector<engine::Value> extra) {
    while (!extra.empty() && extra.back().isNull()) extra.pop_back();
    return extra;
}

}  // namespace

TimerManager::Key TimerManager::keyOf(const engine::Callback& callback, const engine::Ref* owner) {
    // The owner is identified by its life token, not its own address; the entry's weak reference
    // keeps that token's address from being reused.
    return Key{callback.functionKey(), callback.ownerKey(), owner ? owner->life().get() : nullptr};
}

void TimerManager::init() {
    finalize();
    _initialized = true;
}

void TimerManager::finalize() {
    for (auto& [key, entry] : _entries) _scheduler.unschedule(entry.schedule);
    _entries.clear();
}

void TimerManager::drop(Entries::iterator it) {
    // Unschedule first: the handle lives inside the entry that the erase destroys.
    _scheduler.unschedule(it->second.schedule);
    _entries.erase(it);
}

void TimerManager::add(int64_t delayMs, const engine::Callback& callback, const engine::Ref* owner,
                       int count, std::vector<engine::Value> extra) {
    if (callback.empty()) return;
    // Removal comes before the count check, so a count of 0 still cancels, and the entry made
    // below starts with fired at 0.
    remove(callback, owner);
    if (count == 0) return;

    const Key key = keyOf(callback, owner);
    Entry& entry = _entries[key];
    entry.callback = callback;
    entry.owner = owner;
    entry.hasOwner = owner != nullptr;
    entry.extra = trimmed(std::move(extra));
    entry.limit = count < 0 ? -1 : count;
    entry.schedule = engine::Callback::lambda([this, key] { fire(key); }, "TimerManager");

    engine::Scheduler::Options options;
    // The scheduler takes seconds: 1500 ms becomes 1.5, and zero or a negative delay becomes 0.0.
    options.interval = delayMs > 0 ? static_cast<double>(delayMs) / 1000.0 : 0.0;
    _scheduler.schedule(entry.schedule, options);
}

void TimerManager::addOnce(int64_t delayMs, const engine::Callback& callback,
                           const engine::Ref* owner, std::vector<engine::Value> extra) {
    // Before init the delay and the owner are both ignored. finalize leaves the flag set, so later
    // calls are still scheduled.
    if (!_initialized) {
        if (callback.empty()) return;
        engine::Value args = engine::Value::listOf(trimmed(std::move(extra)));
        engine::guarded("TimerManager:addOnce", [&] { callback(args); });
        return;
    }
    add(delayMs, callback, owner, 1, std::move(extra));
}

void TimerManager::remove(const engine::Callback& callback, const engine::Ref* owner) {
    if (callback.empty()) return;
    auto it = _entries.find(keyOf(callback, owner));
    if (it != _entries.end()) drop(it);
}

bool TimerManager::has(const engine::Callback& callback, const engine::Ref* owner) const {
    return _entries.count(keyOf(callback, owner)) > 0;
}

void TimerManager::fire(const Key& key) {
    auto it = _entries.find(key);
    if (it == _entries.end()) return;
    Entry& entry = it->second;
    if (!entry.hasOwner) return;
    if (entry.owner.expired()) {
        engine::logInfo("TimerManager: the owner of a timer is gone; the timer is dropped");
        drop(it);
        return;
    }
    // Copies are taken because the drop below destroys the entry. With a limit of 3, the third
    // turn raises fired to 3 and drops the timer before its last call.
    engine::Callback callback = entry.callback;
    engine::Value args = engine::Value::listOf(entry.extra);
    // The last call finds its timer gone already, so it may add the pair afresh.
    if (entry.limit != -1 && ++entry.fired >= entry.limit) drop(it);
    // Runs last, since the callback may add or remove timers and so invalidate the iterator and
    // the entry reference.
    engine::guarded("TimerManager", [&] { callback(args); });
}

}  // namespace game
