#pragma once
// What a collecting task team has gathered with `remain` seconds left: its
// total time less the remaining seconds at its rate (`product`), never below
// nothing and never above its `load`, so a march that has only just arrived
// shows 0 and a full one its load.
#include <algorithm>
#include <cstdint>

#include "engine/core/Value.h"

namespace game {

inline int64_t collectedLoad(const engine::Value& team, int64_t remain) {
    const int64_t load = std::max<int64_t>(0, team["load"].asInt());
    return std::clamp(team["totalTime"].asInt() - remain * team["product"].asInt(), int64_t{0},
                      load);
}

}  // namespace game
