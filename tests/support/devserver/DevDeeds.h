#pragma once
// What a role has done since it was made, counted by the rules that see it
// happen, for the features that follow a player's deeds (the quests).
#include <cstdint>

namespace testsupport {

struct DevDeeds {
    int64_t upgrades = 0;    // building levels gained
    int64_t researches = 0;  // sciences finished
    int64_t recruits = 0;    // soldiers a barracks or drill ground finished
    int64_t banditWins = 0;
    int64_t collected = 0;   // resources brought home from the world map
    int64_t goldSpends = 0;  // payments in gold
};

}  // namespace testsupport
