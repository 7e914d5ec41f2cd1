#pragma once
// The level rows of a hero formation (FormationLvConfig, by formation id and
// level) as the generals hall shows them: one level's row, and what the
// rows of levels 1 to a level give together. The troops' fight values read
// the row of the current level alone; the hall shows the sum.
#include <cstdint>
#include <map>

#include "game/manager/ConfigDataManager.h"

namespace game::FormationLevels {

ConfigRow row(ConfigDataManager& config, int64_t formationId, int64_t level);
// Attribute id -> the sum of its values over the rows of levels 1 to `level`.
std::map<int64_t, double> totals(ConfigDataManager& config, int64_t formationId, int64_t level);

}  // namespace game::FormationLevels
