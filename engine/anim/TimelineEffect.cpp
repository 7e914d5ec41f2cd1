/*
 * Plays one of the effect's timelines at a time. runTimeline applies the values at time 0 and
 * schedules tick, which moves the clock on, applies the tracks and then runs the callbacks passed
 * on the way. Callbacks are arbitrary functions that may stop or restart playback, so tick gives
 * up its frame as soon as fireCallbacks reports such a change.
 */
#include "engine/anim/TimelineEffect.h"

#include <cmath>

#include "engine/core/Log.h"

namespace engine {

RefPtr<TimelineEffect> TimelineEffect::create(Value owner) {
    return RefPtr<TimelineEffect>(new TimelineEffect(std::move(owner)));
}

TimelineEffect::TimelineEffect(Value owner) : Node("TimelineEffect"), _owner(std::move(owner)) {}

void TimelineEffect::addTimeline(Timeline timeline) { _timelines.push_back(std::move(timeline)); }

std::vector<std::string> TimelineEffect::timelineNames() const {
    std::vector<std::string> names;
    for (const auto& t : _timelines) names.push_back(t.name);
    return names;
}

const std::string& TimelineEffect::runningTimeline() const {
    static const std::string none;
    return _running < 0 ? none : _timelines[_running].name;
}

// An unknown name leaves a timeline that is already playing untouched.
bool TimelineEffect::runTimeline(const std::string& name) {
    for (std::size_t i = 0; i < _timelines.size(); ++i) {
        if (_timelines[i].name != name) continue;
        _running = static_cast<int>(i);
        _elapsed = 0;
        _firstTick = true;
        ++_runId;
        applyTracks(0);
        schedule(Callback::of<&TimelineEffect::tick>(this));
        return true;
    }
    logWarn("timeline effect: no timeline \"" + name + "\"");
    return false;
}

// The nodes keep the values last applied, and elapsed() keeps its last value.
void TimelineEffect::stopTimeline() {
    _running = -1;
    unschedule(Callback::of<&TimelineEffect::tick>(this));
}

void TimelineEffect::applyTracks(double t) const {
    for (const auto& track : _timelines[_running].tracks) track.apply(t);
}

bool TimelineEffect::fireCallbacks(double from, double to, std::vector<bool>& fired) {
    unsigned run = _runId;
    // Copied: a callback may replace the timelines' owner record or the running timeline.
    std::vector<TimelineCallback> callbacks = _timelines[_running].callbacks;
    fired.resize(callbacks.size());
    for (std::size_t i = 0; i < callbacks.size(); ++i) {
        const TimelineCallback& cb = callbacks[i];
        // The start is excluded because the previous frame already ran callbacks at that time.
        // Time 0 has no previous frame, so _firstTick lets it in; the flag also stops a second run
        // when a frame of zero length leaves the clock at 0.
        bool inRange =
            cb.time <= to && (cb.time > from || (from == 0 && _firstTick && cb.time == 0));
        if (!inRange || fired[i]) continue;
        fired[i] = true;
        Value fn = _owner.get(cb.name);
        if (fn.isFunction()) {
            fn.asFunction()();
        } else {
            logDebug("timeline effect: the owner has no function \"" + cb.name + "\"");
        }
        // The run id catches a restart of the same timeline, which the index alone would not show.
        // Returning false keeps tick from overwriting the new run's clock.
        if (run != _runId || _running < 0 ||
            !isScheduled(Callback::of<&TimelineEffect::tick>(this))) {
            return false;
        }
    }
    return true;
}

void TimelineEffect::tick(const Value& dt) {
    if (_running < 0) return;
    RefPtr<TimelineEffect> hold(this);  // a callback may remove and release the effect
    const double duration = _timelines[_running].duration;
    double from = _elapsed;
    double to = _elapsed + dt.asReal();
    // A frame spanning several laps runs each callback once, as the scheduler
    // runs a late timer once: whole laps are skipped, never replayed one by one.
    std::vector<bool> fired;
    while (true) {
        double end = to < duration ? to : duration;
        applyTracks(end);
        if (!fireCallbacks(from, end, fired)) return;
        _firstTick = false;
        if (to < duration) {
            _elapsed = to;
            return;
        }
        if (!_timelines[_running].loop || duration <= 0) {
            _elapsed = duration;
            stopTimeline();
            return;
        }
        // Another lap: callbacks at time 0 run again at its start.
        to = std::fmod(to - duration, duration);
        from = 0;
        _firstTick = true;
        // Puts the start values in place before the callbacks and keys of the new lap take over.
        applyTracks(0);
    }
}

}  // namespace engine
