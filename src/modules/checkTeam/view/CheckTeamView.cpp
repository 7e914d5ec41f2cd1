/*
 * Registers one panel and hands it the data of each show, after the base view has done its own
 * show work. Closing goes out as an event for a listener to act on.
 */
#include "modules/checkTeam/view/CheckTeamView.h"

#include "modules/checkTeam/event/CheckTeamEvent.h"
#include "modules/checkTeam/panel/CheckTeamPanel.h"

namespace game {

void CheckTeamView::registerPanels() { registerPanel<CheckTeamPanel>(); }

CheckTeamPanel* CheckTeamView::getCheckTeamPanel() {
    return static_cast<CheckTeamPanel*>(getPanel(CheckTeamPanel::NAME));
}

void CheckTeamView::onShowView(const engine::Value& data, std::optional<bool> isInit,
                               bool refreshShown) {
    BasicView::onShowView(data, isInit, refreshShown);
    getCheckTeamPanel()->show(data);
}

void CheckTeamView::hideModuleHandler() {
    dispatchEvent(CheckTeamEvent::HIDE_SELF_EVENT, engine::Value::map());
}

}  // namespace game
