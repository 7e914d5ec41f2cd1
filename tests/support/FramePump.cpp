/*
 * Steps frames through the given function and, between them, waits on the sockets that the
 * registered wait sets name.
 */
#include "support/FramePump.h"

#include "support/LoopbackSocket.h"

namespace testsupport {

bool FramePump::pumpUntil(const std::function<bool()>& predicate, int maxFrames) {
    for (int frame = 0; frame < maxFrames; ++frame) {
        if (predicate()) {
            return true;
        }
        _step(FRAME_SECONDS);
        // Checked again after the step, so a frame that fulfils the condition costs no wait.
        if (!predicate()) {
            waitOnSockets();
        }
    }
    // Catches a condition met only during the last wait.
    return predicate();
}

void FramePump::pumpFrames(int frames) {
    for (int frame = 0; frame < frames; ++frame) {
        _step(FRAME_SECONDS);
        waitOnSockets();
    }
}

void FramePump::waitOnSockets() {
    // Gathered afresh for each wait, since the servers' sockets can change from frame to frame.
    std::vector<pollfd> fds;
    for (const WaitSetFunction& waitSet : _waitSets) {
        waitSet(fds);
    }
    waitForSockets(fds, WAIT_MILLISECONDS);
}

}  // namespace testsupport
