#pragma once
// The recruiting's counsellor cards: drawn by the card helper, their picture
// grey while pressed, and a release opens the card of the type they show at
// that moment.
#include "engine/core/Value.h"

namespace engine {
class Widget;
}

namespace framework {
class BasicPanel;
}

namespace game::recruit {

constexpr double PICTURE_SCALE = 0.8;
constexpr int PRESSED_COLOUR = 8;
constexpr int RELEASED_COLOUR = 1;

// Draws the row into the card and, the first time, wires its touch area.
void showCard(framework::BasicPanel& panel, engine::Widget* card, const engine::Value& row);

}  // namespace game::recruit
