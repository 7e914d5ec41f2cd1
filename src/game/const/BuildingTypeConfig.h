#pragma once
// Building type numbers; the resource buildings 2 to 6 are PlayerPowerBuildType's.
namespace game::BuildingTypeConfig {

inline constexpr int COMMAND = 1;
inline constexpr int WAREHOUSE = 7;
inline constexpr int SCIENCE = 8;
inline constexpr int BARRACK = 9;
inline constexpr int REFORM = 10;
inline constexpr int MAKE = 11;
inline constexpr int ARMYBASE = 12;
inline constexpr int MILITARYROOM = 15;
inline constexpr int LEGIONHALL = 17;
inline constexpr int ARMYRULEROOM = 18;
inline constexpr int EMPERORSTATUE = 19;
inline constexpr int ARMYTYPEROOM = 20;

}  // namespace game::BuildingTypeConfig
