/*
 * Names EmperorAwardPanel as the main panel to its base and passes redraws on to it.
 */
#include "modules/emperorAward/view/EmperorAwardView.h"

#include "modules/emperorAward/panel/EmperorAwardPanel.h"

namespace game {

EmperorAwardView::EmperorAwardView(const engine::RefPtr<engine::Node>& root)
    : MainPanelView(root, "EmperorAwardView", EmperorAwardPanel::NAME) {}

void EmperorAwardView::registerPanels() { registerPanel<EmperorAwardPanel>(); }

EmperorAwardPanel* EmperorAwardView::getEmperorAwardPanel() {
    return static_cast<EmperorAwardPanel*>(getPanel(EmperorAwardPanel::NAME));
}

void EmperorAwardView::updatePanel() {
    EmperorAwardPanel* panel = getEmperorAwardPanel();
    // A hidden panel can be skipped: its onShowHandler draws the tiers afresh at the next showing.
    if (panel->isVisible()) panel->showTiers();
}

}  // namespace game
