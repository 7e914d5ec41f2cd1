#pragma once
// The injectable clock. In the client it follows real time; tests drive it
// with Director::stepFrame(dt), which moves the monotonic and wall clocks by
// dt and engine time by dt times the time scale. Every time-out of the client
// (HTTP, connect, heartbeat, overlays) is measured on this clock. A manual
// clock starts at wall time 2026-01-01 00:00:00 UTC, so tests repeat exactly.
#include <cstdint>

namespace engine {

class Clock {
public:
    enum class Mode { Real, Manual };

    explicit Clock(Mode mode = Mode::Manual);

    Mode mode() const { return _mode; }

    // Seconds since the clock was made; never goes back.
    double monotonic() const { return _monotonic; }
    int64_t monotonicMs() const { return static_cast<int64_t>(_monotonic * 1000.0); }
    // Scaled engine time in seconds (actions, animations, scheduled callbacks).
    double engineTime() const { return _engine; }
    // Wall time in whole seconds since the epoch; it can jump (day change, tests).
    int64_t wallSeconds() const;
    double wallTime() const { return _wallBase + _monotonic + _wallJump; }
    void setWallTime(double epochSeconds);
    void jumpWall(double seconds) { _wallJump += seconds; }
    // Processor-time reading in seconds (the network's frame stamp).
    double processorTime() const;

    double timeScale() const { return _timeScale; }
    void setTimeScale(double s) { _timeScale = s < 0 ? 0 : s; }

    // Advances by dt seconds of real time (engine time by dt * scale); returns the scaled dt.
    double advance(double dt);
    // Real mode: reads the system clocks and returns the seconds since the last call.
    double sampleRealDelta();

private:
    Mode _mode;
    double _monotonic = 0;
    double _engine = 0;
    double _wallBase = 0;
    double _wallJump = 0;
    double _timeScale = 1;
    double _processorBase = 0;
    double _lastRealSample = -1;
};

}  // namespace engine
