#pragma once
// One timeline of a timeline effect: keyframed tracks of node properties and
// named callbacks at given times. Between two keys a value moves linearly,
// unless the earlier key is marked instant (it holds until the next key);
// visibility and sprite frames always change at their keys.
#include <string>
#include <vector>

#include "engine/core/Ref.h"
#include "engine/scene/Node.h"

namespace engine {

enum class TrackProperty { Position, Scale, Rotation, Opacity, Color, Visible, Frame };

struct TimelineKey {
    double time = 0;
    double v[3] = {0, 0, 0};  // x y | sx sy | degrees | opacity | r g b | visible (0/1)
    std::string frame;        // sprite frame name of a Frame key
    bool instant = false;
};

struct TimelineTrack {
    WeakRef<Node> target;
    TrackProperty property = TrackProperty::Position;
    std::vector<TimelineKey> keys;  // ordered by time

    // Sets the target's property to its value at time t.
    void apply(double t) const;
};

struct TimelineCallback {
    double time = 0;
    std::string name;
};

struct Timeline {
    std::string name;
    double duration = 0;
    bool loop = false;
    std::vector<TimelineTrack> tracks;
    std::vector<TimelineCallback> callbacks;  // ordered by time
};

}  // namespace engine
