/*
 * Passes draw results, the daily reset and ranking replies on to the turntable panel, but only
 * while that panel is visible; what arrives while it is hidden is dropped here, not queued.
 */
#include "modules/dayTurntable/view/DayTurntableView.h"

#include "modules/dayTurntable/panel/DayTurntablePanel.h"

namespace game {

DayTurntableView::DayTurntableView(const engine::RefPtr<engine::Node>& root)
    : MainPanelView(root, "DayTurntableView", DayTurntablePanel::NAME) {}

void DayTurntableView::registerPanels() { registerPanel<DayTurntablePanel>(); }

DayTurntablePanel* DayTurntableView::getDayTurntablePanel() {
    // The unchecked cast relies on registerPanels having registered this very type under NAME.
    return static_cast<DayTurntablePanel*>(getPanel(DayTurntablePanel::NAME));
}

void DayTurntableView::onDrawResult(const engine::Value& rewards) {
    DayTurntablePanel* panel = getDayTurntablePanel();
    if (panel->isVisible()) panel->onDrawResult(rewards);
}

void DayTurntableView::onDailyReset() {
    DayTurntablePanel* panel = getDayTurntablePanel();
    if (panel->isVisible()) panel->count();
}

void DayTurntableView::onRankData() {
    DayTurntablePanel* panel = getDayTurntablePanel();
    if (panel->isVisible()) panel->onRankData();
}

}  // namespace game
