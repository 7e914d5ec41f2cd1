/*
 * Declares a wrapper that is itself an interval action, so it can be passed wherever an
 * ActionInterval is taken, another ease included. Subclasses supply one hook, ease, that maps
 * progress; EaseRateAction adds a stored rate for the curves that need one. The concrete classes
 * are stamped out by two macros, undefined again at the end so that they don't leak into including
 * files.
 */
#pragma once
// Easing: an inner action driven with eased progress instead of linear time.
#include "engine/action/Action.h"

namespace engine {

// Takes its duration from the inner action at construction and drives it through update; the inner
// action's own step is not used.
class ActionEase : public ActionInterval {
public:
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(double t) override;
    // A borrowed pointer: the ease keeps its reference, so hold a RefPtr to use the action past
    // the ease's life.
    ActionInterval* getInnerAction() const { return _inner.get(); }

protected:
    ActionEase(std::string kind, RefPtr<ActionInterval> inner);
    // Maps linear progress to the progress the inner action sees. The result is passed on without
    // clamping.
    virtual double ease(double t) const = 0;

    RefPtr<ActionInterval> _inner;
};

// Easing with a rate (the exponent of the curve).
class EaseRateAction : public ActionEase {
public:
    double getRate() const { return _rate; }

protected:
    EaseRateAction(std::string kind, RefPtr<ActionInterval> inner, double rate)
        : ActionEase(std::move(kind), std::move(inner)), _rate(rate) {}

    // Read by the subclass's ease and handed on by clone.
    double _rate;
};

// #Name turns the class name into the kind string for the base. The private constructor leaves
// create and clone as the ways to make an instance, so it starts out in a RefPtr.
#define ENGINE_EASE_RATE(Name)                                                 \
    class Name : public EaseRateAction {                                       \
    public:                                                                    \
        static RefPtr<Name> create(RefPtr<ActionInterval> inner, double rate); \
        RefPtr<Action> clone() const override;                                 \
                                                                               \
    protected:                                                                 \
        double ease(double t) const override;                                  \
                                                                               \
    private:                                                                   \
        Name(RefPtr<ActionInterval> inner, double rate)                        \
            : EaseRateAction(#Name, std::move(inner), rate) {}                 \
    };

#define ENGINE_EASE(Name)                                                                    \
    class Name : public ActionEase {                                                         \
    public:                                                                                  \
        static RefPtr<Name> create(RefPtr<ActionInterval> inner);                            \
        RefPtr<Action> clone() const override;                                               \
                                                                                             \
    protected:                                                                               \
        double ease(double t) const override;                                                \
                                                                                             \
    private:                                                                                 \
        explicit Name(RefPtr<ActionInterval> inner) : ActionEase(#Name, std::move(inner)) {} \
    };

// A new ease needs a line here and one in the source file, both of the same form: mixing the rate
// and plain forms fails to compile, because the create signatures differ.
ENGINE_EASE_RATE(EaseIn)
ENGINE_EASE_RATE(EaseOut)
ENGINE_EASE_RATE(EaseInOut)
ENGINE_EASE(EaseSineIn)
ENGINE_EASE(EaseSineOut)
ENGINE_EASE(EaseSineInOut)
ENGINE_EASE(EaseBackOut)

#undef ENGINE_EASE_RATE
#undef ENGINE_EASE

}  // namespace engine
