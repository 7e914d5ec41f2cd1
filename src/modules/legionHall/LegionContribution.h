#pragma once
// A contribution tap of the hall and of the science dialog, on its cost row:
// a resource the player holds goes at once; gold asks for a confirmation of
// its cost and then passes the recharge check. Too little of a resource
// shows text 3208; too little gold opens the recharge prompt, no question
// asked. `send` is the panel's request, called only when it may go.
// The hall's and the science's lists of these rows share giftRows and
// drawGiftRow.
#include <string>

#include "component/RowIcons.h"
#include "engine/core/Callback.h"
#include "engine/core/Value.h"
#include "engine/ui/Widget.h"
#include "game/proxy/LegionProxy.h"

namespace framework {
class BasicPanel;
}

namespace game::LegionContribution {

inline constexpr int SHORT_TEXT = 3208;
inline constexpr int GOLD_ASK_TEXT = 3213;

void contribute(framework::BasicPanel& panel, const engine::Value& cost, bool enough, const engine::Callback& send);

// The cost rows of the counts' next gifts, in kind order, each {cost, amount:
// the player's of its kind, open: the day's count within its limit and
// `open`}.
engine::Value giftRows(const LegionProxy& legion, const LegionProxy::CountMap& counts, bool open);

// Draws a gift row: the kind's icon without a count, "needValue" the cost,
// "curValue" the player's amount as `amountText`, green with "yes" when it
// covers the cost, else red with "no", and "contribute". Gives the icon
// (null without its holder).
component::UIIcon* drawGiftRow(component::UiServices& ui, component::RowIcons& icons, engine::Widget* row,
                               const engine::Value& record, const std::string& amountText);

}  // namespace game::LegionContribution
