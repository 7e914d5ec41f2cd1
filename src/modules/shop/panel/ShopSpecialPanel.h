#pragma once
// The shop's special tab: the ShopConfig rows of type 4.
#include "modules/shop/panel/ShopGoodsPanel.h"

namespace game {

class ShopSpecialPanel : public ShopGoodsPanel {
public:
    static constexpr const char* NAME = "ShopSpecialPanel";

    ShopSpecialPanel(framework::BasicView& view, const std::string& name)
        : ShopGoodsPanel(view, name, 4, "ShopSpecialPanel") {}
};

}  // namespace game
