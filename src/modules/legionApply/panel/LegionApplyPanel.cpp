/*
 * Builds the two tabs once in initPanel, then on show brings the window back to the list tab.
 * Closing goes to the view, which dispatches the hide event. The tab control is made only when the
 * view's state yields a Game, so onShowHandler returns early without one.
 */
#include "modules/legionApply/panel/LegionApplyPanel.h"

#include "framework/module/BasicView.h"
#include "game/GameOf.h"
#include "modules/legionApply/panel/LegionCreatePanel.h"
#include "modules/legionApply/panel/LegionListPanel.h"
#include "modules/legionApply/view/LegionApplyView.h"

namespace game {

void LegionApplyPanel::finalize() {
    _tabs = nullptr;
    BasicPanel::finalize();
}

void LegionApplyPanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, TITLE_IMAGE, true);
    if (Game* game = gameOf(getView().getState())) {
        _tabs = engine::make<component::UITabControl>(game->uiServices(), *this);
        _tabs->addTabPanel(LegionListPanel::NAME, getTextWord(LIST_TAB_TEXT));
        _tabs->addTabPanel(LegionCreatePanel::NAME, getTextWord(CREATE_TAB_TEXT));
    }
}

void LegionApplyPanel::onShowHandler(const engine::Value& /*data*/) {
    if (!_tabs) return;
    // Selecting the tab already selected shows nothing anew: the list resets here.
    const bool wasList = _tabs->getCurPanelName() == std::optional<std::string>(LegionListPanel::NAME);
    // wasList has to be read before this call, since afterwards the list is the current tab
    // whatever was open.
    _tabs->setTabSelectByName(LegionListPanel::NAME);
    if (wasList) static_cast<LegionApplyView&>(getView()).getListPanel()->onShowHandler(engine::Value());
}

void LegionApplyPanel::onClosePanelHandler() { static_cast<LegionApplyView&>(getView()).hideModuleHandler(); }

// Null when initPanel found no Game, and again after finalize.
component::UITabControl* LegionApplyPanel::getTabs() {
    GC_PANEL_GUARD(nullptr);
    return _tabs.get();
}

}  // namespace game
