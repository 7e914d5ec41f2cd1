#pragma once
// The transports the executable offers by name: the WebSocket alone.
#include "game/GameSetup.h"

namespace game {

void registerGameTransports(GameSetup& setup);

}  // namespace game
