/*
 * Builds the centre's two tabs, limited activities and battle activities, and returns to the first
 * on later shows. The tab control exists only if initPanel found the game, so its users must allow
 * for null.
 */
#include "modules/activityCenter/panel/ActivityCenterPanel.h"

#include "framework/module/BasicView.h"
#include "game/GameOf.h"
#include "modules/activityCenter/panel/ActivityFirstPanel.h"
#include "modules/activityCenter/panel/ActivitySecondPanel.h"
#include "modules/activityCenter/view/ActivityCenterView.h"

namespace game {

void ActivityCenterPanel::finalize() {
    // Released before the base class finalizes, since the control was built with a reference to
    // this panel.
    _tabs = nullptr;
    BasicPanel::finalize();
}

void ActivityCenterPanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, TITLE_IMAGE, true);
    Game* game = gameOf(getView().getState());
    if (!game) return;
    _tabs = engine::make<component::UITabControl>(game->uiServices(), *this);
    _tabs->addTabPanel(ActivityFirstPanel::NAME, getTextWord(LIMITED_TAB_TEXT));
    _tabs->addTabPanel(ActivitySecondPanel::NAME, getTextWord(BATTLE_TAB_TEXT));
    _tabs->setTabSelectByName(ActivityFirstPanel::NAME);
}

void ActivityCenterPanel::onShowHandler(const engine::Value& /*data*/) {
    // initPanel has already selected the first tab, so the first show does not select it again.
    if (_firstShow) {
        _firstShow = false;
        return;
    }
    if (_tabs) _tabs->setTabSelectByName(ActivityFirstPanel::NAME);
}

void ActivityCenterPanel::onClosePanelHandler() {
    static_cast<ActivityCenterView&>(getView()).hideModuleHandler();
}

component::UITabControl* ActivityCenterPanel::getTabs() {
    GC_PANEL_GUARD(nullptr);
    return _tabs.get();
}

}  // namespace game
