#pragma once
// The ids of the player's role attributes: the `typeid` of every attribute
// pair the server sends, the keys of the role's attribute map and the type ids
// of Resource rewards. They are part of the protocol. The soldier attributes
// 1 to 29 (SoldierDefine) arrive in the same map as the player's bonuses.
#include <array>
#include <optional>
#include <string_view>

namespace game::PlayerPowerDefine {

#define GC_PLAYER_POWERS(X)          \
    X(NOR_POWER_loadRate, 22)        \
    X(POWER_highestCapacity, 30)     \
    X(POWER_tael_Capacity, 51)       \
    X(POWER_iron_Capacity, 52)       \
    X(POWER_wood_Capacity, 53)       \
    X(POWER_stones_Capacity, 54)     \
    X(POWER_food_Capacity, 55)       \
    X(POWER_warehouse_Capacity, 56)  \
    X(POWER_tael_Yield, 57)          \
    X(POWER_iron_Yield, 58)          \
    X(POWER_wood_Yield, 59)          \
    X(POWER_stones_Yield, 60)        \
    X(POWER_food_Yield, 61)          \
    X(POWER_warehouse_Yield, 62)     \
    X(POWER_tael_Yield_Per, 69)      \
    X(POWER_iron_Yield_Per, 70)      \
    X(POWER_wood_Yield_Per, 71)      \
    X(POWER_stones_Yield_Per, 72)    \
    X(POWER_food_Yield_Per, 73)      \
    X(POWER_warehouse_Yield_Per, 74) \
    X(NOR_POWER_buildspeedrate, 76)  \
    X(NOR_POWER_scirespeedrate, 77)  \
    X(POWER_buildingOnce, 89)        \
    X(POWER_surface, 90)             \
    X(POWER_notFightState, 91)       \
    X(POWER_buildingBuff, 93)        \
    X(POWER_exp, 101)                \
    X(POWER_energy, 102)             \
    X(POWER_vipExp, 103)             \
    X(POWER_prestige, 104)           \
    X(POWER_honour, 105)             \
    X(POWER_command, 106)            \
    X(POWER_boom, 107)               \
    X(POWER_arenaGrade, 108)         \
    X(POWER_areaId, 109)             \
    X(POWER_level, 110)              \
    X(POWER_sex, 111)                \
    X(POWER_icon, 112)               \
    X(POWER_militaryRank, 113)       \
    X(POWER_vipLevel, 114)           \
    X(POWER_boomLevel, 115)          \
    X(POWER_boomUpLimit, 116)        \
    X(POWER_commandLevel, 117)       \
    X(POWER_prestigeLevel, 118)      \
    X(POWER_EQUIPCOUNT, 119)         \
    X(POWER_buildsize, 120)          \
    X(POWER_crusadeEnergy, 121)      \
    X(POWER_tael, 201)               \
    X(POWER_iron, 202)               \
    X(POWER_wood, 203)               \
    X(POWER_stones, 204)             \
    X(POWER_food, 205)               \
    X(POWER_gold, 206)               \
    X(POWER_active, 208)             \
    X(POWER_auto_build_type, 213)    \
    X(POWER_legionLevel, 214)        \
    X(POWER_all_spend_coin, 215)     \
    X(POWER_LegionId, 216)           \
    X(POWER_today_charge, 217)       \
    X(POWER_support, 218)            \
    X(POWER_supportLimit, 219)       \
    X(NOR_POWER_technologyResSpeedAdd, 518)

#define GC_PLAYER_POWER_VALUE(name, id) inline constexpr int name = id;
GC_PLAYER_POWERS(GC_PLAYER_POWER_VALUE)
#undef GC_PLAYER_POWER_VALUE

struct Entry {
    std::string_view name;
    int id;
};
#define GC_PLAYER_POWER_ENTRY(name, id) Entry{#name, id},
inline constexpr std::array ALL = {GC_PLAYER_POWERS(GC_PLAYER_POWER_ENTRY)};
#undef GC_PLAYER_POWER_ENTRY
#undef GC_PLAYER_POWERS

// The building type that produces a resource (PlayerPowerBuildType): tael 2,
// wood 3, iron 4, stones 5, food 6. Nothing for any other id, gold included.
std::optional<int> getBuildTypeByResType(int resourceId);

}  // namespace game::PlayerPowerDefine
