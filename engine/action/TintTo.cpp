/*
 * Blends a node's colour, channel by channel, from the one it has when the action starts to a
 * fixed goal.
 */
#include "engine/action/TintTo.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

RefPtr<TintTo> TintTo::create(double duration, const Color3B& color) {
    return RefPtr<TintTo>(new TintTo(duration, color));
}

TintTo::TintTo(double duration, const Color3B& color)
    : ActionInterval("TintTo", duration), _to(color) {}

RefPtr<Action> TintTo::clone() const { return create(_duration, _to); }

void TintTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // Read at each start, not at creation, so a rerun blends from the colour the node has by then.
    _from = target->getColor();
}

void TintTo::update(double t) {
    if (!_target) return;
    auto mix = [t](std::uint8_t a, std::uint8_t b) {
        // Rounds to the nearest step: from 10 to 13 at t = 0.5 is 11.5, which gives 12.
        return static_cast<std::uint8_t>(std::lround(a + (static_cast<double>(b) - a) * t));
    };
    _target->setColor(Color3B(mix(_from.r, _to.r), mix(_from.g, _to.g), mix(_from.b, _to.b)));
}

}  // namespace engine
