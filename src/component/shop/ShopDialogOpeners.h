#pragma once
// The shop's popups that other screens open through the Game's CityDialogs:
// the resource item list (one per asking panel, kept on that panel's root),
// the goods buy dialog and the recharge prompt (one per module root).
#include "game/manager/CityDialogs.h"

namespace game {

void fillShopDialogs(CityDialogs& dialogs);

}  // namespace game
