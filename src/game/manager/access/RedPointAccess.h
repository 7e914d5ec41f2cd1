#pragma once
// What the game states need of the red-dot counters (RedPointProxy): a
// recount of the toolbar's dots, as after a reconnection, when the server may
// have changed what they count; and the team dot, which the troops recount.
#include "game/const/ModuleConfig.h"

namespace game {

class RedPointAccess {
public:
    static constexpr std::string_view NAME = GameProxys::RedPoint;

    virtual ~RedPointAccess() = default;
    // Runs every toolbar check from scratch; only changed counts raise events.
    virtual void setToolbarRedPonintInfo() = 0;
    // Recounts the team dot: own task teams plus wounded types.
    virtual void checkTeamRedPoint() = 0;
};

}  // namespace game
