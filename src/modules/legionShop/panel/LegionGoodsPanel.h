#pragma once
// The legion shop's fixed goods: every row of the fixed-goods table in ID
// order, each unlocked by the legion's level and limited per day.
#include "game/proxy/LegionProxy.h"
#include "modules/legionShop/panel/LegionShopListPanel.h"

namespace game {

class LegionGoodsPanel : public LegionShopListPanel {
public:
    static constexpr const char* NAME = "LegionGoodsPanel";

    LegionGoodsPanel(framework::BasicView& view, const std::string& name)
        : LegionShopListPanel(view, name,
                              LegionShopTabRules{.shop = LegionProxy::FIXED_SHOP,
                                                 .requestType = 0,
                                                 .limit = "exchangemax",
                                                 .levelRule = true,
                                                 .logMissing = false},
                              "LegionGoodsPanel") {}
};

}  // namespace game
