/*
 * Plays the pop by scale alone; play drops the part numbers, so the parts of a change all pop
 * alike.
 */
#include "modules/battle/core/blood/effect/BloodMinusEffect.h"

#include "engine/action/Actions.h"

namespace battleCore {

void BloodMinusEffect::play(engine::Node* node, double t, int, int, int,
                            const engine::Callback& done) {
    pop(node, t, done);
}

// The two steps add up to t, so done comes at the part's end; a null node returns without it.
void BloodMinusEffect::pop(engine::Node* node, double t, const engine::Callback& done) {
    if (!node) return;
    node->setScale(0.5);
    node->runAction(engine::Sequence::create(engine::ScaleTo::create(t / 4, 0.9),
                                             engine::ScaleTo::create(3 * t / 4, 1.0),
                                             engine::CallFunc::create(done)));
}

}  // namespace battleCore
