#pragma once
// The five resources by player attribute id.
#include <array>

namespace server::ResourceDefine {

inline constexpr int POWER_tael = 201;
inline constexpr int POWER_iron = 202;
inline constexpr int POWER_wood = 203;
inline constexpr int POWER_stones = 204;
inline constexpr int POWER_food = 205;
inline constexpr std::array<int, 5> TYPELIST = {POWER_tael, POWER_iron, POWER_wood, POWER_stones,
                                                POWER_food};

}  // namespace server::ResourceDefine
