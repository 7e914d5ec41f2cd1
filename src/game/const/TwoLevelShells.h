#pragma once
// The pop-up of secondary dialogs, tips and reward dialogs: opening scales
// from SCALE_MIN to SCALE_MAX while fading from OPACITY_MIN to OPACITY_MAX,
// both over TIME seconds; closing runs the same two steps back.
#include <cstdint>

#include "engine/action/Spawn.h"

namespace game {

struct TwoLevelShells {
    static constexpr double TIME = 0.1;
    static constexpr double SCALE_MIN = 0.3;
    static constexpr double SCALE_MAX = 1;
    static constexpr uint8_t OPACITY_MIN = 128;
    static constexpr uint8_t OPACITY_MAX = 255;

    // The two steps together, towards SCALE_MAX and OPACITY_MAX; the node
    // starts from SCALE_MIN and OPACITY_MIN.
    static engine::RefPtr<engine::Spawn> opening();
    // Back towards SCALE_MIN and OPACITY_MIN.
    static engine::RefPtr<engine::Spawn> closing();
};

}  // namespace game
