#pragma once
// The shop's reading of ShopConfig and its item colour rule, shared by the
// goods tabs and the buy dialog.
#include <cstdint>

#include "engine/core/Value.h"
#include "engine/ui/Text.h"

namespace game {

class ConfigDataManager;

namespace ShopGoods {

// The shop records {shopData, itemData, power 401} of one tab type, by `sort`.
engine::Value getShopConfigDataByType(ConfigDataManager& tables, int64_t type = 1);
// 2 green, 3 blue, 4 purple, 5 orange, anything else white.
void setLabelColor(engine::Text* label, int64_t color);

}  // namespace ShopGoods

}  // namespace game
