#pragma once
// A counter (restraint) hit's number: the digits pop like an ordinary number
// and, on the first part of a change only, the caption ("bg_eff" turning,
// "kz_eff" swelling) plays over the whole change.
#include "engine/core/Callback.h"
#include "engine/scene/Node.h"

namespace battleCore {

class BloodRefrainEffect {
public:
    static void play(engine::Node* node, double t, int curCount, int fCount, int hurtType,
                     const engine::Callback& done);
};

}  // namespace battleCore
