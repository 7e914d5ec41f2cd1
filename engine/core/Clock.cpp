#include "engine/core/Clock.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace engine {

namespace {

// A manual clock starts on a fixed date so that tests repeat exactly.
constexpr double MANUAL_WALL_START = 1767225600;  // 2026-01-01 00:00:00 UTC

double steadySeconds() {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch())
        .count();
}

double cpuSeconds() { return static_cast<double>(std::clock()) / CLOCKS_PER_SEC; }

}  // namespace

Clock::Clock(Mode mode) : _mode(mode) {
    if (_mode == Mode::Real) {
        _wallBase =
            std::chrono::duration<double>(std::chrono::system_clock::now().time_since_epoch())
                .count();
        _processorBase = cpuSeconds();
    } else {
        _wallBase = MANUAL_WALL_START;
    }
}

int64_t Clock::wallSeconds() const { return static_cast<int64_t>(std::floor(wallTime())); }

void Clock::setWallTime(double epochSeconds) {
    _wallBase = epochSeconds - _monotonic;
    _wallJump = 0;
}

double Clock::processorTime() const {
    // The manual reading follows the monotonic clock, so a test's frame stamps repeat exactly.
    return _mode == Mode::Real ? cpuSeconds() - _processorBase : _monotonic;
}

double Clock::advance(double dt) {
    if (!(dt > 0)) return 0;
    _monotonic += dt;
    const double scaled = dt * _timeScale;
    _engine += scaled;
    return scaled;
}

double Clock::sampleRealDelta() {
    if (_mode != Mode::Real) return 0;
    const double now = steadySeconds();
    const double delta = _lastRealSample < 0 ? 0 : now - _lastRealSample;
    _lastRealSample = now;
    return delta;
}

}  // namespace engine
