#pragma once
// The `bigtype` of a server timer record {bigtype, smalltype, othertype}.
namespace game::SystemTimerConfig {

inline constexpr int DEFAULT_ENERGY_RECOVER = 1;
inline constexpr int BUILDING_LEVEL_UP = 3;  // small type: building type; other: building index
inline constexpr int DEFAULT_BOOM_RECOVER = 4;
inline constexpr int BUILDING_CREATE = 10;  // small type: building index; other: entry order
inline constexpr int ITEM_BUFF = 13;
inline constexpr int LIMITEXP_CITY = 37;
// Small and other type 0 mean the paid automatic upgrade is running.
inline constexpr int BUILDING_AUTO_UPGRATE = 39;

}  // namespace game::SystemTimerConfig
