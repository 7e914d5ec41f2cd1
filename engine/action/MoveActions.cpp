/*
 * Moves a node in a straight line. startWithTarget records where the node stands, and update works
 * from that point and the share t of _delta. MoveTo is a MoveBy whose delta is filled in at the
 * start.
 */
#include "engine/action/MoveActions.h"

#include "engine/scene/Node.h"

namespace engine {

RefPtr<MoveBy> MoveBy::create(double duration, const Vec2& delta) {
    return RefPtr<MoveBy>(new MoveBy("MoveBy", duration, delta));
}

MoveBy::MoveBy(std::string kind, double duration, const Vec2& delta)
    : ActionInterval(std::move(kind), duration), _delta(delta) {}

RefPtr<Action> MoveBy::clone() const { return create(_duration, _delta); }

void MoveBy::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _start = _previous = target->getPosition();
}

void MoveBy::update(double t) {
    if (!_target) return;
    Vec2 current = _target->getPosition();
    // Measured from _start, not summed step by step: start (10, 0) and delta (100, 0) at t 0.25
    // give (35, 0).
    Vec2 wanted = _start + _delta * t;
    Vec2 next = current + (wanted - _previous);
    _target->setPosition(next);
    _previous = next;
}

RefPtr<MoveTo> MoveTo::create(double duration, const Vec2& position) {
    return RefPtr<MoveTo>(new MoveTo(duration, position));
}

MoveTo::MoveTo(double duration, const Vec2& position)
    : MoveBy("MoveTo", duration, {}), _end(position) {}

// Copies _end, as _delta belongs to one run.
RefPtr<Action> MoveTo::clone() const { return create(_duration, _end); }

void MoveTo::startWithTarget(Node* target) {
    MoveBy::startWithTarget(target);
    // Worked out afresh on each start: from (30, 0) to (100, 0) it is (70, 0).
    _delta = _end - target->getPosition();
}

}  // namespace engine
