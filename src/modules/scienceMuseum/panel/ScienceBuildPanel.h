#pragma once
// The academy screen's build tab: the academy's own upgrade, shown by the
// shared building widget on the frame's full black background. The widget's
// speed-up dialog comes back here to send the upgrade's speed-up.
#include "engine/core/Ref.h"
#include "framework/module/BasicPanel.h"
#include "modules/mainScene/view/UIBuilding.h"

namespace game {

class ScienceBuildPanel : public framework::BasicPanel, public UIBuildingHost {
public:
    static constexpr const char* NAME = "ScienceBuildPanel";
    static constexpr int GOLD = 1;

    ScienceBuildPanel(framework::BasicView& view, const std::string& name)
        : BasicPanel(view, name, engine::Value(), nullptr, false, "ScienceBuildPanel") {}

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
