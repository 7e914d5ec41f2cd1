#pragma once
// The players the development server makes up for a lone account to meet:
// its recent contacts (M2 C20400) and the names a locating item can find
// (M8 C80006). A player with a city stands on its tile; one without is not
// on the map.
#include <cstdint>

namespace testsupport {

struct DevScriptedPlayer {
    const char* name;
    int64_t iconId;
    uint64_t playerId;
    bool onMap;
    int64_t x, y;
};

inline constexpr DevScriptedPlayer SCRIPTED_PLAYERS[] = {
    {"马超", 2, 9001, true, 120, 45},
    {"黄忠", 3, 9002, true, 37, 210},
    {"貂蝉", 4, 9003, false, 0, 0},
};

}  // namespace testsupport
