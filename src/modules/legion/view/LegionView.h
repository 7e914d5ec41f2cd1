#pragma once
// The legion window's view: the tab frame, the four tabs and the pop-ups
// that run the legion. It hands the module's answers and the store's events
// on to the one panel that shows them, most only while that panel is shown.
#include "framework/module/BasicView.h"

namespace game {

class LegionPanel;
class LegionInfoPanel;

class LegionView : public framework::BasicView {
public:
    explicit LegionView(const engine::RefPtr<engine::Node>& root) : BasicView(root, "LegionView") {}

    LegionPanel* getLegionPanel();
    LegionInfoPanel* getInfoPanel();

    void setFirstPanelShow();
    void onLegionInfoUpdate();
    void onLegionApprovePointUpdate();
    void onLegionEditResp();
    void hideModuleHandler();

protected:
    void registerPanels() override;
    void initView() override;
};

}  // namespace game
