#pragma once
// The points shop's battle tab: the ArenaShopConfig rows of page 1.
#include "modules/arenaShop/panel/ArenaShopGoodsPanel.h"

namespace game {

class arenaShopFightPanel : public ArenaShopGoodsPanel {
public:
    static constexpr const char* NAME = "arenaShopFightPanel";

    arenaShopFightPanel(framework::BasicView& view, const std::string& name)
        : ArenaShopGoodsPanel(view, name, 1, "arenaShopFightPanel") {}
};

}  // namespace game
