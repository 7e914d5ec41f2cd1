#pragma once
// The player attribute ids of the simulation's player model: levels, the five
// resources, gold, build queues, the bonuses the design tables name in their
// cost and speed lists, and the reward kinds 401 to 407.
//
// The ids are the protocol's, so they are numbered once, in the client's
// tables (game::PlayerPowerDefine, and game::SoldierDefine for the soldier
// bonuses 1 to 29), and every name the two share reads the client's
// constant. The simulation's player model names some of the same ids
// otherwise on purpose (its NOR_POWER_ bonuses, the contents and yields 51 to
// 74, the flags 89 to 93, POWER_equipsize and POWER_autoBuild): those names
// stand for the client's constants of the same id. Only the ids the client
// does not number (gifted gold, the battle levels, the rates and bonuses it
// never shows, the reward kinds) are numbered here.
#include "game/const/PlayerPowerDefine.h"
#include "game/const/SoldierDefine.h"

namespace server::PlayerPowerDefine {

using namespace game::PlayerPowerDefine;

inline constexpr int POWER_equipsize = POWER_EQUIPCOUNT;

inline constexpr int POWER_giftgold = 207;
inline constexpr int POWER_atklv = 209;
inline constexpr int POWER_critlv = 210;
inline constexpr int POWER_dogelv = 211;
inline constexpr int POWER_autoBuild = POWER_auto_build_type;

inline constexpr int BIG_POWER_ITEM = 401;
inline constexpr int BIG_POWER_GENERAL = 402;
inline constexpr int BIG_POWER_ORDNANCE = 403;
inline constexpr int BIG_POWER_ORDNANCE_FRAGMENT = 404;
inline constexpr int BIG_POWER_COUNSELLOR = 405;
inline constexpr int BIG_POWER_SOLDIER = 406;
inline constexpr int BIG_POWER_RESOURCE = 407;

inline constexpr int NOR_POWER_hpMax = game::SoldierDefine::POWER_hpMax;
inline constexpr int NOR_POWER_hp = game::SoldierDefine::POWER_hp;
inline constexpr int NOR_POWER_atk = game::SoldierDefine::POWER_atk;
inline constexpr int NOR_POWER_hitRate = game::SoldierDefine::POWER_hitRate;
inline constexpr int NOR_POWER_dodgeRate = game::SoldierDefine::POWER_dodgeRate;
inline constexpr int NOR_POWER_critRate = game::SoldierDefine::POWER_critRate;
inline constexpr int NOR_POWER_defRate = game::SoldierDefine::POWER_defRate;
inline constexpr int NOR_POWER_wreck = game::SoldierDefine::POWER_wreck;
inline constexpr int NOR_POWER_defend = game::SoldierDefine::POWER_defend;
inline constexpr int NOR_POWER_initiative = game::SoldierDefine::POWER_initiative;
inline constexpr int NOR_POWER_hpMaxRate = game::SoldierDefine::POWER_hpMaxRate;
inline constexpr int NOR_POWER_atkRate = game::SoldierDefine::POWER_atkRate;
inline constexpr int NOR_POWER_infantryHpMax = game::SoldierDefine::POWER_infantryHpMax;
inline constexpr int NOR_POWER_infantryAtk = game::SoldierDefine::POWER_infantryAtk;
inline constexpr int NOR_POWER_cavalryHpMax = game::SoldierDefine::POWER_cavalryHpMax;
inline constexpr int NOR_POWER_cavalryAtk = game::SoldierDefine::POWER_cavalryAtk;
inline constexpr int NOR_POWER_pikemanHpMax = game::SoldierDefine::POWER_pikemanHpMax;
inline constexpr int NOR_POWER_pikemanAtk = game::SoldierDefine::POWER_pikemanAtk;
inline constexpr int NOR_POWER_archerHpMax = game::SoldierDefine::POWER_archerHpMax;
inline constexpr int NOR_POWER_archerHpatk = game::SoldierDefine::POWER_archerHpatk;
inline constexpr int NOR_POWER_load = game::SoldierDefine::POWER_load;
inline constexpr int NOR_POWER_speedRate = game::SoldierDefine::POWER_speedRate;
inline constexpr int NOR_POWER_pveDamAdd = game::SoldierDefine::POWER_pveDamAdd;
inline constexpr int NOR_POWER_pveDamDer = game::SoldierDefine::POWER_pveDamDer;
inline constexpr int NOR_POWER_pvpDamAdd = game::SoldierDefine::POWER_pvpDamAdd;
inline constexpr int NOR_POWER_pvpDamDer = game::SoldierDefine::POWER_pvpDamDer;
inline constexpr int NOR_POWER_damadd = game::SoldierDefine::POWER_damadd;
inline constexpr int NOR_POWER_damder = game::SoldierDefine::POWER_damder;

inline constexpr int NOR_POWER_highestCapacity = POWER_highestCapacity;
inline constexpr int NOR_POWER_buildlevel = 39;
inline constexpr int NOR_POWER_taelcontent = POWER_tael_Capacity;
inline constexpr int NOR_POWER_ironcontent = POWER_iron_Capacity;
inline constexpr int NOR_POWER_woodcontent = POWER_wood_Capacity;
inline constexpr int NOR_POWER_stonescontent = POWER_stones_Capacity;
inline constexpr int NOR_POWER_foodcontent = POWER_food_Capacity;
inline constexpr int NOR_POWER_depotcontent = POWER_warehouse_Capacity;
inline constexpr int NOR_POWER_taelyield = POWER_tael_Yield;
inline constexpr int NOR_POWER_ironyield = POWER_iron_Yield;
inline constexpr int NOR_POWER_woodyield = POWER_wood_Yield;
inline constexpr int NOR_POWER_stonesyield = POWER_stones_Yield;
inline constexpr int NOR_POWER_foodyield = POWER_food_Yield;
inline constexpr int NOR_POWER_depotprotect = POWER_warehouse_Yield;
inline constexpr int NOR_POWER_taelcontentrate = 63;
inline constexpr int NOR_POWER_ironcontentrate = 64;
inline constexpr int NOR_POWER_woodcontentrate = 65;
inline constexpr int NOR_POWER_stonescontentrate = 66;
inline constexpr int NOR_POWER_foodcontentrate = 67;
inline constexpr int NOR_POWER_depotcontentrate = 68;
inline constexpr int NOR_POWER_taelyieldrate = POWER_tael_Yield_Per;
inline constexpr int NOR_POWER_ironyieldrate = POWER_iron_Yield_Per;
inline constexpr int NOR_POWER_woodyieldrate = POWER_wood_Yield_Per;
inline constexpr int NOR_POWER_stonesyieldrate = POWER_stones_Yield_Per;
inline constexpr int NOR_POWER_foodyieldrate = POWER_food_Yield_Per;
inline constexpr int NOR_POWER_depotprotectrate = POWER_warehouse_Yield_Per;
inline constexpr int NOR_POWER_exprate = 75;
inline constexpr int NOR_POWER_allresyield = 78;
inline constexpr int NOR_POWER_allresyieldrate = 79;
inline constexpr int NOR_POWER_buildtimered = 80;
inline constexpr int NOR_POWER_boomlossrate = 81;
inline constexpr int NOR_POWER_armyprorate = 82;
inline constexpr int NOR_POWER_armyremrate = 83;
inline constexpr int NOR_POWER_commandrateadd = 84;
inline constexpr int NOR_POWER_advexprate = 85;
inline constexpr int NOR_POWER_resexprate = 86;
inline constexpr int NOR_POWER_boomlossfix = 87;
inline constexpr int NOR_POWER_rescollectrate = 88;
inline constexpr int NOR_POWER_temporary_building = POWER_buildingOnce;
inline constexpr int NOR_POWER_facade = POWER_surface;
inline constexpr int NOR_POWER_protect_date = POWER_notFightState;
inline constexpr int POWER_armygroupId = 92;
inline constexpr int NOR_POWER_tempro = POWER_buildingBuff;

}  // namespace server::PlayerPowerDefine
