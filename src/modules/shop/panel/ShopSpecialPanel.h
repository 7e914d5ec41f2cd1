#pragma once
// The shop's special tab: the ShopConfig rows of type 4.
#include "modules/shop/panel/ShopGoodsTab.h"

namespace game {

class ShopSpecialPanel : public ShopGoodsTab {
public:
    static constexpr const char* NAME = "ShopSpecialPanel";

    ShopSpecialPanel(framework::BasicView& view, const std::string& name)
        : ShopGoodsTab(view, name, 4, "ShopSpecialPanel") {}
};

}  // namespace game
