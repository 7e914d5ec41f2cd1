#pragma once
// The academy screen's build tab: the academy's own upgrade.
#include "modules/mainScene/view/BuildingUpgradeTab.h"

namespace game {

class ScienceBuildPanel : public BuildingUpgradeTab {
public:
    static constexpr const char* NAME = "ScienceBuildPanel";

    ScienceBuildPanel(framework::BasicView& view, const std::string& name)
        : BuildingUpgradeTab(view, name, "ScienceBuildPanel") {}
};

}  // namespace game
