/*
 * Plays actions in turn by turning overall progress into seconds, then into the progress of the
 * action at _current, which only moves forward until startWithTarget() rewinds it.
 */
#include "engine/action/Sequence.h"

#include "engine/action/Timing.h"

namespace engine {

RefPtr<Sequence> Sequence::create(std::vector<RefPtr<FiniteTimeAction>> actions) {
    return RefPtr<Sequence>(new Sequence(std::move(actions)));
}

Sequence::Sequence(std::vector<RefPtr<FiniteTimeAction>> actions)
    : ActionInterval("Sequence", 0), _actions(std::move(actions)) {
    double total = 0;
    for (const auto& a : _actions) {
        // Durations 0.3, 0 and 0.5 give starts 0, 0.3 and 0.3 and a total of 0.8.
        _starts.push_back(total);
        total += a->getDuration();
    }
    setDuration(total);
}

RefPtr<Action> Sequence::clone() const {
    return create(cloneAll(_actions));
}

void Sequence::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _current = 0;
    _currentStarted = false;
}

void Sequence::stop() {
    // Only the running action needs this; update() has already stopped the finished ones.
    if (_currentStarted && _current < _actions.size()) _actions[_current]->stop();
    _currentStarted = false;
    ActionInterval::stop();
}

void Sequence::update(double t) {
    double now = t * _duration;
    while (_current < _actions.size() && _target) {
        FiniteTimeAction& a = *_actions[_current];
        if (!_currentStarted) {
            a.startWithTarget(_target);
            _currentStarted = true;
        }
        double end = _starts[_current] + a.getDuration();
        // At t >= 1 every remaining action is finished, whatever rounding did to now.
        if (t >= 1 || reached(now, end)) {
            a.update(1);
            a.stop();
            _currentStarted = false;
            ++_current;
            continue;
        }
        // With the durations above, t = 0.5 makes now 0.4, so the third action gets (0.4 - 0.3) /
        // 0.5 = 0.2.
        a.update(a.getDuration() > 0 ? (now - _starts[_current]) / a.getDuration() : 1);
        break;
    }
}

}  // namespace engine
