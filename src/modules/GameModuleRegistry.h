#pragma once
// The one place that lists the module classes the executable can create, by
// class name (the last part of a module's code path), and the sub-package
// check the states ask before they open a module of a sub-package.
#include "game/GameSetup.h"

namespace game {

void registerGameModules(GameSetup& setup);

}  // namespace game
