/*
 * Holds the two quest tabs together and keeps their badges in step with the store. New quest data
 * redraws the tab in view and then recounts both badges.
 */
#include "modules/task/panel/TaskPanel.h"

#include <algorithm>

#include "framework/module/BasicView.h"
#include "game/GameOf.h"
#include "game/proxy/RedPointProxy.h"
#include "game/proxy/TaskProxy.h"
#include "modules/task/panel/MainTaskPanel.h"
#include "modules/task/panel/TaskExploitPanel.h"
#include "modules/task/view/TaskView.h"

namespace game {

// Once the tabs are dropped, the methods that use them find null and do nothing.
void TaskPanel::finalize() {
    _tabs = nullptr;
    BasicPanel::finalize();
}

void TaskPanel::initPanel() {
    BasicPanel::initPanel();
    Game* game = gameOf(getView().getState());
    if (!game) return;
    _tabs = engine::make<component::UITabControl>(game->uiServices(), *this);
    // The order matters: MAIN_TAB is 1 and EXPLOIT_TAB is 2, and onUpdateCount addresses the
    // badges by these positions.
    _tabs->addTabPanel(MainTaskPanel::NAME, getTextWord(MAIN_TAB_TEXT));
    _tabs->addTabPanel(TaskExploitPanel::NAME, getTextWord(EXPLOIT_TAB_TEXT));
    _tabs->setTabSelectByName(MainTaskPanel::NAME);
    setTitle(true, TITLE_IMAGE, true);
}

void TaskPanel::onClosePanelHandler() { static_cast<TaskView&>(getView()).hideModuleHandler(); }

void TaskPanel::resetTabSelectByName(const std::string& panelName) {
    GC_PANEL_GUARD();
    if (_tabs) _tabs->setTabSelectByName(panelName);
}

void TaskPanel::onUpdateTaskInfoResp() {
    GC_PANEL_GUARD();
    const auto current = _tabs ? _tabs->getCurPanelName() : std::nullopt;
    // Just the current tab is redrawn, with a null value because MainTaskPanel reads the store
    // itself.
    if (framework::BasicPanel* tab = current ? getPanel(*current) : nullptr)
        tab->onShowHandler(engine::Value());
    onUpdateCount();
}

void TaskPanel::setFirstPanelShow() {
    GC_PANEL_GUARD();
    getPanel(MainTaskPanel::NAME);
    if (_tabs) _tabs->setTabSelectByName(MainTaskPanel::NAME);
    if (auto* dots = proxy<RedPointProxy>()) dots->checkTaskRedPoint();
}

component::UITabControl* TaskPanel::getTabs() {
    GC_PANEL_GUARD(nullptr);
    return _tabs.get();
}

void TaskPanel::onUpdateCount() {
    GC_PANEL_GUARD();
    auto* tasks = proxy<TaskProxy>();
    if (!_tabs || !tasks) return;
    int claimable = 0;
    for (const engine::Value& record : tasks->getMainTaskList().items())
        claimable += record["state"].asInt() == 1;
    _tabs->setItemCount(MAIN_TAB, true, claimable);

    // A negative count is taken as 0. With a first count of 0 the badge shows 1 and the flag is
    // set, so the next 0 shows as 0; a count of 3 shows 3 and leaves the flag alone.
    int boxes = static_cast<int>(std::max<int64_t>(tasks->getCont2(), 0));
    if (boxes == 0 && !_notFirstOpen) {
        boxes = 1;
        _notFirstOpen = true;
    }
    _tabs->setItemCount(EXPLOIT_TAB, true, boxes);
}

}  // namespace game
