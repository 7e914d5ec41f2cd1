#pragma once
// The time a layer of the running scene takes to go: removed from its parent,
// then freed by the next frame's graveyard phase. Shared by the teardown
// benchmarks of one binary.
#include <chrono>

#include "engine/scene/Director.h"
#include "engine/scene/Node.h"

namespace benchsupport {

inline double teardownSeconds(engine::Director& director, engine::RefPtr<engine::Node> layer) {
    auto t0 = std::chrono::steady_clock::now();
    layer->removeFromParent();
    layer = nullptr;
    director.stepFrame(1.0 / 60.0);
    return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
}

}  // namespace benchsupport
