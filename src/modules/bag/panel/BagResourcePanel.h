#pragma once
// The bag's tab of the resource items (ShowType 1), scrolled to the top before each render; every
// usable item is used plainly.
#include "modules/bag/panel/BagItemListPanel.h"

namespace game {

class BagResourcePanel : public BagItemListPanel {
public:
    static constexpr const char* NAME = "BagResourcePanel";

    BagResourcePanel(framework::BasicView& view, const std::string& name)
        : BagItemListPanel(view, name,
                           BagTabRules{.showType = 1,
                                       .scrollTopFirst = true,
                                       .registerCells = false,
                                       .specialLines = false,
                                       .oneAtATime = false},
                           "BagResourcePanel") {}
};

}  // namespace game
