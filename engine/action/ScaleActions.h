/*
 * Declares two scaling actions over one interpolation: ScaleBy inherits update() and the start and
 * end scales from ScaleTo, and overrides only how it is cloned and started.
 */
#pragma once
// Scaling to a factor, or by a factor of the scale at the start.
#include "engine/action/Action.h"

namespace engine {

class ScaleTo : public ActionInterval {
public:
    static RefPtr<ScaleTo> create(double duration, double scale);
    static RefPtr<ScaleTo> create(double duration, double scaleX, double scaleY);
    RefPtr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void update(double t) override;

protected:
    ScaleTo(std::string kind, double duration, double sx, double sy);

    double _endX, _endY;
    double _startX = 1, _startY = 1;
};

class ScaleBy : public ScaleTo {
public:
    static RefPtr<ScaleBy> create(double duration, double factor);
    static RefPtr<ScaleBy> create(double duration, double factorX, double factorY);
    RefPtr<Action> clone() const override;
    void startWithTarget(Node* target) override;

private:
    ScaleBy(double duration, double fx, double fy);

    // Held apart from the inherited _endX and _endY, so the factors stay available whatever end
    // scale a run uses.
    double _factorX, _factorY;
};

}  // namespace engine
