#pragma once
// What the instance screen's two lists share: the stars a row shows for its
// share of the stars won, and the row touch (the button sound and a slight
// shrink on touch-down, the action on release).
#include <cstdint>

#include "engine/core/Callback.h"

namespace engine {
class Widget;
}

namespace framework {
class BasicPanel;
}

namespace game::InstanceRows {

// 100 % gives 3 filled stars, 66 % or more 2, 33 % or more 1, less none.
int starsFor(double percent);
// The count "star/total" and its stars; with no total, neither count nor star slots.
void showStars(engine::Widget* row, int64_t star, int64_t total);
void hideStars(engine::Widget* row);
// Wires the row once: later calls on the same row object change nothing,
// so its action reads what the row shows at the time of the tap.
void wireTouch(framework::BasicPanel& panel, engine::Widget* row, const engine::Callback& act);

}  // namespace game::InstanceRows
