/*
 * Gives the simulation one spelling for its module ids, proxy names and privilege keys. The module
 * ids are aliases of the protocol's numbers, so a change in ProtocolModuleDefine carries through
 * here. The names and keys are text, which the compiler can't check against the registry or the
 * design table, so code should use these constants rather than repeat the literals. Everything is
 * a compile-time constant, with no state and no order of initialization to mind.
 */
#pragma once
// The simulation's module ids, the registry names of its model proxies (only
// the first nine are ever registered) and the VIP privilege keys, each the
// name of a column of VipDataConfig.
#include <string_view>

#include "server/define/ProtocolModuleDefine.h"

namespace server::ActorDefine {

// These come to 2, 3 and 10, the module numbers messages carry, so they can be compared directly
// with a message's module id.
inline constexpr int ROLE_MODULE_ID = ProtocolModuleDefine::NET_M2;
inline constexpr int SYSTEM_MODULE_ID = ProtocolModuleDefine::NET_M3;
inline constexpr int BUILD_MODULE_ID = ProtocolModuleDefine::NET_M10;

// Each view points at a string literal, which lives as long as the program, so a view may be kept
// without copying the text.
inline constexpr std::string_view PLAYER_PROXY_NAME = "playerProxy";
inline constexpr std::string_view RESFUNBUILD_PROXY_NAME = "resFunBuildProxy";
inline constexpr std::string_view TIMERDB_PROXY_NAME = "timerdbProxy";
inline constexpr std::string_view SYSTEM_PROXY_NAME = "systemProxy";
inline constexpr std::string_view VIP_PROXY_NAME = "vipProxy";
inline constexpr std::string_view ITEM_PROXY_NAME = "itemProxy";
inline constexpr std::string_view REWARD_PROXY_NAME = "rewardProxy";
inline constexpr std::string_view SOLDIER_PROXY_NAME = "soldierProxy";
inline constexpr std::string_view TECHNOLOGY_PROXY_NAME = "technologyProxy";
// The unregistered names start here. The constant says ORDANCE while the text says "ordnance", and
// it is the text that counts as the name.
inline constexpr std::string_view ORDANCE_PROXY_NAME = "ordnanceProxy";
inline constexpr std::string_view DUNGEO_PROXY_NAME = "dungeoProxy";
inline constexpr std::string_view BUILDING_PROXY_NAME = "buildingProxy";
inline constexpr std::string_view BATTLE_PROXY_NAME = "battleProxy";
inline constexpr std::string_view FORMATION_PROXY_NAME = "formationProxy";
inline constexpr std::string_view SKILL_PROXY_NAME = "skillProxy";
inline constexpr std::string_view EQUIP_PROXY_NAME = "equipProxy";
inline constexpr std::string_view ORDANCEPIECE_PROXY_NAME = "ordnancePieceProxy";
inline constexpr std::string_view ITEMBUFF_PROXY_NAME = "itemBuffProxy";
inline constexpr std::string_view PERFORMTASKS_PROXY_NAME = "performtasksProxy";
inline constexpr std::string_view LOTTER_PROXY_NAME = "lotterProxy";
inline constexpr std::string_view MAIL_PROXY_NAME = "mailProxy";
inline constexpr std::string_view TASK_PROXY_NAME = "taskProxy";
inline constexpr std::string_view FRIEND_PROXY_NAME = "friendProxy";
inline constexpr std::string_view ARENA_PROXY_NAME = "arenaProxy";
inline constexpr std::string_view ARMYGROUP_PROXY_NAME = "armygroupProxy";
inline constexpr std::string_view ACTIVITY_PROXY_NAME = "activityProxy";
inline constexpr std::string_view COLLECT_PROXY_NAME = "collectProxy";

// The mix of lower case and camel case belongs to the keys: text comparison is exact, so
// "troopCount" and "troopcount" would be two different columns.
inline constexpr std::string_view VIP_ISONHOOK = "isonhook";
inline constexpr std::string_view VIP_WAITQUEUE = "waitqueue";
inline constexpr std::string_view VIP_BOOMLOSS = "boomloss";
inline constexpr std::string_view VIP_ENERGYBUY = "energybuy";
inline constexpr std::string_view VIP_ARENABUY = "arenabuy";
inline constexpr std::string_view VIP_MILITARYRESET = "militaryreset";
inline constexpr std::string_view VIP_FITRESET = "fitreset";
// The text keeps the column's own spelling, "bulidqueue"; changing it here alone would stop it
// matching the column.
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

}  // namespace server::ActorDefine
