/*
 * Sits between the ranking module and its single panel, passing shows and ranking records down and
 * the panel's close request up as an event.
 */
#include "modules/activityRank/view/ActivityRankView.h"

#include "modules/activityRank/event/ActivityRankEvent.h"
#include "modules/activityRank/panel/ActivityRankPanel.h"

namespace game {

void ActivityRankView::registerPanels() { registerPanel<ActivityRankPanel>(); }

ActivityRankPanel* ActivityRankView::getActivityRankPanel() {
    return static_cast<ActivityRankPanel*>(getPanel(ActivityRankPanel::NAME));
}

// The caller's refreshShown is ignored and the base class gets false; the panel is shown
// explicitly on the next line.
void ActivityRankView::onShowView(const engine::Value& data, std::optional<bool> isInit, bool) {
    BasicView::onShowView(data, isInit, false);
    getActivityRankPanel()->show();
}

void ActivityRankView::updateView(const engine::Value& record) { getActivityRankPanel()->updateRank(record); }

void ActivityRankView::hideModuleHandler() { dispatchEvent(ActivityRankEvent::HIDE_SELF_EVENT, engine::Value::map()); }

}  // namespace game
