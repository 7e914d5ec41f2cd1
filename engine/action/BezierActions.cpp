/*
 * Moves a node along a cubic curve held as offsets from where the node stood at the start.
 * BezierBy captures that position in startWithTarget and evaluates the curve in update. BezierTo
 * reuses both and turns its absolute points into offsets once the start is known.
 */
#include "engine/action/BezierActions.h"

#include "engine/scene/Node.h"

namespace engine {
namespace {

// The curve from 0 through the two controls to `d`.
double bezierAt(double b, double c, double d, double t) {
    double u = 1 - t;
    // The starting point is 0, so its term drops out. With b 0, c 100 and d 100, t 0.5 gives 0 +
    // 37.5 + 12.5 = 50.
    return 3 * t * u * u * b + 3 * t * t * u * c + t * t * t * d;
}

}  // namespace

RefPtr<BezierBy> BezierBy::create(double duration, const BezierConfig& config) {
    return RefPtr<BezierBy>(new BezierBy("BezierBy", duration, config));
}

BezierBy::BezierBy(std::string kind, double duration, const BezierConfig& config)
    : ActionInterval(std::move(kind), duration), _config(config) {}

RefPtr<Action> BezierBy::clone() const { return create(_duration, _config); }

void BezierBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = _previous = target->getPosition();
}

void BezierBy::update(double t) {
    if (!_target) return;
    const BezierConfig& c = _config;
    Vec2 along(bezierAt(c.controlPoint1.x, c.controlPoint2.x, c.endPosition.x, t),
               bezierAt(c.controlPoint1.y, c.controlPoint2.y, c.endPosition.y, t));
    Vec2 next = _target->getPosition() + (_start + along - _previous);
    _target->setPosition(next);
    _previous = next;
}

RefPtr<BezierTo> BezierTo::create(double duration, const BezierConfig& config) {
    return RefPtr<BezierTo>(new BezierTo(duration, config));
}

BezierTo::BezierTo(double duration, const BezierConfig& config)
    : BezierBy("BezierTo", duration, config), _absolute(config) {}

// Copies _absolute, since _config is rewritten for one particular start by each run.
RefPtr<Action> BezierTo::clone() const { return create(_duration, _absolute); }

void BezierTo::startWithTarget(Node* target) {
    BezierBy::startWithTarget(target);
    // Needs the base call first, as that sets _start. From (10, 0), an absolute end of (110, 0)
    // becomes the offset (100, 0).
    _config = {_absolute.controlPoint1 - _start, _absolute.controlPoint2 - _start,
               _absolute.endPosition - _start};
}

}  // namespace engine
