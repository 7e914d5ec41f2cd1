#pragma once
// Reads the keyframed tracks of one node for one timeline, a map of property
// name to keys, as timeline effects and armature movements write them
// (docs/timeline-effects.md, "Tracks"). False with the first problem set.
#include <string>
#include <vector>

#include "engine/anim/Timeline.h"

namespace engine {

bool readNodeTracks(const Value& tracks, Node& target, const std::string& where,
                    std::vector<TimelineTrack>& out, std::string* problem);

}  // namespace engine
