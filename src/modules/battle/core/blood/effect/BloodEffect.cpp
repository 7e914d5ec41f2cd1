/*
 * Hands one part of a health change to the animation of its hurt type; a missing node is logged
 * and ends the part without its callback.
 */
#include "modules/battle/core/blood/effect/BloodEffect.h"

#include "framework/log/Logger.h"
#include "modules/battle/core/blood/factories/EffectFactory.h"

namespace battleCore {

void BloodEffect::play(const Record& record) {
    if (!record.effectNode) {
        framework::logger::error("-----blood-effect---item---------nil--------");
        return;
    }
    EffectFactory::getEffectByType(record.hurtType)(record.effectNode, record.actionTime,
                                                    record.curCount, record.fCount,
                                                    record.hurtType, record.callback);
}

}  // namespace battleCore
