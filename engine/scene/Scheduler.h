#pragma once
// Per-frame and interval callbacks keyed by Callback: a new schedule with the
// same callback (the same object and function) replaces the old one, while two
// lambdas never replace one another. An unschedule or replacement during a
// pass takes effect in that pass; a callback may reschedule its own key.
// Schedules run on engine time (the time scale applies) unless made unscaled.
//
// Timing: a schedule runs at most once per pass. An interval shorter than the
// frame therefore runs once a frame, and the callback gets the real elapsed
// time since its last run; the remainder past the interval carries over to
// keep the phase, but missed runs are never caught up in a burst. Schedules
// made during a pass first run in the next pass. Per-frame and interval
// schedules run in one order: priority, then the order they were made (a
// replacement counts as newly made). A schedule whose owner is gone is
// dropped at its next turn with one log line.
#include <cstddef>
#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/Callback.h"

namespace engine {

class Scheduler {
public:
    static constexpr unsigned REPEAT_FOREVER = std::numeric_limits<unsigned>::max();

    struct Options {
        double interval = 0;            // seconds; 0 means every frame
        unsigned repeat = REPEAT_FOREVER;  // extra runs after the first; 0 = one-shot
        double delay = -1;              // first run after this; <0 means after `interval`
        bool paused = false;
        bool scaled = true;             // follows the engine time scale
        int priority = 0;               // per-frame callbacks: lower runs first
    };

    // The callback gets the elapsed seconds since its last run (a real number Value).
    // The owner (the callback's owner by default) lets unscheduleAllFor/pause find it.
    void schedule(const Callback& cb, const Options& opt, const Ref* owner = nullptr);
    void scheduleOnce(const Callback& cb, double delay, const Ref* owner = nullptr);
    void unschedule(const Callback& cb);
    void unscheduleAllFor(const Ref* owner);
    void unscheduleAll();
    bool isScheduled(const Callback& cb) const;
    void pauseTarget(const Ref* owner);
    void resumeTarget(const Ref* owner);
    bool isTargetPaused(const Ref* owner) const;
    std::size_t count() const;

    // One pass; `dt` real seconds, `scale` the engine time scale.
    void update(double dt, double scale);

    Scheduler();
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

private:
    struct Impl;
    std::unique_ptr<Impl> _impl;
};

}  // namespace engine
