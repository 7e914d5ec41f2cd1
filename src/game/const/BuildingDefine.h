#pragma once
// Building rules. The next building queue costs
// (queues owned - MIN_BUILD_SIZE + 1) * MIN_BUY_BUILD_GOlD gold.
#include <array>

namespace game::BuildingDefine {

inline constexpr int MIN_BUILD_SIZE = 2;
inline constexpr int MIN_BUY_BUILD_GOlD = 30;  // the lower-case "l" is the shared name
inline constexpr int BUY_BUILD_SIZE_GOLD = 120;
inline constexpr int ACCELERATE_FREE_TIME = 300;  // seconds
// Building types shown in the player's building overview, in this order.
inline constexpr std::array BUILD_GROWTH_LIST = {11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1};
// Production slots every producing building has, before the VIP level's "waitqueue".
inline constexpr int MIN_WAITQUEUE = 1;

}  // namespace game::BuildingDefine
