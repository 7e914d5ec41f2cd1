/*
 * Animates the node that NumFactory builds for a critical hit. The digits, found by the hurt type
 * as their tag, pop on each part and carry the completion; the caption images, found by name, are
 * started on part 2 only and timed by captionSpan. Without the digits nothing plays and done is
 * not called.
 */
#include "modules/battle/core/blood/effect/BloodCritEffect.h"

#include "engine/action/Actions.h"
#include "modules/battle/core/blood/effect/BloodMinusEffect.h"

namespace battleCore {

namespace {

using engine::DelayTime;
using engine::FadeTo;
using engine::ScaleTo;
using engine::Sequence;
using engine::Spawn;

// A caption may have been stopped halfway through a swell, so position, scale and opacity are all
// set back before it starts again.
void place(engine::Node* caption, const engine::Vec2& at) {
    caption->stopAllActions();
    caption->setPosition(at);
    caption->setScale(1);
    caption->setOpacity(255);
}

}  // namespace

void BloodCritEffect::play(engine::Node* node, double t, int curCount, int fCount, int hurtType,
                           const engine::Callback& done) {
    engine::Node* number = node ? node->getChildByTag(hurtType) : nullptr;
    BloodMinusEffect::pop(number, t, done);
    if (!number || curCount != 2) return;
    const double T = captionSpan(t, fCount);
    const engine::Vec2 at = number->getPosition();
    if (engine::Node* bg = node->getChildByName("bg_eff")) {
        place(bg, at + engine::Vec2{0, 40});
        // A Spawn lasts as long as its longest action. With T = 0.6 the first scaling is done at
        // 0.1 s and the fade at 0.15 s, when the settling starts; that ends at 0.3 s.
        bg->runAction(Sequence::create(Spawn::create(FadeTo::create(T / 4, 100), ScaleTo::create(T / 6, 1.2)),
                                       Spawn::create(FadeTo::create(T / 4, 255), ScaleTo::create(T / 6, 1))));
    }
    const struct {
        const char* name;
        engine::Vec2 offset;
        double wait;
    } swells[] = {{"bao_eff", {-12, 40}, T / 2}, {"ji_eff", {12, 44}, T / 1.5}};
    for (const auto& swell : swells) {
        engine::Node* image = node->getChildByName(swell.name);
        if (!image) continue;
        place(image, at + swell.offset);
        image->runAction(Sequence::create(
            DelayTime::create(swell.wait),
            Spawn::create(FadeTo::create(T / 3, 150), ScaleTo::create(T / 4, 2)),
            Spawn::create(FadeTo::create(T / 3, 255), ScaleTo::create(T / 4, 1))));
    }
}

}  // namespace battleCore
