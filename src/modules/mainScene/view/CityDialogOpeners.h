#pragma once
// The city's dialogs this client builds, set into the Game's CityDialogs:
// the speed-up dialog and the building tip in its building and science modes.
#include "game/manager/CityDialogs.h"

namespace game {

void fillCityDialogs(CityDialogs& dialogs);

}  // namespace game
