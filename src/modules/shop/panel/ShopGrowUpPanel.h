#pragma once
// The shop's growth tab: the ShopConfig rows of type 3.
#include "modules/shop/panel/ShopGoodsPanel.h"

namespace game {

class ShopGrowUpPanel : public ShopGoodsPanel {
public:
    static constexpr const char* NAME = "ShopGrowUpPanel";

    ShopGrowUpPanel(framework::BasicView& view, const std::string& name)
        : ShopGoodsPanel(view, name, 3, "ShopGrowUpPanel") {}
};

}  // namespace game
