#pragma once
// The gold check every paid action runs first, and the one recharge prompt
// of a module. isShowRechargeUI reads the player's gold (POWER_gold, 0 when
// absent) and the sender's `money`: only a strictly smaller gold shows the
// prompt instead of the action; otherwise the sender's `callFunc` runs at
// once, before the check returns. The check neither spends nor reserves gold.
//
// One prompt per parent node (as a rule the module's root, shared by all its
// panels): the parent's field "panel" keeps it, made with the asking panel
// as its host on the first shortfall and shown again, refilled, on later
// ones. A caller whose prompt belongs elsewhere names the parent itself.
#include <cstdint>

#include "engine/core/Value.h"

namespace engine {
class Node;
}

namespace framework {
class BasicPanel;
}

namespace game {

class UIRecharge;

namespace GoldCheck {

inline constexpr const char* PROMPT_FIELD = "panel";

// The player's gold as the host's role store holds it.
int64_t getGold(const framework::BasicPanel& host);
// The sender record is {money, callFunc}; callFunc may be absent where the
// caller already knows the gold is short. `parent` defaults to the host's.
void isShowRechargeUI(framework::BasicPanel& host, const engine::Value& sender,
                      engine::Node* parent = nullptr);
// Creates or re-shows the parent's prompt (nothing without a Game).
void showRechargeUI(framework::BasicPanel& host, engine::Node* parent = nullptr);
// The prompt the parent keeps, or null.
UIRecharge* getRechargeUI(const engine::Node* parent);

}  // namespace GoldCheck

}  // namespace game
