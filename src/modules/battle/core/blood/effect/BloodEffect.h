#pragma once
// One part of a health change on its hurt-number node: picks the animation
// for the hurt type (EffectFactory) and plays it, then calls the record's
// callback. Every animation is made of engine actions, so the time scale
// shortens it in proportion.
#include "engine/core/Callback.h"
#include "engine/scene/Node.h"

namespace battleCore {

class BloodEffect {
public:
    struct Record {
        engine::Node* effectNode = nullptr;  // visible, showing the part's value
        int hurtType = 0;
        double actionTime = 0;  // the part's seconds
        int curCount = 2;       // the first part of a change is numbered 2
        int fCount = 1;         // parts in the change
        engine::Callback callback;
    };

    static void play(const Record& record);
};

// The animations EffectFactory hands out share this form.
using BloodAnimation = void (*)(engine::Node* node, double t, int curCount, int fCount,
                                int hurtType, const engine::Callback& done);

}  // namespace battleCore
