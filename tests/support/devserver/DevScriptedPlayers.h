#pragma once
// The players the development server makes up for a lone account to meet:
// its recent contacts (M2 C20400) and the names a locating item can find
// (M8 C80006). A player with a city stands on its tile; one without is not
// on the map. The world map shows the cities of SCRIPTED_CITIES, those of
// the contacts among them, with a level, a legion ("" for none) and a
// protection (1 shows the shield and refuses attacks).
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

struct DevScriptedCity {
    const char* name;
    uint64_t playerId;
    int64_t level;
    const char* legion;
    int64_t protect;
    int64_t x, y;
};

inline constexpr DevScriptedCity SCRIPTED_CITIES[] = {
    {"马超", 9001, 18, "西凉铁骑", 0, 120, 45},
    {"黄忠", 9002, 25, "", 1, 37, 210},
    {"张辽", 9011, 12, "虎豹骑", 1, 110, 102},
    {"许褚", 9012, 9, "虎豹骑", 0, 103, 109},
    {"甘宁", 9013, 15, "", 0, 112, 110},
    {"太史慈", 9014, 21, "", 1, 101, 101},
};

}  // namespace testsupport
