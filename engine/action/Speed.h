#pragma once
// Runs an action faster or slower: its time is the frame's time times the speed.
#include "engine/action/Action.h"

namespace engine {

class Speed : public Action {
public:
    static RefPtr<Speed> create(RefPtr<ActionInterval> action, double speed);
    RefPtr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void stop() override;
    void step(double dt) override;
    bool isDone() const override { return _inner->isDone(); }

    double getSpeed() const { return _speed; }
    void setSpeed(double speed) { _speed = speed; }

private:
    Speed(RefPtr<ActionInterval> action, double speed);

    RefPtr<ActionInterval> _inner;
    double _speed;
};

}  // namespace engine
