#pragma once
// The compiled form of a layout file: what the reader keeps per file so
// that each build only makes and configures widgets. Each widget carries the
// settings every widget has and a maker for its type that holds the type's
// parsed properties.
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/ui/Widget.h"

namespace engine {

struct WidgetSpec {
    std::string name;
    int tag = Node::INVALID_TAG;
    Vec2 position;
    Size size;
    bool hasAnchor = false;  // otherwise the type's own default anchor
    Vec2 anchor;
    double scaleX = 1, scaleY = 1;
    double rotation = 0;
    bool visible = true;
    int z = 0;
    bool hasTouch = false;  // otherwise the type's own default
    bool touch = false;
    uint8_t opacity = 255;
    Color3B color = Color3B::white();
    LayoutParameter layoutParameter;
    std::function<RefPtr<Widget>()> make;
    std::vector<WidgetSpec> children;
};

enum class AnimatedProperty { Position, Scale, Rotation, Opacity, Color, Visible };
enum class KeyEase { Linear, In, Out, InOut };

struct AnimationKey {
    double time = 0;
    double value[3] = {0, 0, 0};
    KeyEase ease = KeyEase::Linear;  // from this key to the next
};

struct AnimationTrack {
    std::string widgetPath;  // slash-separated names from the root
    AnimatedProperty property = AnimatedProperty::Position;
    std::vector<AnimationKey> keys;  // by time
};

struct AnimationSpec {
    std::string name;
    double duration = 0;  // the last key's time over all tracks
    std::vector<AnimationTrack> tracks;
};

struct LayoutSpec {
    WidgetSpec root;
    std::vector<std::shared_ptr<const AnimationSpec>> animations;
};

}  // namespace engine
