/*
 * Sets up the panels of the instance screen, shows the window panel and passes dungeon lists on to
 * it and the tabs. The getters look panels up by NAME, so registerPanels() has to have run before
 * initView() or a list update uses them.
 */
#include "modules/instance/view/InstanceView.h"

#include "modules/instance/panel/ExplorePanel.h"
#include "modules/instance/panel/InstancePanel.h"
#include "modules/instance/panel/TimeLimitPanel.h"
#include "modules/instance/panel/WorkPanel.h"

namespace game {

void InstanceView::registerPanels() {
    registerPanel<InstancePanel>();
    registerPanel<ExplorePanel>();
    registerPanel<WorkPanel>();
    registerPanel<TimeLimitPanel>();
}

void InstanceView::initView() { getInstancePanel()->show(); }

InstancePanel* InstanceView::getInstancePanel() {
    return static_cast<InstancePanel*>(getPanel(InstancePanel::NAME));
}

WorkPanel* InstanceView::getWorkPanel() {
    return static_cast<WorkPanel*>(getPanel(WorkPanel::NAME));
}

ExplorePanel* InstanceView::getExplorePanel() {
    return static_cast<ExplorePanel*>(getPanel(ExplorePanel::NAME));
}

void InstanceView::onDungeonListUpdate(const engine::Value& list) {
    // Stored before the rebuilds, because WorkPanel::rebuild() reads it back through getChapters()
    // and isPassAll().
    _list = list;
    if (WorkPanel* work = getWorkPanel(); work->isVisible()) work->rebuild();
    if (ExplorePanel* explore = getExplorePanel(); explore->isVisible()) explore->rebuild();
    getInstancePanel()->updateBadge();
}

void InstanceView::selectTab(int index) { getInstancePanel()->selectTab(index); }

void InstanceView::selectTab(const std::string& panelName) {
    getInstancePanel()->changeTabSelectByName(panelName);
}

}  // namespace game
