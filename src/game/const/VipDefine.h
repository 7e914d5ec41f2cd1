/*
 * Gives the column names as constants, so that a mistyped name fails to compile instead of missing
 * its column at lookup.
 */
#pragma once
// Column names of the VIP privilege table VipDataConfig.
#include <string_view>

namespace game::VipDefine {

// The texts mix case styles, such as "waitqueue", "troopCount" and "StrengBaseRate", and string
// comparison is case-sensitive, so each has to keep the exact spelling of its column. The
// constant's name does not show it: VIP_REDTANKPRO holds "redTankpro".
inline constexpr std::string_view VIP_ISONHOOK = "isonhook";
inline constexpr std::string_view VIP_WAITQUEUE = "waitqueue";
inline constexpr std::string_view VIP_BOOMLOSS = "boomloss";
inline constexpr std::string_view VIP_ENERGYBUY = "energybuy";
inline constexpr std::string_view VIP_ARENABUY = "arenabuy";
inline constexpr std::string_view VIP_MILITARYRESET = "militaryreset";
inline constexpr std::string_view VIP_FITRESET = "fitreset";
inline constexpr std::string_view VIP_BULIDQUEUE = "bulidqueue";
inline constexpr std::string_view VIP_DAYQUESTRESET = "dayquestreset";
inline constexpr std::string_view VIP_TROOPCOUNT = "troopCount";
inline constexpr std::string_view VIP_REDBUILDTIME = "redBuildtime";
inline constexpr std::string_view VIP_REDSCIENCETIME = "redSciencetime";
inline constexpr std::string_view VIP_SPEEDUPCOLLECTRES = "speedUpCollectRes";
inline constexpr std::string_view VIP_REDTANKPRO = "redTankpro";
inline constexpr std::string_view VIP_REDTANKREM = "redTankrem";
inline constexpr std::string_view VIP_SPEEDUPMARCH = "speedupMarch";
inline constexpr std::string_view VIP_STRENGBASERATE = "StrengBaseRate";

}  // namespace game::VipDefine
