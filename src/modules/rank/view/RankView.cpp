/*
 * Shows the one rank panel and forwards store updates to it.
 */
#include "modules/rank/view/RankView.h"

#include "modules/rank/panel/RankPanel.h"

namespace game {

void RankView::registerPanels() { registerPanel<RankPanel>(); }

void RankView::initView() { getRankPanel()->show(); }

RankPanel* RankView::getRankPanel() { return static_cast<RankPanel*>(getPanel(RankPanel::NAME)); }

void RankView::showAgain() {
    RankPanel* panel = getRankPanel();
    if (!panel->isVisible()) panel->show();
    // Called whether or not the panel was already visible, so reopening always resets the board.
    panel->onShowHandler(engine::Value());
}

void RankView::onRankInfoUpdate() {
    // A hidden panel needs no redraw, since its next show draws from the store.
    if (isPanelShown(RankPanel::NAME)) getRankPanel()->drawType();
}

}  // namespace game
