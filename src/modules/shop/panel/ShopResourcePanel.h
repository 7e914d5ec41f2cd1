#pragma once
// The shop's resources tab: the ShopConfig rows of type 1.
#include "modules/shop/panel/ShopGoodsTab.h"

namespace game {

class ShopResourcePanel : public ShopGoodsTab {
public:
    static constexpr const char* NAME = "ShopResourcePanel";

    ShopResourcePanel(framework::BasicView& view, const std::string& name)
        : ShopGoodsTab(view, name, 1, "ShopResourcePanel") {}
};

}  // namespace game
