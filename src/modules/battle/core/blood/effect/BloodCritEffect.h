#pragma once
// A critical hit's number: the digits pop like an ordinary number and, on
// the first part of a change only, the caption ("bg_eff", "bao_eff",
// "ji_eff") swells and settles over the whole change.
#include "engine/core/Callback.h"
#include "engine/scene/Node.h"

namespace battleCore {

class BloodCritEffect {
public:
    static void play(engine::Node* node, double t, int curCount, int fCount, int hurtType,
                     const engine::Callback& done);
};

// The time a caption spans: the part's time for every part of the change.
inline double captionSpan(double t, int fCount) { return fCount > 1 ? t * fCount : t; }

}  // namespace battleCore
