/*
 * Turns a hurt type into a plain function pointer by way of the names in HurtEffectType.
 */
#include "modules/battle/core/blood/factories/EffectFactory.h"

#include "modules/battle/core/blood/effect/BloodCritEffect.h"
#include "modules/battle/core/blood/effect/BloodMinusEffect.h"
#include "modules/battle/core/blood/effect/BloodRefrainEffect.h"
#include "modules/battle/core/const/BattleConstants.h"

namespace battleCore {

BloodAnimation EffectFactory::getEffectByType(int hurtType) {
    // Empty for an unknown type; an empty optional equals neither name, so the ordinary pop is
    // returned and the result is never null.
    const auto name = HurtEffectType::of(hurtType);
    if (name == HurtEffectType::BloodCritEffect) return &BloodCritEffect::play;
    if (name == HurtEffectType::BloodRefrainEffect) return &BloodRefrainEffect::play;
    return &BloodMinusEffect::play;
}

}  // namespace battleCore
