/*
 * Blends a node's opacity in a straight line between the value read in startWithTarget and a fixed
 * end. FadeIn and FadeOut add only their own create and clone; the stepping is FadeTo's.
 */
#include "engine/action/FadeActions.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

RefPtr<FadeTo> FadeTo::create(double duration, std::uint8_t opacity) {
    return RefPtr<FadeTo>(new FadeTo("FadeTo", duration, opacity));
}

FadeTo::FadeTo(std::string kind, double duration, std::uint8_t opacity)
    : ActionInterval(std::move(kind), duration), _to(opacity) {}

RefPtr<Action> FadeTo::clone() const { return create(_duration, _to); }

void FadeTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _from = target->getOpacity();
}

void FadeTo::update(double t) {
    if (!_target) return;
    // Worked in double and rounded to the nearest whole value: from 255 to 0, t 0.5 gives 127.5,
    // which is set as 128.
    double v = _from + (static_cast<double>(_to) - _from) * t;
    _target->setOpacity(static_cast<std::uint8_t>(std::lround(v)));
}

RefPtr<FadeIn> FadeIn::create(double duration) { return RefPtr<FadeIn>(new FadeIn(duration)); }
// Without this override a copy would be a plain FadeTo and lose its kind.
RefPtr<Action> FadeIn::clone() const { return create(_duration); }

RefPtr<FadeOut> FadeOut::create(double duration) { return RefPtr<FadeOut>(new FadeOut(duration)); }
RefPtr<Action> FadeOut::clone() const { return create(_duration); }

}  // namespace engine
