#pragma once
// The Game behind a screen's state or a game interface, for the screens and
// components above the shell that use what only the Game holds beyond the
// framework's interfaces (HTTP, the version file, the SDK, the reload, the
// UI services). Null when there is no Game.
#include "framework/module/GameInterface.h"
#include "framework/module/GameStateInterface.h"
#include "game/Game.h"

namespace game {

inline Game* gameOf(framework::GameInterface* game) { return dynamic_cast<Game*>(game); }

inline Game* gameOf(framework::GameStateInterface* state) {
    return state ? gameOf(state->getGame()) : nullptr;
}

}  // namespace game
