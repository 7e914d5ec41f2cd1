/*
 * Keeps one battle list component for the tab: onShowHandler makes it on the first show with a
 * game at hand and afterwards only gives it new data, and finalize releases it before the panel's
 * own teardown.
 */
#include "modules/activityCenter/panel/ActivitySecondPanel.h"

#include "framework/module/BasicView.h"
#include "game/GameOf.h"
#include "game/proxy/BattleActivityProxy.h"

namespace game {

void ActivitySecondPanel::finalize() {
    if (_list) _list->finalize();
    _list = nullptr;
    BasicPanel::finalize();
}

void ActivitySecondPanel::onShowHandler(const engine::Value& /*data*/) {
    auto* store = proxy<BattleActivityProxy>();
    const engine::Value list = store ? store->getActivityInfo() : engine::Value::list();
    if (_list) {
        _list->updateData(list);
    } else if (Game* game = gameOf(getView().getState())) {
        _list = engine::make<component::UIBattleActivityPanel>(game->uiServices(), *this, list, getTabsPanel());
    }
}

component::UIBattleActivityPanel* ActivitySecondPanel::getBattleActivityList() {
    GC_PANEL_GUARD(nullptr);
    return _list.get();
}

void ActivitySecondPanel::newBattleActivity() {
    GC_PANEL_GUARD();
    // A change of the list takes the same path as a show, which ignores its data argument, so an
    // empty value is enough.
    onShowHandler(engine::Value());
}

}  // namespace game
