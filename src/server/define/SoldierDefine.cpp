/*
 * Turns a soldier attribute id into its name by its position in a fixed table.
 */
#include "server/define/SoldierDefine.h"

#include <array>

namespace server::SoldierDefine {

namespace {
// Order matters: id 1 reads index 0, "hpMax", and id 29 reads index 28, "damder".
constexpr std::array<std::string_view, 29> POWER_NAME_MAP = {
    "hpMax",
    "hp",
    "atk",
    "hitRate",
    "dodgeRate",
    "critRate",
    "defRate",
    "wreck",
    "defend",
    "initiative",
    "hpMaxRate",
    "atkRate",
    "infantryHpMax",
    "infantryAtk",
    "cavalryHpMax",
    "cavalryAtk",
    "pikemanHpMax",
    "pikemanAtk",
    "archerHpMax",
    "archerHpatk",
    "load",
    "loadRate",
    "speedRate",
    "pveDamAdd",
    "pveDamDer",
    "pvpDamAdd",
    "pvpDamDer",
    "damadd",
    "damder",
};
}  // namespace

std::string_view getPowerName(int id) {
    // Checked before the subtraction, since id 0 would otherwise become a huge unsigned index.
    if (id < 1 || id > static_cast<int>(POWER_NAME_MAP.size())) return {};
    return POWER_NAME_MAP[static_cast<std::size_t>(id - 1)];
}

}  // namespace server::SoldierDefine
