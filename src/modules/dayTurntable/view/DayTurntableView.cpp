#include "modules/dayTurntable/view/DayTurntableView.h"

#include "modules/dayTurntable/event/DayTurntableEvent.h"
#include "modules/dayTurntable/panel/DayTurntablePanel.h"

namespace game {

void DayTurntableView::registerPanels() { registerPanel<DayTurntablePanel>(); }

DayTurntablePanel* DayTurntableView::getDayTurntablePanel() {
    return static_cast<DayTurntablePanel*>(getPanel(DayTurntablePanel::NAME));
}

void DayTurntableView::onShowView(const engine::Value& data, std::optional<bool> isInit, bool) {
    BasicView::onShowView(data, isInit, false);
    getDayTurntablePanel()->show();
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

void DayTurntableView::hideModuleHandler() {
    dispatchEvent(DayTurntableEvent::HIDE_SELF_EVENT, engine::Value::map());
}

}  // namespace game
