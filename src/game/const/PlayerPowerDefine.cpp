/*
 * Finds a resource's building type by scanning a small fixed table; callers must handle the empty
 * result.
 */
#include "game/const/PlayerPowerDefine.h"

#include <utility>

namespace game::PlayerPowerDefine {

std::optional<int> getBuildTypeByResType(int resourceId) {
    // Ids and types follow different orders (iron 202 gives 4, wood 203 gives 3), so no fixed
    // offset could replace the table.
    static constexpr std::array<std::pair<int, int>, 5> PlayerPowerBuildType = {{
        {POWER_tael, 2},
        {POWER_wood, 3},
        {POWER_iron, 4},
        {POWER_stones, 5},
        {POWER_food, 6},
    }};
    for (const auto& [resource, buildType] : PlayerPowerBuildType) {
        if (resource == resourceId) return buildType;
    }
    return std::nullopt;
}

}  // namespace game::PlayerPowerDefine
