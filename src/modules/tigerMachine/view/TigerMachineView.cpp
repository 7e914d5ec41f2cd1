#include "modules/tigerMachine/view/TigerMachineView.h"

#include "modules/tigerMachine/panel/TigerMachinePanel.h"

namespace game {

void TigerMachineView::registerPanels() { registerPanel<TigerMachinePanel>(); }

TigerMachinePanel* TigerMachineView::getTigerMachinePanel() {
    return static_cast<TigerMachinePanel*>(getPanel(TigerMachinePanel::NAME));
}

void TigerMachineView::onShowView(const engine::Value& data, std::optional<bool> isInit, bool) {
    BasicView::onShowView(data, isInit, false);
    getTigerMachinePanel()->show();
}

void TigerMachineView::updatePanelResp(const engine::Value& reply) { getTigerMachinePanel()->updatePanel(reply); }

}  // namespace game
