/*
 * Wraps an action and forwards start, stop and step to it, scaling only the time passed to step().
 */
#include "engine/action/Speed.h"

namespace engine {

RefPtr<Speed> Speed::create(RefPtr<ActionInterval> action, double speed) {
    return RefPtr<Speed>(new Speed(std::move(action), speed));
}

Speed::Speed(RefPtr<ActionInterval> action, double speed)
    : Action("Speed"), _inner(std::move(action)), _speed(speed) {}

RefPtr<Action> Speed::clone() const { return create(cloneAs(*_inner), _speed); }

void Speed::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _inner->startWithTarget(target);
}

void Speed::stop() {
    _inner->stop();
    Action::stop();
}

void Speed::step(double dt) { _inner->step(dt * _speed); }

}  // namespace engine
