/*
 * Creates the set-up component on demand, refreshes it on later showings, and passes its save on
 * to the module as an event.
 */
#include "modules/arena/panel/ArenaSqurePanel.h"

#include "framework/module/BasicView.h"
#include "game/GameOf.h"
#include "modules/arena/event/ArenaEvent.h"
#include "modules/arena/view/ArenaView.h"

namespace game {

// Null until the first showing has made the component, and again after finalize.
UITeamMiPanel* ArenaSqurePanel::getSetUp() {
    GC_PANEL_GUARD(nullptr);
    return _setUp.get();
}

void ArenaSqurePanel::finalize() {
    if (_setUp) _setUp->finalize();
    _setUp = nullptr;
    BasicPanel::finalize();
}

void ArenaSqurePanel::onShowHandler(const engine::Value& /*data*/) {
    if (_setUp) {
        _setUp->onUpdateData(engine::Value(), UITeamMiPanel::ARENA);
    } else if (Game* game = gameOf(getView().getState())) {
        _setUp = engine::make<UITeamMiPanel>(game->uiServices(), *this, engine::Value(),
                                             UITeamMiPanel::ARENA, engine::Callback(),
                                             getTabsPanel());
        _setUp->onSetArenaUi();
    }
    // The count is pushed on every showing because a record that came since the last one may have
    // changed it.
    if (_setUp) _setUp->onUpdateWinCount(static_cast<ArenaView&>(getView()).getWinTimes(), true);
}

void ArenaSqurePanel::onTouchProtectBtnHandle(const engine::Value& record) {
    GC_PANEL_GUARD();
    dispatchEvent(ArenaEvent::KEEP_TEAM_REQ, record);
}

}  // namespace game
