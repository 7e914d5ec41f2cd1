/*
 * Turns a map of property names to key lists into timeline tracks for a single node.
 * readNodeTracks looks each name up in PROPERTIES, reads the time and instant fields through
 * FieldReader, and leaves the shape of the value to readKeyValue. The first problem ends the read,
 * and its text travels back through the shared problem string.
 */
#include "engine/anim/TrackReader.h"

#include <algorithm>
#include <iterator>

#include "engine/anim/FieldReader.h"

namespace engine {

namespace {

struct PropertyName {
    const char* name;
    TrackProperty property;
};

constexpr PropertyName PROPERTIES[] = {
    {"position", TrackProperty::Position}, {"scale", TrackProperty::Scale},
    {"rotation", TrackProperty::Rotation}, {"opacity", TrackProperty::Opacity},
    {"color", TrackProperty::Color},       {"visible", TrackProperty::Visible},
    {"frame", TrackProperty::Frame},
};

// Stores a value in the form its property needs and returns false when its type or length does not
// fit. A rejected colour may leave the first components of key written, so the caller has to drop
// that key.
bool readKeyValue(TrackProperty property, const Value& v, TimelineKey& key) {
    switch (property) {
        case TrackProperty::Position:
        case TrackProperty::Scale:
            // A single number scales both axes, so 1.5 becomes v[0] = 1.5 and v[1] = 1.5; a
            // position must be a list of two.
            if (v.isNumber() && property == TrackProperty::Scale) {
                key.v[0] = key.v[1] = v.asReal();
                return true;
            }
            if (!v.isList() || v.size() != 2 || !v.at(0).isNumber() || !v.at(1).isNumber())
                return false;
            key.v[0] = v.at(0).asReal();
            key.v[1] = v.at(1).asReal();
            return true;
        case TrackProperty::Rotation:
        case TrackProperty::Opacity:
            if (!v.isNumber()) return false;
            key.v[0] = v.asReal();
            return true;
        case TrackProperty::Color:
            if (!v.isList() || v.size() != 3) return false;
            for (int i = 0; i < 3; ++i) {
                if (!v.at(i).isNumber()) return false;
                key.v[i] = v.at(i).asReal();
            }
            return true;
        case TrackProperty::Visible:
            if (!v.isBool()) return false;
            key.v[0] = v.asBool() ? 1 : 0;
            return true;
        case TrackProperty::Frame:
            if (!v.isText()) return false;
            key.frame = v.asText();
            return true;
    }
    return false;
}

}  // namespace

// problem must point to an empty string, since text already in it counts as a failure. On false,
// out may still have gained tracks from earlier properties.
bool readNodeTracks(const Value& tracks, Node& target, const std::string& where,
                    std::vector<TimelineTrack>& out, std::string* problem) {
    FieldReader props(tracks, where, problem);
    for (const auto& [propName, keys] : tracks.entries()) {
        auto known =
            std::find_if(std::begin(PROPERTIES), std::end(PROPERTIES),
                         [&name = propName](const PropertyName& p) { return name == p.name; });
        if (known == std::end(PROPERTIES)) {
            props.fail("unknown property \"" + propName + "\"");
            return false;
        }
        TimelineTrack track;
        track.target = &target;
        track.property = known->property;
        Value list = props.list(propName);
        for (const Value& k : list.items()) {
            FieldReader key(k, "key of \"" + propName + "\"", problem);
            TimelineKey tk;
            tk.time = key.number("time");
            tk.instant = key.flag("instant");
            if (!problem->empty()) return false;
            if (tk.time < 0 || !readKeyValue(known->property, key.raw("value"), tk)) {
                key.fail("bad time or value");
                return false;
            }
            // Equal times pass, so keys at 0, 1, 1 are accepted and keys at 0, 2, 1 are not.
            if (!track.keys.empty() && tk.time < track.keys.back().time) {
                key.fail("keys are not in time order");
                return false;
            }
            track.keys.push_back(std::move(tk));
        }
        // A property with an empty key list is valid and adds no track.
        if (!track.keys.empty()) out.push_back(std::move(track));
    }
    return problem->empty();
}

}  // namespace engine
