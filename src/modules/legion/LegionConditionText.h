#pragma once
// The line of a legion's joining conditions, shown for the player's own
// legion and for another legion's detail: from its joinCond1 (the lowest
// commander level) and joinCond2 (the lowest highest fighting capacity),
// 0 or absent meaning no condition.
#include <string>

#include "engine/core/Value.h"

namespace game {

std::string legionConditionText(const engine::Value& legion);

}  // namespace game
