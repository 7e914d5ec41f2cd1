#pragma once
// An interval action that records what the action manager does to it: the
// progress of its last update, its steps and stops. `onStep` runs inside
// each step, for tests that change things from within an action.
#include <functional>

#include "engine/action/Action.h"

namespace testsupport {

class ProbeAction : public engine::ActionInterval {
public:
    explicit ProbeAction(double duration) : ActionInterval("ProbeAction", duration) {}

    engine::RefPtr<Action> clone() const override { return engine::make<ProbeAction>(_duration); }
    void step(double dt) override {
        ++steps;
        if (onStep) onStep();
        ActionInterval::step(dt);
    }
    void update(double t) override { progress = t; }
    void stop() override {
        ++stops;
        ActionInterval::stop();
    }

    std::function<void()> onStep;
    double progress = -1;
    int steps = 0;
    int stops = 0;
};

}  // namespace testsupport
