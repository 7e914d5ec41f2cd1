/*
 * Registers the quest screen's panels and forwards each outside call to the panel concerned,
 * looked up by its NAME. The main panel is shown as soon as the view is initialised, and it also
 * takes the task updates and the counters. Closing goes the other way: the view raises an event
 * for its listeners and doesn't hide itself.
 */
#include "modules/task/view/TaskView.h"

#include "modules/task/event/TaskEvent.h"
#include "modules/task/panel/ActiveTaskPanel.h"
#include "modules/task/panel/DailyTaskPanel.h"
#include "modules/task/panel/MainTaskPanel.h"
#include "modules/task/panel/TaskExploitPanel.h"
#include "modules/task/panel/TaskPanel.h"
#include "modules/task/panel/TaskRewardPanel.h"
#include "modules/task/panel/TaskRewardPreviewPanel.h"
#include "modules/task/panel/TaskShowInfoPanel.h"

namespace game {

// The lookups below cast the result of getPanel by name, so a panel must be registered here under
// the NAME and type they expect. initView already needs TaskPanel.
void TaskView::registerPanels() {
    registerPanel<TaskPanel>();
    registerPanel<MainTaskPanel>();
    registerPanel<DailyTaskPanel>();
    registerPanel<ActiveTaskPanel>();
    registerPanel<TaskRewardPanel>();
    registerPanel<TaskRewardPreviewPanel>();
    registerPanel<TaskExploitPanel>();
    registerPanel<TaskShowInfoPanel>();
}

void TaskView::initView() { getTaskPanel()->show(); }

// The caller's refresh flag is ignored and true is passed on, so panels already shown are drawn
// again on every show.
void TaskView::onShowView(const engine::Value& data, std::optional<bool> isInit,
                          bool /*refreshShown*/) {
    BasicView::onShowView(data, isInit, true);
}

TaskPanel* TaskView::getTaskPanel() { return static_cast<TaskPanel*>(getPanel(TaskPanel::NAME)); }

void TaskView::setFirstPanelShow() { getTaskPanel()->setFirstPanelShow(); }

void TaskView::openTipView(const engine::Value& info) {
    getPanel(TaskRewardPanel::NAME)->show(info);
}

void TaskView::openTipPreView() { getPanel(TaskRewardPreviewPanel::NAME)->show(); }

void TaskView::hideModuleHandler() { dispatchEvent(TaskEvent::HIDE_SELF_EVENT, engine::Value::map()); }

void TaskView::onUpdateTaskInfoResp(const engine::Value& /*data*/) {
    getTaskPanel()->onUpdateTaskInfoResp();
    getTaskPanel()->onUpdateCount();
    // The daily and activity panels stand over the tabs, where the frame's
    // redraw does not reach: their own requests' answers would go unseen.
    for (const char* name : {DailyTaskPanel::NAME, ActiveTaskPanel::NAME}) {
        // A hidden panel is skipped here. The null Value stands for a show without data, so the
        // panel draws itself from what it already has access to.
        framework::BasicPanel* panel = getPanel(name);
        if (panel && panel->isVisible()) panel->onShowHandler(engine::Value());
    }
}

void TaskView::onUpdateCount() { getTaskPanel()->onUpdateCount(); }


// An opened box changes both the exploit panel and the counters on the main panel, so both are
// refreshed.
void TaskView::exploitHasget() {
    static_cast<TaskExploitPanel*>(getPanel(TaskExploitPanel::NAME))->refreshPanel();
    onUpdateCount();
}

}  // namespace game
