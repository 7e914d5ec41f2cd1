/*
 * Runs several actions side by side, giving each its own progress from the shared elapsed seconds
 * and using _finished to end each one just once.
 */
#include "engine/action/Spawn.h"

#include <algorithm>

#include "engine/action/Timing.h"

namespace engine {

RefPtr<Spawn> Spawn::create(std::vector<RefPtr<FiniteTimeAction>> actions) {
    return RefPtr<Spawn>(new Spawn(std::move(actions)));
}

Spawn::Spawn(std::vector<RefPtr<FiniteTimeAction>> actions)
    : ActionInterval("Spawn", 0), _actions(std::move(actions)) {
    double longest = 0;
    for (const auto& a : _actions) longest = std::max(longest, a->getDuration());
    setDuration(longest);
}

RefPtr<Action> Spawn::clone() const {
    return create(cloneAll(_actions));
}

void Spawn::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _finished.assign(_actions.size(), 0);
    for (auto& a : _actions) a->startWithTarget(target);
}

void Spawn::stop() {
    for (std::size_t i = 0; i < _actions.size(); ++i)
        if (!_finished[i]) _actions[i]->stop();
    // Marking all as finished keeps a repeated stop() from reaching the actions again.
    _finished.assign(_actions.size(), 1);
    ActionInterval::stop();
}

void Spawn::update(double t) {
    double now = t * _duration;
    for (std::size_t i = 0; i < _actions.size() && _target; ++i) {
        if (_finished[i]) continue;
        FiniteTimeAction& a = *_actions[i];
        // With durations 1 and 2, t = 0.75 makes now 1.5: the first action ends here, the second
        // gets 0.75 below.
        if (t >= 1 || reached(now, a.getDuration())) {
            a.update(1);
            a.stop();
            _finished[i] = 1;
        } else {
            // The divisor is not zero for now >= 0, because a zero duration already counts as
            // reached above.
            a.update(now / a.getDuration());
        }
    }
}

}  // namespace engine
