#pragma once
// Base classes of the actions. An action is a template until it runs: one
// action may be cloned onto several targets (clone() copies the settings, not
// the progress). The action manager steps a running action once a frame with
// the frame's scaled time.
//
// Timing of an interval action: time counts from its first step, so an action
// run during a frame has advanced by exactly dt after the next frame of dt.
#include <string>
#include <vector>

#include "engine/core/Ref.h"

namespace engine {

class Node;

class Action : public Ref {
public:
    static constexpr int INVALID_TAG = -1;

    // A fresh copy with the same settings, not started.
    virtual RefPtr<Action> clone() const = 0;
    // Called once before the first step; resets progress.
    virtual void startWithTarget(Node* target);
    // Called once when the action ends or is removed; the target is cleared.
    virtual void stop();
    // Advances by dt seconds of scaled time.
    virtual void step(double dt) = 0;
    // Applies progress t in [0, 1] (eased, for easing actions).
    virtual void update(double t);
    virtual bool isDone() const { return true; }

    // The node the action changes (null when not running).
    Node* getTarget() const { return _target; }
    // The node it was started on (kept after stop()).
    Node* getOriginalTarget() const { return _originalTarget; }
    // Compound actions drive their inner actions on a target of their choosing.
    void setTarget(Node* target) { _target = target; }

    int getTag() const { return _tag; }
    void setTag(int tag) { _tag = tag; }

protected:
    // `kind` is the class name, as counted among live objects ("MoveTo").
    explicit Action(std::string kind) : Ref(std::move(kind)) {}

    // Raw on purpose: the action manager keeps the target alive while stepping.
    Node* _target = nullptr;
    Node* _originalTarget = nullptr;
    int _tag = INVALID_TAG;
};

// Typed clone helper: `cloneAs<FiniteTimeAction>(inner)`.
template <class T>
RefPtr<T> cloneAs(const T& action) {
    RefPtr<Action> copy = action.clone();
    return RefPtr<T>(static_cast<T*>(copy.get()));
}

// Clones every action of a list, for the actions that hold several.
template <class T>
std::vector<RefPtr<T>> cloneAll(const std::vector<RefPtr<T>>& actions) {
    std::vector<RefPtr<T>> copies;
    copies.reserve(actions.size());
    for (const auto& a : actions) copies.push_back(cloneAs(*a));
    return copies;
}

class FiniteTimeAction : public Action {
public:
    double getDuration() const { return _duration; }
    void setDuration(double seconds) { _duration = seconds < 0 ? 0 : seconds; }

protected:
    FiniteTimeAction(std::string kind, double duration) : Action(std::move(kind)) {
        setDuration(duration);
    }

    double _duration = 0;
};

// Progress = elapsed / duration, clamped to [0, 1]; done once elapsed reaches
// the duration (a zero duration finishes on its first step).
class ActionInterval : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(double dt) override;
    bool isDone() const override { return !_firstTick && _elapsed >= _duration; }
    double getElapsed() const { return _elapsed; }

protected:
    ActionInterval(std::string kind, double duration)
        : FiniteTimeAction(std::move(kind), duration) {}

    double _elapsed = 0;
    bool _firstTick = true;  // no step has run since the start
};

// Happens at once: its first step applies update(1) and it is done.
class ActionInstant : public FiniteTimeAction {
public:
    void startWithTarget(Node* target) override;
    void step(double dt) override;
    bool isDone() const override { return _done; }

protected:
    explicit ActionInstant(std::string kind) : FiniteTimeAction(std::move(kind), 0) {}

    bool _done = false;
};

}  // namespace engine
