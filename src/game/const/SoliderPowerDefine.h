#pragma once
// The keys of a soldier type's attribute list. They number like SoldierDefine's
// attributes 1 to 21; several names share a key (life and POWER_hpMax are 1).
#include <optional>
#include <string_view>

namespace game::SoliderPowerDefine {

inline constexpr int life = 1;
inline constexpr int POWER_hpMax = 1;
inline constexpr int POWER_hp = 2;
inline constexpr int attack = 3;
inline constexpr int POWER_atk = 3;
inline constexpr int target = 4;
inline constexpr int POWER_hitRate = 4;
inline constexpr int escape = 5;
inline constexpr int POWER_dodgeRate = 5;
inline constexpr int heavyFight = 6;
inline constexpr int POWER_critRate = 6;
inline constexpr int Kbao = 7;
inline constexpr int POWER_defRate = 7;
inline constexpr int chuanCi = 8;
inline constexpr int POWER_wreck = 8;
inline constexpr int proctect = 9;
inline constexpr int POWER_defend = 9;
inline constexpr int POWER_initiative = 10;
inline constexpr int POWER_hpMaxRate = 11;
inline constexpr int POWER_atkMaxRate = 12;
inline constexpr int POWER_infantryHpMax = 13;
inline constexpr int POWER_infantryAtk = 14;
inline constexpr int POWER_cavalryHpMax = 15;
inline constexpr int POWER_cavalryAtk = 16;
inline constexpr int POWER_pikemanHpMax = 17;
inline constexpr int POWER_pikemanAtk = 18;
inline constexpr int POWER_archerHpMax = 19;
inline constexpr int POWER_archerHpatk = 20;
inline constexpr int weight = 21;
inline constexpr int skill = 30;

// The equipment-table column holding the bonus of an equipment attribute
// (an equipment row's `upproperty`); nothing for other ids.
std::optional<std::string_view> equipAttribute(int attributeId);

}  // namespace game::SoliderPowerDefine
