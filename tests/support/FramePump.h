#pragma once
// Runs the client's frames until something has happened. Each frame steps the
// clock by one frame interval (through the given step function), and while
// the awaited condition is still false it waits on the test servers' sockets
// for a few milliseconds of real time, so I/O that is under way completes
// before any time-out the test did not step past. No test sleeps.
#include <poll.h>

#include <functional>
#include <vector>

namespace testsupport {

class FramePump {
public:
    static constexpr double FRAME_SECONDS = 1.0 / 60.0;
    static constexpr int WAIT_MILLISECONDS = 5;

    using StepFunction = std::function<void(double dt)>;
    using WaitSetFunction = std::function<void(std::vector<pollfd>&)>;

    explicit FramePump(StepFunction step) : _step(std::move(step)) {}

    // Adds sockets to wait on between frames (a server's appendWaitSet).
    void addWaitSet(WaitSetFunction waitSet) { _waitSets.push_back(std::move(waitSet)); }

    // Runs one frame (no waiting).
    void step() { _step(FRAME_SECONDS); }
    // Steps up to maxFrames frames; true as soon as the predicate holds
    // (checked before each frame), false when it never did.
    bool pumpUntil(const std::function<bool()>& predicate, int maxFrames);
    // Steps exactly this many frames, waiting on the sockets after each.
    void pumpFrames(int frames);

private:
    void waitOnSockets();

    StepFunction _step;
    std::vector<WaitSetFunction> _waitSets;
};

}  // namespace testsupport
