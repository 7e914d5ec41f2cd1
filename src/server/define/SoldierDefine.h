#pragma once
// The soldier attribute ids 1 to 29 and their names. TOTAL_FIGHT_POWER shares
// 29 with POWER_damder, and the name of 29 is "damder".
#include <string_view>

namespace server::SoldierDefine {

inline constexpr int POWER_hpMax = 1;
inline constexpr int POWER_hp = 2;
inline constexpr int POWER_atk = 3;
inline constexpr int POWER_hitRate = 4;
inline constexpr int POWER_dodgeRate = 5;
inline constexpr int POWER_critRate = 6;
inline constexpr int POWER_defRate = 7;
inline constexpr int POWER_wreck = 8;
inline constexpr int POWER_defend = 9;
inline constexpr int POWER_initiative = 10;
inline constexpr int POWER_hpMaxRate = 11;
inline constexpr int POWER_atkRate = 12;
inline constexpr int POWER_infantryHpMax = 13;
inline constexpr int POWER_infantryAtk = 14;
inline constexpr int POWER_cavalryHpMax = 15;
inline constexpr int POWER_cavalryAtk = 16;
inline constexpr int POWER_pikemanHpMax = 17;
inline constexpr int POWER_pikemanAtk = 18;
inline constexpr int POWER_archerHpMax = 19;
inline constexpr int POWER_archerHpatk = 20;
inline constexpr int POWER_load = 21;
inline constexpr int POWER_loadRate = 22;
inline constexpr int POWER_speedRate = 23;
inline constexpr int POWER_pveDamAdd = 24;
inline constexpr int POWER_pveDamDer = 25;
inline constexpr int POWER_pvpDamAdd = 26;
inline constexpr int POWER_pvpDamDer = 27;
inline constexpr int POWER_damadd = 28;
inline constexpr int POWER_damder = 29;
inline constexpr int TOTAL_FIGHT_POWER = 29;

// The attribute's name without the prefix POWER_, or the empty text for an
// id no attribute has.
std::string_view getPowerName(int id);

}  // namespace server::SoldierDefine
