#pragma once
// The Game behind a screen's state, for the entry screens, which use the
// services only the Game holds (HTTP, the version file, the SDK, the reload)
// beyond the framework's interfaces. Null when the state has no Game.
#include "framework/module/GameInterface.h"
#include "framework/module/GameStateInterface.h"
#include "game/Game.h"

namespace game {

inline Game* gameOf(framework::GameStateInterface* state) {
    return state ? dynamic_cast<Game*>(state->getGame()) : nullptr;
}

}  // namespace game
