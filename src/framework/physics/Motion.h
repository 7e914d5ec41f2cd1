#pragma once
// Moves a node along a straight line towards a destination, a fixed distance
// per frame (speed x time scale / 30), and calls back once it arrives within
// sqrt(5) of the destination or starts to move away from it. The node is left
// where the last step put it, not snapped onto the destination.
#include <optional>

#include "engine/core/Callback.h"
#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/scene/Node.h"

namespace engine {
class Director;
}

namespace framework {

class Motion : public engine::Ref {
public:
    // `callback` may be empty. The frames come from the director's scheduler.
    Motion(engine::Director& director, engine::RefPtr<engine::Node> owner, engine::Vec2 start,
           engine::Vec2 destination, double speed, engine::Callback callback = {});
    ~Motion() override;

    void start();
    // Has no effect; a movement ends by arriving or by finalize.
    void stop() {}
    // Drops the node, the callback and the points; a movement under way ends
    // at its next frame without calling back.
    void finalize();
    void startMotion();
    void endMotion();

private:
    void step();
    void finish();

    engine::Director& _director;
    engine::RefPtr<engine::Node> _owner;
    engine::Vec2 _startPos;
    engine::Vec2 _desPos;
    double _speed;
    engine::Callback _callback;
    engine::Callback _frame;
    bool _running = false;
    engine::Vec2 _step;
    std::optional<double> _lastDistance;
};

}  // namespace framework
