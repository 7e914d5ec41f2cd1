/*
 * Runs an inner action over and over, stopping and restarting it between rounds. Repeat is driven
 * by progress, which it splits into rounds; RepeatForever is driven by time through step and
 * carries on until it is stopped from outside.
 */
#include "engine/action/Repeat.h"

#include <cmath>

#include "engine/action/Timing.h"

namespace engine {

RefPtr<Repeat> Repeat::create(RefPtr<FiniteTimeAction> action, unsigned times) {
    return RefPtr<Repeat>(new Repeat(std::move(action), times));
}

// The action must not be null: its duration is read before the pointer is moved into _inner. With
// times 0 the duration is 0 and update runs no round.
Repeat::Repeat(RefPtr<FiniteTimeAction> action, unsigned times)
    : ActionInterval("Repeat", action->getDuration() * times),
      _inner(std::move(action)),
      _times(times) {}

RefPtr<Action> Repeat::clone() const { return create(cloneAs(*_inner), _times); }

void Repeat::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _completed = 0;
    _innerRunning = false;
}

void Repeat::stop() {
    // update stops each round it finishes, so only a round still under way is stopped here.
    if (_innerRunning) _inner->stop();
    _innerRunning = false;
    ActionInterval::stop();
}

void Repeat::update(double t) {
    // With 3 times, t 0.5 is 1.5 rounds: the first is finished by update(1) and stop, then the
    // second starts and gets 0.5. One large step can finish several rounds, and each still gets
    // its last update.
    double rounds = t * _times;
    while (_completed < _times && _target) {
        if (!_innerRunning) {
            _inner->startWithTarget(_target);
            _innerRunning = true;
        }
        // Testing t as well closes the remaining rounds at the end, whatever rounding does to the
        // product.
        if (t >= 1 || reached(rounds, _completed + 1.0)) {
            _inner->update(1);
            _inner->stop();
            _innerRunning = false;
            ++_completed;
            continue;
        }
        _inner->update(rounds - _completed);
        break;
    }
}

RefPtr<RepeatForever> RepeatForever::create(RefPtr<ActionInterval> action) {
    return RefPtr<RepeatForever>(new RepeatForever(std::move(action)));
}

RepeatForever::RepeatForever(RefPtr<ActionInterval> action)
    : Action("RepeatForever"), _inner(std::move(action)) {}

RefPtr<Action> RepeatForever::clone() const { return create(cloneAs(*_inner)); }

void RepeatForever::startWithTarget(Node* target) {
    Action::startWithTarget(target);
    _inner->startWithTarget(target);
}

void RepeatForever::stop() {
    _inner->stop();
    Action::stop();
}

void RepeatForever::step(double dt) {
    _inner->step(dt);
    // A long step replays the lap it ends and one more whole lap; laps past
    // those are skipped, as the scheduler skips missed runs, or a lap far
    // shorter than a frame would hold the frame.
    int laps = 0;
    while (_inner->isDone() && _target) {
        double duration = _inner->getDuration();
        // Must be read before the restart below begins a new lap.
        double over = _inner->getElapsed() - duration;
        _inner->stop();
        _inner->startWithTarget(_target);
        // A lap of no length would otherwise restart without end here, so it runs once per step.
        if (duration <= 0 || over <= TIME_EPSILON) break;
        // With laps of 1 s and 2.4 s left over, the next lap takes the 2.4 and ends with 1.4 over;
        // the second time round fmod cuts that to 0.4.
        if (++laps > 1 && over >= duration) over = std::fmod(over, duration);
        _inner->step(over);
    }
}

}  // namespace engine
