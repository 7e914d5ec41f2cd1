#pragma once
// The points shop's growth tab: the ArenaShopConfig rows of page 3.
#include "modules/arenaShop/panel/ArenaShopGoodsPanel.h"

namespace game {

class arenaShopGrowPanel : public ArenaShopGoodsPanel {
public:
    static constexpr const char* NAME = "arenaShopGrowPanel";

    arenaShopGrowPanel(framework::BasicView& view, const std::string& name)
        : ArenaShopGoodsPanel(view, name, 3, "arenaShopGrowPanel") {}
};

}  // namespace game
