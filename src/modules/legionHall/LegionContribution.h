#pragma once
// A contribution tap of the hall and of the science dialog, on its cost row:
// a resource the player holds goes at once; gold asks for a confirmation of
// its cost and then passes the recharge check. Too little of a resource
// shows text 3208; too little gold opens the recharge prompt, no question
// asked. `send` is the panel's request, called only when it may go.
#include "engine/core/Callback.h"
#include "engine/core/Value.h"

namespace framework {
class BasicPanel;
}

namespace game::LegionContribution {

inline constexpr int SHORT_TEXT = 3208;
inline constexpr int GOLD_ASK_TEXT = 3213;

void contribute(framework::BasicPanel& panel, const engine::Value& cost, bool enough, const engine::Callback& send);

}  // namespace game::LegionContribution
