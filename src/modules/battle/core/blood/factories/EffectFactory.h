#pragma once
// The hurt-number animation of a hurt type, by the name HurtEffectType gives
// it: the critical and the counter captions for their types, the ordinary
// pop for every other type, known or not. Stateless.
#include "modules/battle/core/blood/effect/BloodEffect.h"

namespace battleCore {

class EffectFactory {
public:
    static BloodAnimation getEffectByType(int hurtType);
};

}  // namespace battleCore
