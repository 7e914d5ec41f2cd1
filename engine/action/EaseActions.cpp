/*
 * Reshapes the progress of a wrapped action: update passes t through the subclass's curve and
 * hands the result to the inner action's update. Start and stop are forwarded, so the inner action
 * runs on the same target for the same span. Two macros generate the concrete classes' methods,
 * which differ in the curve and in whether they take a rate.
 */
#include "engine/action/EaseActions.h"

#include "engine/action/Tween.h"

namespace engine {

// The inner action must not be null, as its duration is read here. The base is initialised before
// _inner, so the read comes before the pointer is moved away.
ActionEase::ActionEase(std::string kind, RefPtr<ActionInterval> inner)
    : ActionInterval(std::move(kind), inner->getDuration()), _inner(std::move(inner)) {}

void ActionEase::startWithTarget(Node* target) {
    ActionInterval::startWithTarget(target);
    _inner->startWithTarget(target);
}

void ActionEase::stop() {
    _inner->stop();
    ActionInterval::stop();
}

void ActionEase::update(double t) { _inner->update(ease(t)); }

// cloneAs gives the copy an inner action of its own, so two eases don't share a start state.
#define ENGINE_EASE_RATE_IMPL(Name, curve)                                         \
    RefPtr<Name> Name::create(RefPtr<ActionInterval> inner, double rate) {         \
        return RefPtr<Name>(new Name(std::move(inner), rate));                     \
    }                                                                              \
    RefPtr<Action> Name::clone() const { return create(cloneAs(*_inner), _rate); } \
    double Name::ease(double t) const { return tween::curve(t, _rate); }

#define ENGINE_EASE_IMPL(Name, curve)                                       \
    RefPtr<Name> Name::create(RefPtr<ActionInterval> inner) {               \
        return RefPtr<Name>(new Name(std::move(inner)));                    \
    }                                                                       \
    RefPtr<Action> Name::clone() const { return create(cloneAs(*_inner)); } \
    double Name::ease(double t) const { return tween::curve(t); }

ENGINE_EASE_RATE_IMPL(EaseIn, easeIn)
ENGINE_EASE_RATE_IMPL(EaseOut, easeOut)
ENGINE_EASE_RATE_IMPL(EaseInOut, easeInOut)
ENGINE_EASE_IMPL(EaseSineIn, sineIn)
ENGINE_EASE_IMPL(EaseSineOut, sineOut)
ENGINE_EASE_IMPL(EaseSineInOut, sineInOut)
ENGINE_EASE_IMPL(EaseBackOut, backOut)

}  // namespace engine
