/*
 * Builds the arena's tab bar and guards it with a lock that has three states. The tab control asks
 * allowTabChange through the callback given to it in initPanel, and setOpenModule sets the lock
 * and selects the matching tab. The order inside setOpenModule matters because its own selections
 * are subject to the same lock.
 */
#include "modules/arena/panel/ArenaMainPanel.h"

#include "framework/module/BasicView.h"
#include "game/GameOf.h"
#include "modules/arena/panel/ArenaPanel.h"
#include "modules/arena/panel/ArenaSqurePanel.h"
#include "modules/arena/view/ArenaView.h"

namespace game {

void ArenaMainPanel::finalize() {
    _tabs = nullptr;
    BasicPanel::finalize();
}

void ArenaMainPanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, TITLE_IMAGE, true);
    Game* game = gameOf(getView().getState());
    if (!game) return;
    _tabs = engine::make<component::UITabControl>(
        game->uiServices(), *this,
        [](framework::BasicPanel& main, const std::string&, const std::optional<std::string>&) {
            return static_cast<ArenaMainPanel&>(main).allowTabChange();
        });
    _tabs->addTabPanel(ArenaPanel::NAME, getTextWord(ARENA_TAB_TEXT));
    _tabs->addTabPanel(ArenaSqurePanel::NAME, getTextWord(SQURE_TAB_TEXT));
}

engine::Value ArenaMainPanel::allowTabChange() {
    GC_PANEL_GUARD(engine::Value(false));
    // An unset optional does not compare equal to false, so before the first setOpenModule every
    // change is allowed.
    if (_isOpen == false) {
        showSysMessage(getTextWord(LOCKED_TEXT));
        return engine::Value(false);
    }
    return engine::Value(true);
}

void ArenaMainPanel::onClosePanelHandler() {
    // A null row clears the selection in the arena panel, so the highlight is gone when the screen
    // is opened again.
    if (auto* arena = static_cast<ArenaView&>(getView()).getArenaPanel(); arena->isVisible())
        arena->onClickItemHandle(nullptr);
    static_cast<ArenaView&>(getView()).hideModuleHandler();
}

void ArenaMainPanel::setOpenModule(bool open, bool force) {
    GC_PANEL_GUARD();
    if (!_tabs) return;
    if (open) {
        _isOpen = true;
        _tabs->setTabSelectByName(ArenaPanel::NAME);
        return;
    }
    // Closed without force changes neither the lock nor the tab.
    if (!force) return;
    // The lock is opened just for this selection and closed right after. If it stayed closed from
    // an earlier call, allowTabChange would refuse the move and show the toast.
    _isOpen = true;
    _tabs->setTabSelectByName(ArenaSqurePanel::NAME);
    _isOpen = false;
}

component::UITabControl* ArenaMainPanel::getTabs() {
    GC_PANEL_GUARD(nullptr);
    return _tabs.get();
}

}  // namespace game
