/*
 * Keeps a list of countdowns and ticks them all from one shared timer. add stamps an entry with
 * the current server-time copy and starts the timer if needed; update works out what is left from
 * that stamp, calls back and drops what has ended. Each entry gets a fresh id, by which update
 * tells an entry from a later one for the same callback and owner. init must run before countdowns
 * are added, since it resets the time they are measured against.
 */
#include "game/manager/CountDownManager.h"

#include <algorithm>
#include <cmath>

#include "engine/core/ErrorBoundary.h"
#include "engine/core/Log.h"

namespace game {

CountDownManager::CountDownManager(TimerManager& timers, GameConfig& config,
                                   const engine::Clock& clock)
    : Ref("CountDownManager"), _timers(timers), _config(config), _clock(clock) {}

CountDownManager::~CountDownManager() = default;

void CountDownManager::init() {
    _config.serverTime = static_cast<double>(_clock.wallSeconds());
    // Old entries carry stamps from the previous time copy and would give wrong remaining times
    // against the new one.
    _countMap.clear();
    _curCountTime = 0;
    _isRunning = false;
}

void CountDownManager::finalize() { stopCountDown(); }

void CountDownManager::startCountDown() {
    _isRunning = true;
    // stopCountDown finds the timer by this same callback and owner, so the two calls must change
    // together.
    _timers.add(1000, engine::Callback::of<&CountDownManager::update>(this), this, -1);
}

void CountDownManager::stopCountDown() {
    _timers.remove(engine::Callback::of<&CountDownManager::update>(this), this);
    _isRunning = false;
}

std::vector<CountDownManager::Entry>::iterator CountDownManager::find(
    const engine::Callback& onTick, const engine::Ref* owner) {
    // Owners are compared by life token, not by address. The entry shares ownership of the token,
    // so a later object cannot be mistaken for a dead owner. No owner matches only entries without
    // one.
    auto ownerKey = owner ? owner->life() : nullptr;
    return std::find_if(_countMap.begin(), _countMap.end(), [&](const Entry& e) {
        return e.onTick == onTick && e.ownerKey == ownerKey;
    });
}

void CountDownManager::add(int64_t remainSeconds, const engine::Callback& onTick,
                           const engine::Ref* owner) {
    if (!_isRunning) startCountDown();
    Entry entry{onTick,   owner ? owner->life() : nullptr, owner, remainSeconds, _config.serverTime,
                _nextId++};
    // A replaced entry keeps its place in the list but gets a new id and a new start time.
    auto it = find(onTick, owner);
    if (it != _countMap.end()) {
        *it = std::move(entry);
    } else {
        _countMap.push_back(std::move(entry));
    }
}

void CountDownManager::remove(const engine::Callback& onTick, const engine::Ref* owner) {
    auto it = find(onTick, owner);
    if (it != _countMap.end()) _countMap.erase(it);
}

// Rounding up keeps the result above 0 until the time has really run out: 10 seconds added at 100
// and read at 103.5 leave 6.5, which gives 7. After a jump of the server time the result can be
// negative.
int64_t CountDownManager::getFixRemainTime(const Entry& entry) const {
    return static_cast<int64_t>(
        std::ceil(static_cast<double>(entry.remainTime) - (_config.serverTime - entry.addTime)));
}

void CountDownManager::update() {
    const double scale = _clock.timeScale();
    const double step = scale > 0 ? 1.0 / scale : 1.0;
    if (_countMap.empty()) {
        // The timer is stopped here and not in remove, so a callback that removes the last entry
        // and adds another needs no restart.
        stopCountDown();
        return;
    }
    // Collects steps until they make a full second: at a time scale of 2 the first call stores 0.5
    // and the second one ticks.
    if (_curCountTime + step < 1) {
        _curCountTime += step;
        return;
    }
    _curCountTime = 0;

    // Callbacks may add and remove countdowns: tick the entries there were at
    // the start, each only while it is still the same entry.
    std::vector<Entry> ticking = _countMap;
    std::vector<uint64_t> ended;
    for (const Entry& entry : ticking) {
        auto still = std::find_if(_countMap.begin(), _countMap.end(),
                                  [&](const Entry& e) { return e.id == entry.id; });
        if (still == _countMap.end()) continue;
        // An entry added without an owner has no token and is never dropped here.
        if (entry.ownerKey && entry.obj.expired()) {
            engine::logInfo("CountDownManager: the owner of a countdown is gone; it is dropped");
            _countMap.erase(still);
            continue;
        }
        const int64_t remaining = getFixRemainTime(entry);
        engine::Value args = engine::Value::list({engine::Value(remaining), engine::Value(step)});
        engine::Callback onTick = entry.onTick;
        // The callback may change _countMap, so the iterator still must not be used after this
        // call.
        engine::guarded("CountDownManager", [&] { onTick(args); });
        if (remaining <= 0) ended.push_back(entry.id);
    }
    // A countdown its own last call added afresh is a new entry and stays.
    _countMap.erase(std::remove_if(_countMap.begin(), _countMap.end(),
                                   [&](const Entry& e) {
                                       return std::find(ended.begin(), ended.end(), e.id) !=
                                              ended.end();
                                   }),
                    _countMap.end());
    // Advanced after the callbacks, so at normal speed a countdown of 3 reports 3, 2, 1 and 0, and
    // is dropped after the 0.
    _config.serverTime += step;
}

}  // namespace game
