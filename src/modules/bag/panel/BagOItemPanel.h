#pragma once
// The bag's tab of the other items (ShowType 3), with the special items; a stack of a kind outside
// OTHER_CAN_BATCH is used one at a time.
#include "modules/bag/panel/BagItemListPanel.h"

namespace game {

class BagOItemPanel : public BagItemListPanel {
public:
    static constexpr const char* NAME = "BagOItemPanel";

    BagOItemPanel(framework::BasicView& view, const std::string& name)
        : BagItemListPanel(view, name,
                           BagTabRules{.showType = 3,
                                       .scrollTopFirst = false,
                                       .registerCells = false,
                                       .specialLines = true,
                                       .oneAtATime = true},
                           "BagOItemPanel") {}
};

}  // namespace game
