#pragma once
// The shop's gains tab: the ShopConfig rows of type 2.
#include "modules/shop/panel/ShopGoodsPanel.h"

namespace game {

class ShopGainPanel : public ShopGoodsPanel {
public:
    static constexpr const char* NAME = "ShopGainPanel";

    ShopGainPanel(framework::BasicView& view, const std::string& name)
        : ShopGoodsPanel(view, name, 2, "ShopGainPanel") {}
};

}  // namespace game
