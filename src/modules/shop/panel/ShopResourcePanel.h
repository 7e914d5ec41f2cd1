#pragma once
// The shop's resources tab: the ShopConfig rows of type 1.
#include "modules/shop/panel/ShopGoodsPanel.h"

namespace game {

class ShopResourcePanel : public ShopGoodsPanel {
public:
    static constexpr const char* NAME = "ShopResourcePanel";

    ShopResourcePanel(framework::BasicView& view, const std::string& name)
        : ShopGoodsPanel(view, name, 1, "ShopResourcePanel") {}
};

}  // namespace game
