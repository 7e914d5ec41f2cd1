#include "engine/action/Action.h"

#include <algorithm>

#include "engine/action/Timing.h"

namespace engine {

void Action::startWithTarget(Node* target) {
    _originalTarget = target;
    _target = target;
}

void Action::stop() { _target = nullptr; }

void Action::update(double) {}

void ActionInterval::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    _elapsed = 0;
    _firstTick = true;
}

void ActionInterval::step(double dt) {
    _firstTick = false;
    _elapsed += dt;
    // Frame times summed in floating point fall a hair short of the end (30
    // frames of 1/60 s give 0.49999...): that frame is the last one.
    if (reached(_elapsed, _duration)) _elapsed = std::max(_elapsed, _duration);
    double t = _duration > 0 ? _elapsed / _duration : 1.0;
    update(t < 0 ? 0 : (t > 1 ? 1 : t));
}

void ActionInstant::startWithTarget(Node* target) {
    FiniteTimeAction::startWithTarget(target);
    _done = false;
}

void ActionInstant::step(double) {
    _done = true;
    update(1);
}

}  // namespace engine
