#pragma once
// The one place that lists the module classes the executable can create, by
// class name (the last part of a module's code path), and the sub-package
// check the states ask before they open a module of a sub-package, and the
// city's dialogs the Game hands to the building screens.
#include "game/GameSetup.h"

namespace game {

void registerGameModules(GameSetup& setup);

}  // namespace game
