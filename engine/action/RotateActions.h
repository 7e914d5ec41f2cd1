/*
 * Declares two turns that differ in what is fixed beforehand: an end angle or an amount.
 */
#pragma once
// Rotation in degrees, clockwise. RotateTo turns the short way round.
#include "engine/action/Action.h"

namespace engine {

class RotateTo : public ActionInterval {
public:
    static RefPtr<RotateTo> create(double duration, double degrees);
    RefPtr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void update(double t) override;

private:
    RotateTo(double duration, double degrees);

    double _end;
    // This and _diff are set by startWithTarget for each run; the zeros only hold until then.
    double _start = 0;
    double _diff = 0;
};

class RotateBy : public ActionInterval {
public:
    static RefPtr<RotateBy> create(double duration, double degrees);
    RefPtr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void update(double t) override;

private:
    RotateBy(double duration, double degrees);

    // Not changed by a run, so a repeated RotateBy adds the same amount again from wherever the
    // node then points.
    double _delta;
    double _start = 0;
};

}  // namespace engine
