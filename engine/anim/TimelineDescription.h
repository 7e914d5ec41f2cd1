#pragma once
// A timeline effect file (docs/timeline-effects.md) checked once and kept as
// what making an effect needs: the sprite sheets, the timelines with their
// callbacks and tracks, and each node's type and fields. Making an effect
// from it reads no document and checks no field; what depends on other files
// at the time of making (a frame clip's frames, a particle file, a nested
// effect) is looked up by the maker.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/anim/Timeline.h"
#include "engine/core/Color.h"
#include "engine/core/Geometry.h"
#include "engine/core/Value.h"

namespace engine {

struct TimelineNodeDescription {
    enum class Type { Node, Sprite, Label, Clip, Particle, Effect };

    Type type = Type::Node;
    std::string where;  // "node \"glow\"", for a making that fails
    std::string name;
    // What its type makes it from: the sprite frame or image ("file" when
    // `fromFile`), the label's text, the clip, the particle or effect name.
    std::string source;
    bool fromFile = false;
    std::string font;
    int fontSize = 24;
    Color4B textColor;
    double delay = 0.04;
    bool loop = true;

    Vec2 position;
    std::optional<Vec2> anchor;  // the made node's own when absent
    Vec2 scale{1, 1};
    double rotation = 0;
    std::optional<Size> size;
    Color3B color;
    uint8_t opacity = 255;
    bool visible = true;
    bool cascadeOpacity = false;
    bool cascadeColor = false;
    int z = 0;
    std::vector<std::size_t> children;  // indices into TimelineDescription::nodes
};

struct TimelineDescription {
    // The timeline's tracks have no target: track i goes onto nodes[trackNodes[i]].
    struct TimelinePart {
        Timeline timeline;
        std::vector<std::size_t> trackNodes;
    };

    std::vector<std::string> spriteSheets;
    std::vector<TimelinePart> timelines;         // in the file's order
    std::string mainTimeline;                    // "" for none
    std::vector<TimelineNodeDescription> nodes;  // nodes[0] is the root

    // Null with `problem` set ("node \"glow\": ...") when the document does
    // not follow the format; `whyNotJson` is the parser's reason for a null document.
    static std::optional<TimelineDescription> read(const Value& doc, const std::string& whyNotJson,
                                                   std::string* problem);
};

}  // namespace engine
