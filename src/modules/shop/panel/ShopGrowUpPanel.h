#pragma once
// The shop's growth tab: the ShopConfig rows of type 3.
#include "modules/shop/panel/ShopGoodsTab.h"

namespace game {

class ShopGrowUpPanel : public ShopGoodsTab {
public:
    static constexpr const char* NAME = "ShopGrowUpPanel";

    ShopGrowUpPanel(framework::BasicView& view, const std::string& name)
        : ShopGoodsTab(view, name, 3, "ShopGrowUpPanel") {}
};

}  // namespace game
