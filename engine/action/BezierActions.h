#pragma once
// Movement along a cubic Bezier curve. BezierBy's points are relative to the
// position at the start, BezierTo's are absolute. Like moves, they stack.
#include "engine/action/Action.h"
#include "engine/core/Geometry.h"

namespace engine {

struct BezierConfig {
    Vec2 controlPoint1;
    Vec2 controlPoint2;
    Vec2 endPosition;
};

class BezierBy : public ActionInterval {
public:
    static RefPtr<BezierBy> create(double duration, const BezierConfig& config);
    RefPtr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void update(double t) override;

protected:
    BezierBy(std::string kind, double duration, const BezierConfig& config);

    BezierConfig _config;  // relative to _start while running
    Vec2 _start;
    Vec2 _previous;
};

class BezierTo : public BezierBy {
public:
    static RefPtr<BezierTo> create(double duration, const BezierConfig& config);
    RefPtr<Action> clone() const override;
    void startWithTarget(Node* target) override;

private:
    BezierTo(double duration, const BezierConfig& config);

    BezierConfig _absolute;
};

}  // namespace engine
