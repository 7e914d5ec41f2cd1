#pragma once
// The parsed form of one armature of an armature file: its bones (each shown
// by a sprite frame, or by nothing) and its movements (keyframed tracks of
// the bones, in the timeline-effect track format).
#include <string>
#include <vector>

#include "engine/core/Geometry.h"
#include "engine/core/Ref.h"
#include "engine/core/Value.h"

namespace engine {

struct ArmatureBoneData {
    std::string name;
    int parent = -1;      // an earlier bone
    std::string display;  // a sprite-frame name; empty: the bone shows nothing
    Vec2 position, scale{1, 1};
    double rotation = 0;
    int z = 0;
};

struct ArmatureMovementData {
    std::string name;
    double duration = 0;
    bool loop = false;
    Value tracks;  // bone name -> property -> keys, checked when read
};

class ArmatureData : public Ref {
public:
    ArmatureData() : Ref("ArmatureData") {}

    std::string name;
    std::vector<ArmatureBoneData> bones;
    std::vector<ArmatureMovementData> movements;
};

}  // namespace engine
