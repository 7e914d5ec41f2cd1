#pragma once
// What the shared constants add to the run-time settings GameConfig: the battle
// types of a battle request and two per-role local-storage keys.
#include <string_view>

namespace game::GameConfig {

namespace battleType {
inline constexpr int level = 1;
inline constexpr int explore = 2;
inline constexpr int arena = 3;
inline constexpr int world = 4;
inline constexpr int world_def = 5;
inline constexpr int legion = 6;
inline constexpr int world_boss = 7;
}  // namespace battleType

// "yes" or "no": auto battle for battles of types 1 and 6, and of type 2.
inline constexpr std::string_view isAutoBattle = "isAutoBattle";
inline constexpr std::string_view isAutoExperience = "isAutoExperience";

}  // namespace game::GameConfig
