#pragma once
// The ordinary pop of a hurt number: from half size to 0.9 in a quarter of the
// part's time, to full size in the rest; it neither moves nor fades.
#include "engine/core/Callback.h"
#include "engine/scene/Node.h"

namespace battleCore {

class BloodMinusEffect {
public:
    static void play(engine::Node* node, double t, int curCount, int fCount, int hurtType,
                     const engine::Callback& done);
    // The pop alone, shared by the captioned effects for their digits.
    static void pop(engine::Node* node, double t, const engine::Callback& done);
};

}  // namespace battleCore
