#pragma once
// The points shop's resources tab: the ArenaShopConfig rows of page 2.
#include "modules/arenaShop/panel/ArenaShopGoodsPanel.h"

namespace game {

class arenaShopResPanel : public ArenaShopGoodsPanel {
public:
    static constexpr const char* NAME = "arenaShopResPanel";

    arenaShopResPanel(framework::BasicView& view, const std::string& name)
        : ArenaShopGoodsPanel(view, name, 2, "arenaShopResPanel") {}
};

}  // namespace game
