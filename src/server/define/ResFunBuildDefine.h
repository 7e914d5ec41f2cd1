#pragma once
// The building constants of the simulation: big types, which building types
// stand in the city, which level table and production queue a type has,
// which may be demolished, and the limits and prices of the building rules.
#include <algorithm>
#include <array>

namespace server::ResFunBuildDefine {

// Big type of a field plot (a resource building or an empty plot) and of an in-city building.
inline constexpr int BUILDE_TYPE_RESOUCE = 1;
inline constexpr int BUILDE_TYPE_FUNTION = 2;

// Types that stand on in-city plots (rows of BuildOpenConfig); every other
// type, and 0, stands on a field plot (rows of BuildBlankConfig).
inline constexpr std::array<int, 11> BASEBUILDLIST = {1, 9, 10, 13, 14, 15, 16, 8, 7, 17, 11};
// Types whose levels are rows of BuildResourceConfig, as a cancel reads them.
inline constexpr std::array<int, 7> RESOUCETYPELIST = {1, 2, 3, 4, 5, 6, 7};
inline constexpr std::array<int, 4> FUNCTIONTYPELIST = {8, 9, 10, 11};
// Types with a production queue.
inline constexpr std::array<int, 4> PRODUCTBUILD = {8, 9, 10, 11};
inline constexpr std::array<int, 3> REMOVEBUILDLIST = {3, 4, 5};
// Upgrade speed-up items of the speed-up kinds 2, 3 and 4.
inline constexpr std::array<int, 3> SPEEDBUILDLEVELUP = {3131, 3132, 3133};

inline constexpr int BUILDE_TYPE_COMMOND = 1;
inline constexpr int BUILDE_TYPE_GEM_PROCESS = 2;
inline constexpr int BUILDE_TYPE_CUPROPROCESS = 3;
inline constexpr int BUILDE_TYPE_IRON_PROCESS = 4;
inline constexpr int BUILDE_TYPE_OIL_WELL = 5;
inline constexpr int BUILDE_TYPE_SI_PROCESS = 6;
inline constexpr int BUILDE_TYPE_DEPOT = 7;
inline constexpr int BUILDE_TYPE_SCIENCE = 8;
inline constexpr int BUILDE_TYPE_TANK = 9;
// The drill ground turns soldiers into a higher kind; the workshop makes items.
inline constexpr int BUILDE_TYPE_RREFIT = 10;
inline constexpr int BUILDE_TYPE_CREATEROOM = 11;

// Production orders a building holds without VIP privileges.
inline constexpr int MIN_WAITQUEUE = 1;
// Percent of the cost a cancel gives back.
inline constexpr int CANCEL_LEVEL_RETURN = 70;
// Build queues every player has, and gold per step of a queue's price.
inline constexpr int MIN_BUILD_SIZE = 2;
inline constexpr int MIN_BUY_BUILD_GOlD = 30;
inline constexpr int BUY_BUILD_SIZE_GOLD = 120;
// Most units in one production order.
inline constexpr int SODIER_CREATE_MAX_NUM = 100;

template <std::size_t N>
constexpr bool contains(const std::array<int, N>& list, int type) {
    return std::find(list.begin(), list.end(), type) != list.end();
}

}  // namespace server::ResFunBuildDefine
