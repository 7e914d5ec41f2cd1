#pragma once
// The bag's tab of every item but the materials (ShowType 4); it publishes its cells for the
// tutorial and knows the special items.
#include "modules/bag/panel/BagItemListPanel.h"

namespace game {

class BagAllItemPanel : public BagItemListPanel {
public:
    static constexpr const char* NAME = "BagAllItemPanel";

    BagAllItemPanel(framework::BasicView& view, const std::string& name)
        : BagItemListPanel(view, name,
                           BagTabRules{.showType = 0,
                                       .scrollTopFirst = false,
                                       .registerCells = true,
                                       .specialLines = true,
                                       .oneAtATime = false},
                           "BagAllItemPanel") {}
};

}  // namespace game
