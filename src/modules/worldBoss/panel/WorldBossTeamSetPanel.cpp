/*
 * Hosts the troop set-up for the boss fight: the first show builds the component, later shows
 * refresh it, and its protect button sends the placed troops to the battle activity store.
 */
#include "modules/worldBoss/panel/WorldBossTeamSetPanel.h"

#include "framework/module/BasicView.h"
#include "game/GameOf.h"
#include "game/proxy/BattleActivityProxy.h"

namespace game {

using engine::Value;

UITeamMiPanel* WorldBossTeamSetPanel::getSetUp() {
    GC_PANEL_GUARD(nullptr);
    return _teamPanel.get();
}

// The component was given this panel as its host, so it is finalized before the base.
void WorldBossTeamSetPanel::finalize() {
    if (_teamPanel) _teamPanel->finalize();
    _teamPanel = nullptr;
    BasicPanel::finalize();
}

void WorldBossTeamSetPanel::initPanel() {
    BasicPanel::initPanel();
    setBgType(ModulePanelBgType::NONE);
    setTitle(true, TITLE_IMAGE, true);
}

void WorldBossTeamSetPanel::onShowHandler(const Value& bossName) {
    if (_teamPanel) {
        // Without a game in the view's state nothing is built, and the next show tries again.
        _teamPanel->onUpdateData(bossName, UITeamMiPanel::WORLD_BOSS);
    } else if (Game* game = gameOf(getView().getState())) {
        _teamPanel = engine::make<UITeamMiPanel>(game->uiServices(), *this, bossName, UITeamMiPanel::WORLD_BOSS,
                                                 engine::Callback(), topAdaptivePanel());
    }
}

void WorldBossTeamSetPanel::onTouchProtectBtnHandle(const Value& record) {
    GC_PANEL_GUARD();
    Value members = Value::list();
    // Members with num 0 or without num are left out; if none remains, an empty list is still
    // sent.
    for (const Value& member : record["info"]["members"].items())
        if (member.has("num") && member["num"].asInt() != 0) members.push(member);
    if (auto* store = proxy<BattleActivityProxy>()) store->onTriggerNet320003Req(Value::map({{"members", members}}));
}

}  // namespace game
