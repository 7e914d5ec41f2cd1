/*
 * Loads skeleton data once per key and recycles the instances made from it. getInstance calls
 * preLoad and builds on the shared data; push queues an instance as idle and pop takes the oldest.
 * The queues in _modelPool hold plain pointers, while _held owns the instances from their first
 * push on, so the two must be kept in step. autoRelease, run by the sweep timer or by finalize, is
 * where that ownership ends.
 */
#include "component/SpinePool.h"

#include "engine/anim/SkeletonCache.h"
#include "engine/core/Clock.h"
#include "framework/log/Logger.h"
#include "game/manager/TimerManager.h"

namespace component {

SpinePool::SpinePool(std::string kind, game::TimerManager& timers, const engine::FileUtils& files,
                     const engine::Clock& clock)
    : Ref(std::move(kind)), _timers(timers), _files(files), _clock(clock) {}

void SpinePool::preLoad(const std::string& key) {
    if (_spineList.count(key) || _failed.count(key)) return;
    engine::SkeletonCache* cache = engine::SkeletonCache::current();
    // Without a cache nothing is recorded as failed, so a later call can still load the key.
    if (!cache) return;
    const auto [skeleton, atlas] = resourcesOf(key);
    if (auto data = cache->getData(skeleton, atlas)) {
        _spineList[key] = data;
    } else if (_failed.size() < MAX_FAILED_KEYS) {
        _failed.insert(key);
    }
}

void SpinePool::decodePicturesAhead() const {
    for (const auto& [key, data] : _spineList) data->decodePicturesAhead(std::nullopt);
}

engine::RefPtr<engine::SkeletonAnimation> SpinePool::getInstance(const std::string& key) {
    preLoad(key);
    auto it = _spineList.find(key);
    return it == _spineList.end() ? nullptr : engine::SkeletonAnimation::create(it->second);
}

void SpinePool::push(const std::string& key, engine::SkeletonAnimation* instance) {
    if (!instance) return;
    // The flag keeps later pushes from starting a second timer; finalize clears it so that the
    // next push starts one again.
    if (!_initTimer) {
        _initTimer = true;
        _timers.add(TRIGGER_TIME * 1000, engine::Callback::of<&SpinePool::onSweep>(this), this);
    }
    Held& held = _held[instance];
    // The reference is taken at the first push and kept through later pops; a repeated push only
    // renews the time.
    if (!held.instance) held.instance = instance;
    held.pushTime = _clock.wallSeconds();
    _modelPool[key].push_back(instance);
}

engine::RefPtr<engine::SkeletonAnimation> SpinePool::pop(const std::string& key) {
    auto it = _modelPool.find(key);
    if (it == _modelPool.end() || it->second.empty()) return nullptr;
    engine::RefPtr<engine::SkeletonAnimation> instance = it->second.front();
    // Only the queue entry goes. The instance stays in _held, but sweeps walk the queues, so they
    // pass over it while it is in use.
    it->second.pop_front();
    return instance;
}

void SpinePool::autoRelease(bool all) {
    const int64_t now = _clock.wallSeconds();
    for (auto& [key, idle] : _modelPool) {
        std::deque<engine::SkeletonAnimation*> kept;
        for (engine::SkeletonAnimation* instance : idle) {
            auto held = _held.find(instance);
            if (held == _held.end()) continue;  // pushed twice while idle: freed already
            // The limit is inclusive: idle for 3600 seconds stays, 3601 is freed.
            if (!all && now - held->second.pushTime <= SAVE_TIME) {
                kept.push_back(instance);
                continue;
            }
            // Cleanup has to come before the erase, which may drop the last reference.
            instance->cleanup();
            _held.erase(held);
        }
        idle = std::move(kept);
    }
}

void SpinePool::onSweep() { autoRelease(); }

// The loaded data and the failed keys are kept, so the pool can be used again without loading
// anything twice.
void SpinePool::finalize() {
    _timers.remove(engine::Callback::of<&SpinePool::onSweep>(this), this);
    _initTimer = false;
    autoRelease(true);
}

std::size_t SpinePool::idleCount(const std::string& key) const {
    auto it = _modelPool.find(key);
    return it == _modelPool.end() ? 0 : it->second.size();
}

}  // namespace component
