/*
 * Keeps one set-up component fixed to DEFENCE_TEAM and passes its save on as an event without
 * hiding the screen. Showing the tab drives it: the handler creates the component or reloads it.
 */
#include "modules/team/panel/TeamSquirePanel.h"

#include "component/team/UITeamMiPanel.h"
#include "framework/module/BasicView.h"
#include "game/GameOf.h"
#include "modules/team/event/TeamEvent.h"

namespace game {

UITeamMiPanel* TeamSquirePanel::getSetUp() {
    GC_PANEL_GUARD(nullptr);
    return _setUp.get();
}

void TeamSquirePanel::finalize() {
    if (_setUp) _setUp->finalize();
    _setUp = nullptr;
    BasicPanel::finalize();
}

void TeamSquirePanel::onShowHandler(const engine::Value& /*data*/) {
    if (_setUp) {
        // The null data matches the first creation below, so both paths load the same team.
        _setUp->onUpdateData(engine::Value(), UITeamMiPanel::DEFENCE_TEAM);
        return;
    }
    Game* game = gameOf(getView().getState());
    if (!game) return;
    _setUp = engine::make<UITeamMiPanel>(game->uiServices(), *this, engine::Value(),
                                         UITeamMiPanel::DEFENCE_TEAM, engine::Callback(),
                                         getTabsPanel());
}

void TeamSquirePanel::onTouchProtectBtnHandle(const engine::Value& record) {
    GC_PANEL_GUARD();
    dispatchEvent(TeamEvent::KEEP_TEAM_REQ, record);
}

}  // namespace game
