#pragma once
// The daily login gift's view: its one panel, shown when the view is made
// and on every opening; the role store's replies go to the panel.
#include "framework/module/MainPanelView.h"

namespace game {

class TigerMachinePanel;

class TigerMachineView : public framework::MainPanelView {
public:
    explicit TigerMachineView(const engine::RefPtr<engine::Node>& root);
    TigerMachinePanel* getTigerMachinePanel();
    void updatePanelResp(const engine::Value& reply);

protected:
    void registerPanels() override;
};

}  // namespace game
