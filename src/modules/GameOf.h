#pragma once
// The Game behind a screen's state, for the entry screens, which use the
// services only the Game holds (HTTP, the version file, the SDK, the reload)
// beyond the framework's interfaces, and behind a store's game, for the
// stores of this library that open the UI kit's popups. Null when there is
// no Game.
#include "framework/module/GameInterface.h"
#include "framework/module/GameStateInterface.h"
#include "game/Game.h"

namespace game {

inline Game* gameOf(framework::GameInterface* game) { return dynamic_cast<Game*>(game); }

inline Game* gameOf(framework::GameStateInterface* state) {
    return state ? gameOf(state->getGame()) : nullptr;
}

}  // namespace game
