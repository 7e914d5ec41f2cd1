#pragma once
// Movement. Moves stack: each step adds its own change since the last step,
// so two moves on one node (or a move and a hand-set position) combine.
#include "engine/action/Action.h"
#include "engine/core/Geometry.h"

namespace engine {

class MoveBy : public ActionInterval {
public:
    static RefPtr<MoveBy> create(double duration, const Vec2& delta);
    RefPtr<Action> clone() const override;
    void startWithTarget(Node* target) override;
    void update(double t) override;

protected:
    MoveBy(std::string kind, double duration, const Vec2& delta);

    Vec2 _delta;
    Vec2 _start;
    Vec2 _previous;
};

class MoveTo : public MoveBy {
public:
    static RefPtr<MoveTo> create(double duration, const Vec2& position);
    RefPtr<Action> clone() const override;
    void startWithTarget(Node* target) override;

private:
    MoveTo(double duration, const Vec2& position);

    Vec2 _end;
};

}  // namespace engine
