/*
 * Turns a node by setting a start angle plus a share of a difference, both settled by the time
 * startWithTarget returns, so rotation set by other code during the run is overwritten. RotateBy
 * uses its amount unreduced: 720 makes two full turns.
 */
#include "engine/action/RotateActions.h"

#include <cmath>

#include "engine/scene/Node.h"

namespace engine {

RefPtr<RotateTo> RotateTo::create(double duration, double degrees) {
    return RefPtr<RotateTo>(new RotateTo(duration, degrees));
}

RotateTo::RotateTo(double duration, double degrees)
    : ActionInterval("RotateTo", duration), _end(degrees) {}

RefPtr<Action> RotateTo::clone() const { return create(_duration, _end); }

void RotateTo::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    // fmod keeps the sign: -370 becomes -10. A node at 730 is written as 10 from the start of the
    // turn.
    _start = std::fmod(target->getRotation(), 360.0);
    _diff = std::fmod(_end, 360.0) - _start;
    // From 350 to 10 the raw difference is -340, which becomes 20, so the node ends at 370, the
    // same heading as 10. Exactly 180 either way is left alone.
    if (_diff > 180) _diff -= 360;
    if (_diff < -180) _diff += 360;
}

void RotateTo::update(double t) {
    if (_target) _target->setRotation(_start + _diff * t);
}

RefPtr<RotateBy> RotateBy::create(double duration, double degrees) {
    return RefPtr<RotateBy>(new RotateBy(duration, degrees));
}

RotateBy::RotateBy(double duration, double degrees)
    : ActionInterval("RotateBy", duration), _delta(degrees) {}

RefPtr<Action> RotateBy::clone() const { return create(_duration, _delta); }

void RotateBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = target->getRotation();
}

void RotateBy::update(double t) {
    if (_target) _target->setRotation(_start + _delta * t);
}

}  // namespace engine
