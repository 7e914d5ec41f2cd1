/*
 * Moves a ProgressTimer's percentage in a straight line as the action's time runs. Both actions
 * share one update, which works from _from and _to; they differ in whether _from is given at
 * creation or read from the target at the start.
 */
#include "engine/draw/ProgressActions.h"

#include "engine/draw/ProgressTimer.h"

namespace engine {

RefPtr<ProgressFromTo> ProgressFromTo::create(double duration, double fromPercentage,
                                              double toPercentage) {
    return RefPtr<ProgressFromTo>(
        new ProgressFromTo("ProgressFromTo", duration, fromPercentage, toPercentage));
}

ProgressFromTo::ProgressFromTo(std::string kind, double duration, double from, double to)
    : ActionInterval(std::move(kind), duration), _from(from), _to(to) {}

RefPtr<Action> ProgressFromTo::clone() const { return create(_duration, _from, _to); }

void ProgressFromTo::update(double t) {
    // With _from 20 and _to 80, a t of 0.5 sets 50.
    if (auto* timer = dynamic_cast<ProgressTimer*>(_target))
        timer->setPercentage(_from + (_to - _from) * t);
}

RefPtr<ProgressTo> ProgressTo::create(double duration, double percentage) {
    return RefPtr<ProgressTo>(new ProgressTo(duration, percentage));
}

// The start value is left out because startWithTarget reads it afresh.
RefPtr<Action> ProgressTo::clone() const { return create(_duration, _to); }

void ProgressTo::startWithTarget(Node* target) {
    ProgressFromTo::startWithTarget(target);
    if (auto* timer = dynamic_cast<ProgressTimer*>(target)) _from = timer->getPercentage();
}

}  // namespace engine
