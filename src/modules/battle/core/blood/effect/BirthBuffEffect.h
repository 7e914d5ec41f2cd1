#pragma once
// The rise of one start-of-battle buff icon: hidden at a tenth of its size,
// shown after the delay, it grows while rising 28 px (times the factor) in a
// quarter of the duration, then rises 75 px more while fading out, and calls
// its own completion once. Icons of many stacks rise side by side.
#include "engine/core/Callback.h"
#include "engine/scene/Node.h"

namespace battleCore {

class BirthBuffEffect {
public:
    static constexpr double DEFAULT_SECONDS = 1.2;

    static void play(engine::Node* node, double delaySeconds, const engine::Callback& done,
                     double factor = 1, double seconds = DEFAULT_SECONDS);
};

}  // namespace battleCore
