#pragma once
// The bag's tab of the gain items (ShowType 2); every usable item is used plainly.
#include "modules/bag/panel/BagItemListPanel.h"

namespace game {

class BagGItemPanel : public BagItemListPanel {
public:
    static constexpr const char* NAME = "BagGItemPanel";

    BagGItemPanel(framework::BasicView& view, const std::string& name)
        : BagItemListPanel(view, name,
                           BagTabRules{.showType = 2,
                                       .scrollTopFirst = false,
                                       .registerCells = false,
                                       .specialLines = false,
                                       .oneAtATime = false},
                           "BagGItemPanel") {}
};

}  // namespace game
