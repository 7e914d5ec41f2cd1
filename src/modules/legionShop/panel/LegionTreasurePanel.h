#pragma once
// The legion shop's treasure goods: the rows the server offers, in its
// order, limited by their own treasure limit and open at any legion level.
#include "game/proxy/LegionProxy.h"
#include "modules/legionShop/panel/LegionShopListPanel.h"

namespace game {

class LegionTreasurePanel : public LegionShopListPanel {
public:
    static constexpr const char* NAME = "LegionTreasurePanel";

    LegionTreasurePanel(framework::BasicView& view, const std::string& name)
        : LegionShopListPanel(view, name,
                              LegionShopTabRules{.shop = LegionProxy::TREASURE_SHOP,
                                                 .requestType = 1,
                                                 .limit = "legexchamax",
                                                 .levelRule = false,
                                                 .logMissing = true},
                              "LegionTreasurePanel") {}
};

}  // namespace game
