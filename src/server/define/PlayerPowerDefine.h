#pragma once
// The player attribute ids of the simulation's player model: levels, the five
// resources, gold, build queues, the bonuses the design tables name in their
// cost and speed lists, and the reward kinds 401 to 407. The client numbers
// the same attributes under partly other names for its screens.
namespace server::PlayerPowerDefine {

inline constexpr int POWER_exp = 101;
inline constexpr int POWER_energy = 102;
inline constexpr int POWER_vipExp = 103;
inline constexpr int POWER_prestige = 104;
inline constexpr int POWER_honour = 105;
inline constexpr int POWER_command = 106;
inline constexpr int POWER_boom = 107;
inline constexpr int POWER_arenaGrade = 108;
inline constexpr int POWER_areaId = 109;
inline constexpr int POWER_level = 110;
inline constexpr int POWER_sex = 111;
inline constexpr int POWER_icon = 112;
inline constexpr int POWER_militaryRank = 113;
inline constexpr int POWER_vipLevel = 114;
inline constexpr int POWER_boomLevel = 115;
inline constexpr int POWER_boomUpLimit = 116;
inline constexpr int POWER_commandLevel = 117;
inline constexpr int POWER_prestigeLevel = 118;
inline constexpr int POWER_equipsize = 119;
inline constexpr int POWER_buildsize = 120;

inline constexpr int POWER_tael = 201;
inline constexpr int POWER_iron = 202;
inline constexpr int POWER_wood = 203;
inline constexpr int POWER_stones = 204;
inline constexpr int POWER_food = 205;
inline constexpr int POWER_gold = 206;
inline constexpr int POWER_giftgold = 207;
inline constexpr int POWER_active = 208;
inline constexpr int POWER_atklv = 209;
inline constexpr int POWER_critlv = 210;
inline constexpr int POWER_dogelv = 211;

inline constexpr int POWER_autoBuild = 213;
inline constexpr int POWER_legionLevel = 214;

inline constexpr int BIG_POWER_ITEM = 401;
inline constexpr int BIG_POWER_GENERAL = 402;
inline constexpr int BIG_POWER_ORDNANCE = 403;
inline constexpr int BIG_POWER_ORDNANCE_FRAGMENT = 404;
inline constexpr int BIG_POWER_COUNSELLOR = 405;
inline constexpr int BIG_POWER_SOLDIER = 406;
inline constexpr int BIG_POWER_RESOURCE = 407;

inline constexpr int NOR_POWER_hpMax = 1;
inline constexpr int NOR_POWER_hp = 2;
inline constexpr int NOR_POWER_atk = 3;
inline constexpr int NOR_POWER_hitRate = 4;
inline constexpr int NOR_POWER_dodgeRate = 5;
inline constexpr int NOR_POWER_critRate = 6;
inline constexpr int NOR_POWER_defRate = 7;
inline constexpr int NOR_POWER_wreck = 8;
inline constexpr int NOR_POWER_defend = 9;
inline constexpr int NOR_POWER_initiative = 10;
inline constexpr int NOR_POWER_hpMaxRate = 11;
inline constexpr int NOR_POWER_atkRate = 12;
inline constexpr int NOR_POWER_infantryHpMax = 13;
inline constexpr int NOR_POWER_infantryAtk = 14;
inline constexpr int NOR_POWER_cavalryHpMax = 15;
inline constexpr int NOR_POWER_cavalryAtk = 16;
inline constexpr int NOR_POWER_pikemanHpMax = 17;
inline constexpr int NOR_POWER_pikemanAtk = 18;
inline constexpr int NOR_POWER_archerHpMax = 19;
inline constexpr int NOR_POWER_archerHpatk = 20;
inline constexpr int NOR_POWER_load = 21;
inline constexpr int NOR_POWER_loadRate = 22;
inline constexpr int NOR_POWER_speedRate = 23;
inline constexpr int NOR_POWER_pveDamAdd = 24;
inline constexpr int NOR_POWER_pveDamDer = 25;
inline constexpr int NOR_POWER_pvpDamAdd = 26;
inline constexpr int NOR_POWER_pvpDamDer = 27;
inline constexpr int NOR_POWER_damadd = 28;
inline constexpr int NOR_POWER_damder = 29;
inline constexpr int NOR_POWER_highestCapacity = 30;

inline constexpr int NOR_POWER_buildlevel = 39;

inline constexpr int NOR_POWER_taelcontent = 51;
inline constexpr int NOR_POWER_ironcontent = 52;
inline constexpr int NOR_POWER_woodcontent = 53;
inline constexpr int NOR_POWER_stonescontent = 54;
inline constexpr int NOR_POWER_foodcontent = 55;
inline constexpr int NOR_POWER_depotcontent = 56;
inline constexpr int NOR_POWER_taelyield = 57;
inline constexpr int NOR_POWER_ironyield = 58;
inline constexpr int NOR_POWER_woodyield = 59;
inline constexpr int NOR_POWER_stonesyield = 60;
inline constexpr int NOR_POWER_foodyield = 61;
inline constexpr int NOR_POWER_depotprotect = 62;

inline constexpr int NOR_POWER_taelcontentrate = 63;
inline constexpr int NOR_POWER_ironcontentrate = 64;
inline constexpr int NOR_POWER_woodcontentrate = 65;
inline constexpr int NOR_POWER_stonescontentrate = 66;
inline constexpr int NOR_POWER_foodcontentrate = 67;
inline constexpr int NOR_POWER_depotcontentrate = 68;
inline constexpr int NOR_POWER_taelyieldrate = 69;
inline constexpr int NOR_POWER_ironyieldrate = 70;
inline constexpr int NOR_POWER_woodyieldrate = 71;
inline constexpr int NOR_POWER_stonesyieldrate = 72;
inline constexpr int NOR_POWER_foodyieldrate = 73;
inline constexpr int NOR_POWER_depotprotectrate = 74;

inline constexpr int NOR_POWER_exprate = 75;
inline constexpr int NOR_POWER_buildspeedrate = 76;
inline constexpr int NOR_POWER_scirespeedrate = 77;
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
inline constexpr int NOR_POWER_temporary_building = 89;
inline constexpr int NOR_POWER_facade = 90;
inline constexpr int NOR_POWER_protect_date = 91;

inline constexpr int POWER_armygroupId = 92;
inline constexpr int NOR_POWER_tempro = 93;

}  // namespace server::PlayerPowerDefine
