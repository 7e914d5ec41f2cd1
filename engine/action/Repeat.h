#pragma once
// An action a number of times, or for ever. Each round finishes (last
// update, stop) before the next starts again from the target's state then.
// RepeatForever carries the time past the end of a round into the next; one
// step replays at most two rounds and skips whole rounds past them.
#include "engine/action/Action.h"

namespace engine {

class Repeat : public ActionInterval {
public:
    static RefPtr<Repeat> create(RefPtr<FiniteTimeAction> action, unsigned times);
    RefPtr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void update(double t) override;

private:
    Repeat(RefPtr<FiniteTimeAction> action, unsigned times);

    RefPtr<FiniteTimeAction> _inner;
    unsigned _times;
    unsigned _completed = 0;
    bool _innerRunning = false;
};

class RepeatForever : public Action {
public:
    static RefPtr<RepeatForever> create(RefPtr<ActionInterval> action);
    RefPtr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(double dt) override;
    bool isDone() const override { return false; }

private:
    explicit RepeatForever(RefPtr<ActionInterval> action);

    RefPtr<ActionInterval> _inner;
};

}  // namespace engine
