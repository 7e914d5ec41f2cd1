/*
 * Registers the centre's three panels and passes shows, list changes and the close request between
 * the module and those panels. Showing the view shows only the frame panel, and the choice of tab
 * is left to that frame. The getters look panels up by name and cast without a check, so
 * registerPanels has to list each type under the name its getter uses.
 */
#include "modules/activityCenter/view/ActivityCenterView.h"

#include "modules/activityCenter/event/ActivityCenterEvent.h"
#include "modules/activityCenter/panel/ActivityCenterPanel.h"
#include "modules/activityCenter/panel/ActivityFirstPanel.h"
#include "modules/activityCenter/panel/ActivitySecondPanel.h"

namespace game {

void ActivityCenterView::registerPanels() {
    registerPanel<ActivityCenterPanel>();
    registerPanel<ActivityFirstPanel>();
    registerPanel<ActivitySecondPanel>();
}

void ActivityCenterView::onShowView(const engine::Value& data, std::optional<bool> isInit,
                                    bool refreshShown) {
    BasicView::onShowView(data, isInit, refreshShown);
    getActivityCenterPanel()->show();
}

ActivityCenterPanel* ActivityCenterView::getActivityCenterPanel() {
    return static_cast<ActivityCenterPanel*>(getPanel(ActivityCenterPanel::NAME));
}

ActivityFirstPanel* ActivityCenterView::getActivityFirstPanel() {
    return static_cast<ActivityFirstPanel*>(getPanel(ActivityFirstPanel::NAME));
}

ActivitySecondPanel* ActivityCenterView::getActivitySecondPanel() {
    return static_cast<ActivitySecondPanel*>(getPanel(ActivitySecondPanel::NAME));
}

// A tab not on screen reads the list afresh when it is shown.
void ActivityCenterView::updateActCount() {
    // The panel is used without a null check, so this may only be called once the panels are
    // registered.
    ActivityFirstPanel* first = getActivityFirstPanel();
    if (first->isVisible()) first->renderList();
}

void ActivityCenterView::newBattleActivity() {
    ActivitySecondPanel* second = getActivitySecondPanel();
    // A hidden tab is skipped because its onShowHandler fetches the store's list on the next show.
    if (second->isVisible()) second->newBattleActivity();
}

void ActivityCenterView::hideModuleHandler() {
    dispatchEvent(ActivityCenterEvent::HIDE_SELF_EVENT, engine::Value::map());
}

}  // namespace game
