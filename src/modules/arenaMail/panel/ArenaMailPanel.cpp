/*
 * Builds the frame with its two report tabs and passes its close button on to the view. The tabs
 * are made in initPanel but none is selected there; that waits for setOpenModule.
 */
#include "modules/arenaMail/panel/ArenaMailPanel.h"

#include "framework/module/BasicView.h"
#include "game/GameOf.h"
#include "modules/arenaMail/panel/ArenaMailAllPanel.h"
#include "modules/arenaMail/panel/ArenaMailPerPanel.h"
#include "modules/arenaMail/view/ArenaMailView.h"

namespace game {

void ArenaMailPanel::finalize() {
    // The tab control was built on this panel, so it is let go before the base class tears the
    // panel down.
    _tabs = nullptr;
    BasicPanel::finalize();
}

void ArenaMailPanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, TITLE_IMAGE, true);
    Game* game = gameOf(getView().getState());
    if (!game) return;
    _tabs = engine::make<component::UITabControl>(game->uiServices(), *this);
    _tabs->addTabPanel(ArenaMailPerPanel::NAME, getTextWord(FIRST_TAB_TEXT));
    _tabs->addTabPanel(ArenaMailAllPanel::NAME, getTextWord(FIRST_TAB_TEXT + 1));
}

void ArenaMailPanel::onClosePanelHandler() { static_cast<ArenaMailView&>(getView()).hideModuleHandler(); }

void ArenaMailPanel::setOpenModule() {
    GC_PANEL_GUARD();
    // Without a Game initPanel makes no tabs, and this call then does nothing.
    if (_tabs) _tabs->setTabSelectByName(ArenaMailPerPanel::NAME);
}

component::UITabControl* ArenaMailPanel::getTabs() {
    GC_PANEL_GUARD(nullptr);
    return _tabs.get();
}

}  // namespace game
