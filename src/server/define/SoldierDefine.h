#pragma once
// The soldier attribute ids 1 to 29 and their names. The ids are the
// protocol's, numbered once in the client's table (game::SoldierDefine), which
// the simulation reads under the same names; TOTAL_FIGHT_POWER shares 29 with
// POWER_damder, and the name of 29 is "damder".
#include <string_view>

#include "game/const/SoldierDefine.h"

namespace server::SoldierDefine {

using namespace game::SoldierDefine;

// The attribute's name without the prefix POWER_, or the empty text for an
// id no attribute has.
std::string_view getPowerName(int id);

}  // namespace server::SoldierDefine
