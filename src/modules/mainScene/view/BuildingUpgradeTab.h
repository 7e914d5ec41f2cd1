#pragma once
// The build tab of a building's own screen (the academy, the barracks and
// their kin): the building's upgrade, shown by the shared building widget
// on the frame's full black background instead of the tab's own layout,
// laid out under the tab strip. The widget's speed-up dialog comes back here
// to send the upgrade's speed-up (M28 C280004) for the viewed building. The
// tutorial finds the widget's buttons as the tab's `upBtn` and `quickBtn`.
#include "engine/core/Ref.h"
#include "framework/module/BasicPanel.h"
#include "modules/mainScene/view/UIBuilding.h"

namespace game {

class BuildingUpgradeTab : public framework::BasicPanel, public UIBuildingHost {
public:
    static constexpr int GOLD = 1;

    BuildingUpgradeTab(framework::BasicView& view, const std::string& name, std::string kind)
        : BasicPanel(view, name, engine::Value(), nullptr, false, std::move(kind)) {}

    void finalize() override;
    void initPanel() override;
    void onShowHandler(const engine::Value& data) override;
    void update(int ms) override;

    void onUpdateBuildingInfo();
    void onQuickReq(int64_t useType, int64_t cost, const engine::Value& productionInfo,
                    int64_t useNum) override;

    UIBuilding* getBuilding();

private:
    engine::RefPtr<UIBuilding> _building;
};

}  // namespace game
