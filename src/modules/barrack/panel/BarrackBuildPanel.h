#pragma once
// The barracks screen's build tab: the viewed building's own upgrade. The
// tutorial finds the widget's upgrade and speed-up buttons as `upBtn` and
// `quickBtn`.
#include "modules/mainScene/view/BuildingUpgradeTab.h"

namespace game {

class BarrackBuildPanel : public BuildingUpgradeTab {
public:
    static constexpr const char* NAME = "BarrackBuildPanel";

    BarrackBuildPanel(framework::BasicView& view, const std::string& name)
        : BuildingUpgradeTab(view, name, "BarrackBuildPanel") {}
};

}  // namespace game
