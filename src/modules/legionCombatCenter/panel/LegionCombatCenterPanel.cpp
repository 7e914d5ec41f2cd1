/*
 * Builds the window's frame and its tab control, and opens it on the chapter tab. The control
 * exists from initPanel until finalize and is null outside that span, so the methods that use it
 * allow for null.
 */
#include "modules/legionCombatCenter/panel/LegionCombatCenterPanel.h"

#include "game/GameOf.h"
#include "modules/legionCombatCenter/panel/LegionActivityPanel.h"
#include "modules/legionCombatCenter/panel/LegionCapterPanel.h"
#include "modules/legionCombatCenter/view/LegionCombatCenterView.h"

namespace game {

// The control was built on this panel, so it is released before the base class takes the panel
// apart.
void LegionCombatCenterPanel::finalize() {
    _tabs = nullptr;
    BasicPanel::finalize();
}

void LegionCombatCenterPanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, TITLE_IMAGE, true);
    Game* game = gameOf(getView().getState());
    if (!game) return;
    // Without a game the return above leaves _tabs null. Both tabs are added before one is
    // selected by name, as the selection needs its tab to exist.
    _tabs = engine::make<component::UITabControl>(game->uiServices(), *this);
    _tabs->addTabPanel(LegionCapterPanel::NAME, getTextWord(CHAPTER_TAB_TEXT));
    _tabs->addTabPanel(LegionActivityPanel::NAME, ACTIVITY_TAB_TITLE);
    _tabs->setTabSelectByName(LegionCapterPanel::NAME);
}

// The cast is unchecked: this panel must only be created under a LegionCombatCenterView.
void LegionCombatCenterPanel::onClosePanelHandler() {
    static_cast<LegionCombatCenterView&>(getView()).hideModuleHandler();
}

void LegionCombatCenterPanel::setFirstPanelShow() {
    GC_PANEL_GUARD();
    if (_tabs) _tabs->setTabSelectByName(LegionCapterPanel::NAME);
}

// The panel keeps ownership; callers get a bare pointer that must not be held past finalize.
component::UITabControl* LegionCombatCenterPanel::getTabs() {
    GC_PANEL_GUARD(nullptr);
    return _tabs.get();
}

}  // namespace game
