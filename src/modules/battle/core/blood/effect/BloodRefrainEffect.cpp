/*
 * Animates the node of a counter hit on the same plan as the critical one: the digits, found by
 * tag, pop on each part and carry done, and the two caption images are started on part 2. Both
 * images sit 40 above the digits and are timed by captionSpan from BloodCritEffect.h. If the
 * digits are missing, nothing plays and done is not called.
 */
#include "modules/battle/core/blood/effect/BloodRefrainEffect.h"

#include "engine/action/Actions.h"
#include "modules/battle/core/blood/effect/BloodCritEffect.h"
#include "modules/battle/core/blood/effect/BloodMinusEffect.h"

namespace battleCore {

namespace {

using engine::DelayTime;
using engine::FadeTo;
using engine::RotateTo;
using engine::ScaleTo;
using engine::Sequence;
using engine::Spawn;

// The rotation is set back too, because the background's turn leaves it at 180 degrees.
void place(engine::Node* caption, const engine::Vec2& at, double rotation) {
    caption->stopAllActions();
    caption->setPosition(at);
    caption->setRotation(rotation);
    caption->setScale(1);
    caption->setOpacity(255);
}

}  // namespace

void BloodRefrainEffect::play(engine::Node* node, double t, int curCount, int fCount, int hurtType,
                              const engine::Callback& done) {
    engine::Node* number = node ? node->getChildByTag(hurtType) : nullptr;
    BloodMinusEffect::pop(number, t, done);
    if (!number || curCount != 2) return;
    const double T = captionSpan(t, fCount);
    const engine::Vec2 at = number->getPosition() + engine::Vec2{0, 40};
    if (engine::Node* bg = node->getChildByName("bg_eff")) {
        place(bg, at, -16.15);
        // The turn is the longest of the first three at T / 2. With T = 0.8 the fade and swell are
        // done at 0.2 s, the settling starts at 0.4 s and ends at 0.8 s.
        bg->runAction(Sequence::create(
            Spawn::create(RotateTo::create(T / 2, 180), FadeTo::create(T / 4, 100),
                          ScaleTo::create(T / 4, 1.2)),
            Spawn::create(FadeTo::create(T / 2, 255), ScaleTo::create(T / 4, 1))));
    }
    if (engine::Node* kz = node->getChildByName("kz_eff")) {
        place(kz, at, -8.56);
        kz->runAction(Sequence::create(
            DelayTime::create(T / 4), Spawn::create(FadeTo::create(T / 2, 150), ScaleTo::create(T / 4, 2)),
            Spawn::create(FadeTo::create(T / 2, 255), ScaleTo::create(T / 4, 1))));
    }
}

}  // namespace battleCore
