/*
 * Gives MainPanelView the name of its one panel, registers the class under that name, and forwards
 * every reply unfiltered, leaving the panel's own guard and checks to decide what is used.
 */
#include "modules/tigerMachine/view/TigerMachineView.h"

#include "modules/tigerMachine/panel/TigerMachinePanel.h"

namespace game {

TigerMachineView::TigerMachineView(const engine::RefPtr<engine::Node>& root)
    : MainPanelView(root, "TigerMachineView", TigerMachinePanel::NAME) {}

void TigerMachineView::registerPanels() { registerPanel<TigerMachinePanel>(); }

TigerMachinePanel* TigerMachineView::getTigerMachinePanel() {
    return static_cast<TigerMachinePanel*>(getPanel(TigerMachinePanel::NAME));
}

void TigerMachineView::updatePanelResp(const engine::Value& reply) { getTigerMachinePanel()->updatePanel(reply); }

}  // namespace game
