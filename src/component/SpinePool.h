#pragma once
// Idle skeleton instances by key, and the parsed skeleton each key's
// instances share. A key's data is loaded once (preLoad) and held for the
// whole run, so clearing the skeleton cache at a state's end parses nothing
// again; a key whose files could not be read is not tried again (up to
// MAX_FAILED_KEYS of them, so a peer naming endless ids holds no more). An
// instance pushed once stays held here from then on, idle or in use again,
// and is handed out again oldest first; a sweep every 60 s (from the first
// push since the pool was made or finalized) frees the instances idle for
// more than an hour. finalize (at a state's end) stops the sweep and frees
// every idle instance; instances in use are never freed here.
// SpineModelPool and SpineEffectPool differ only in the files of a key.
#include <cstddef>
#include <cstdint>
#include <deque>
#include <map>
#include <set>
#include <string>
#include <unordered_map>
#include <utility>

#include "engine/anim/SkeletonAnimation.h"
#include "engine/core/Callback.h"
#include "engine/core/Ref.h"

namespace engine {
class Clock;
class FileUtils;
}  // namespace engine

namespace game {
class TimerManager;
}

namespace component {

class SpinePool : public engine::Ref {
public:
    static constexpr int64_t SAVE_TIME = 3600;   // seconds an instance may stay idle
    static constexpr int64_t TRIGGER_TIME = 60;  // seconds between two sweeps
    static constexpr std::size_t MAX_FAILED_KEYS = 1024;

    // Loads and holds the key's skeleton data when none is held.
    void preLoad(const std::string& key);
    // Has the pictures of every key's data held here decoded on the texture
    // thread, for instances about to be made and drawn (a battle's effects).
    void decodePicturesAhead() const;
    // A new instance sharing the key's data; null when its files cannot be read.
    engine::RefPtr<engine::SkeletonAnimation> getInstance(const std::string& key);
    void push(const std::string& key, engine::SkeletonAnimation* instance);
    // The oldest idle instance of the key, no longer idle; null when none.
    engine::RefPtr<engine::SkeletonAnimation> pop(const std::string& key);
    // Frees the idle instances that have waited more than SAVE_TIME, or all of them.
    void autoRelease(bool all = false);
    void finalize();

    std::size_t idleCount(const std::string& key) const;
    // How many instances the pool holds, idle or in use.
    std::size_t heldCount() const { return _held.size(); }
    bool isSweeping() const { return _initTimer; }
    game::TimerManager& timers() const { return _timers; }

protected:
    SpinePool(std::string kind, game::TimerManager& timers, const engine::FileUtils& files,
              const engine::Clock& clock);
    // The skeleton and atlas files of a key.
    virtual std::pair<std::string, std::string> resourcesOf(const std::string& key) = 0;
    const engine::FileUtils& files() const { return _files; }

private:
    void onSweep();

    game::TimerManager& _timers;
    const engine::FileUtils& _files;
    const engine::Clock& _clock;
    std::map<std::string, engine::RefPtr<engine::SkeletonData>> _spineList;
    std::set<std::string> _failed;
    std::map<std::string, std::deque<engine::SkeletonAnimation*>> _modelPool;
    struct Held {
        engine::RefPtr<engine::SkeletonAnimation> instance;
        int64_t pushTime = 0;
    };
    // The isInPool mark: the pool's one reference on an instance, and when it was last pushed.
    std::unordered_map<const engine::SkeletonAnimation*, Held> _held;
    bool _initTimer = false;
};

}  // namespace component
