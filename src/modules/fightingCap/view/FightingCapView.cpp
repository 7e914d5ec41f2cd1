/*
 * Passes openings and board updates from the module to the single panel.
 */
#include "modules/fightingCap/view/FightingCapView.h"

#include "modules/fightingCap/panel/FightingCapMainPanel.h"

namespace game {

void FightingCapView::registerPanels() { registerPanel<FightingCapMainPanel>(); }

void FightingCapView::initView() { getMainPanel()->show(); }

FightingCapMainPanel* FightingCapView::getMainPanel() {
    return static_cast<FightingCapMainPanel*>(getPanel(FightingCapMainPanel::NAME));
}

void FightingCapView::showAgain() {
    FightingCapMainPanel* panel = getMainPanel();
    if (!panel->isVisible()) panel->show();
    // Called directly because a panel that is still visible skips show and would keep its old
    // figures.
    panel->onShowHandler(engine::Value());
}

void FightingCapView::updateRankHandler() {
    // A hidden panel is left alone, since its next show draws the place anyway.
    if (isPanelShown(FightingCapMainPanel::NAME)) getMainPanel()->drawRank();
}

}  // namespace game
