/*
 * Keeps where a finger started, where it was and where it is, so that handlers can read both the
 * place and the last step.
 */
#pragma once
// One finger on the screen, in design coordinates.
#include "engine/core/Geometry.h"

namespace engine {

class Touch {
public:
    Touch() = default;
    Touch(int id, const Vec2& at) : _id(id), _start(at), _previous(at), _location(at) {}

    int getId() const { return _id; }
    const Vec2& getLocation() const { return _location; }
    const Vec2& getPreviousLocation() const { return _previous; }
    const Vec2& getStartLocation() const { return _start; }
    Vec2 getDelta() const { return _location - _previous; }

    // From (10, 0), moving to (14, 0) gives a delta of (4, 0); moving there again gives zero.
    void moveTo(const Vec2& at) {
        _previous = _location;
        _location = at;
    }

private:
    int _id = 0;
    Vec2 _start;
    Vec2 _previous;
    Vec2 _location;
};

}  // namespace engine
