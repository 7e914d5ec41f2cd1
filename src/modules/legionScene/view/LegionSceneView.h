#pragma once
// The legion base's view: its one panel, shown as the view is built, with
// the module's building and application updates handed on to it.
#include "framework/module/BasicView.h"

namespace game {

class LegionScenePanel;

class LegionSceneView : public framework::BasicView {
public:
    explicit LegionSceneView(const engine::RefPtr<engine::Node>& root)
        : BasicView(root, "LegionSceneView") {}

    LegionScenePanel* getLegionScenePanel();

    void updateBuildingInfo();
    // Reaches the panel only while it is shown.
    void onLegionApprovePointUpdate();

protected:
    void registerPanels() override;
    void initView() override;
};

}  // namespace game
