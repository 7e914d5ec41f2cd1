#pragma once
// When the generals screen's troop positions open: a position is open once
// the lord's level reaches the `captainLv` of its TroopsStartConfig row.
#include <cstdint>

namespace game {

class Game;

namespace EquipPositions {

int64_t captainLv(Game& game, int position);
bool isOpen(Game& game, int position);

}  // namespace EquipPositions

}  // namespace game
