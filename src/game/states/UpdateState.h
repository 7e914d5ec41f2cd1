#pragma once
// The state the client starts in: the loader screen, which checks for and
// applies a hot update and then asks for the login state (or rebuilds the
// game after a patch). Only the loader can be opened here.
#include "game/states/GameBaseState.h"

namespace game {

class UpdateState : public GameBaseState {
public:
    UpdateState() : GameBaseState("UpdateState") {}

protected:
    void registerModules() override;
    void initialize() override;
};

}  // namespace game
