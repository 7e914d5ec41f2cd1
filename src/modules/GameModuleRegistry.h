#pragma once
// The one place that lists the module classes the executable can create, by
// class name (the last part of a module's code path).
#include "game/GameSetup.h"

namespace game {

void registerGameModules(GameSetup& setup);

}  // namespace game
