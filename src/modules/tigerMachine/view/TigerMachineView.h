#pragma once
// The daily login gift's view: its one panel, shown when the view is made
// and on every opening; the role store's replies go to the panel.
#include "framework/module/BasicView.h"

namespace game {

class TigerMachinePanel;

class TigerMachineView : public framework::BasicView {
public:
    explicit TigerMachineView(const engine::RefPtr<engine::Node>& root) : BasicView(root, "TigerMachineView") {}
    TigerMachinePanel* getTigerMachinePanel();
    void updatePanelResp(const engine::Value& reply);
    void onShowView(const engine::Value& data, std::optional<bool> isInit = std::nullopt,
                    bool refreshShown = false) override;

protected:
    void registerPanels() override;
};

}  // namespace game
