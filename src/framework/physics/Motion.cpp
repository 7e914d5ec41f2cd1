/*
 * Moves a node in a straight line by a constant step per frame and calls back on arrival. start
 * computes the step and schedules the frame callback, which runs until finish removes it. finalize
 * only clears the state; the next frame then finds the motion stopped and unschedules it.
 */
#include "framework/physics/Motion.h"

#include <utility>

#include "engine/scene/Director.h"
#include "engine/scene/Scheduler.h"

namespace framework {

Motion::Motion(engine::Director& director, engine::RefPtr<engine::Node> owner, engine::Vec2 start,
               engine::Vec2 destination, double speed, engine::Callback callback)
    : engine::Ref("Motion"),
      _director(director),
      _owner(std::move(owner)),
      _startPos(start),
      _desPos(destination),
      _speed(speed),
      _callback(std::move(callback)),
      _frame(engine::Callback::of<&Motion::step>(this)) {}

Motion::~Motion() { _director.getScheduler().unschedule(_frame); }

void Motion::start() {
    _running = true;
    startMotion();
}

void Motion::finalize() {
    _owner = nullptr;
    _callback = {};
    _startPos = {};
    _desPos = {};
    _running = false;
}

void Motion::startMotion() {
    // The time scale is read once, so later changes do not affect a motion under way. Speed 300 at
    // scale 1 gives 10 units per frame.
    const double stepLength = _speed * _director.getClock().timeScale() / 30;
    const engine::Vec2 line = _desPos - _startPos;
    const double length = line.length();
    // A destination on the start point gives no direction: the mover stays
    // and arrives at its first frame.
    _step = length > 0 ? line / length * stepLength : engine::Vec2();
    _lastDistance.reset();
    engine::Scheduler::Options everyFrame;
    everyFrame.interval = 0;
    _director.getScheduler().schedule(_frame, everyFrame, this);
}

void Motion::step() {
    if (!_running || !_owner) {
        finish();
        return;
    }
    engine::Vec2 p = _owner->getPosition() + _step;
    _owner->setPosition(p);
    const engine::Vec2 away = p - _desPos;
    const double d = away.x * away.x + away.y * away.y;
    // Distances are squared. Going from 4 units short to 6 units beyond raises 16 to 36, which
    // counts as arrival.
    const bool passed = _lastDistance && *_lastDistance > 0 && *_lastDistance < d;
    if (d < 5 || passed) {
        finish();
        return;
    }
    _lastDistance = d;
}

void Motion::finish() {
    // Unscheduling comes first so that a callback which starts the motion again keeps its new
    // schedule.
    _director.getScheduler().unschedule(_frame);
    endMotion();
}

void Motion::endMotion() {
    if (_callback) _callback();
}

}  // namespace framework
