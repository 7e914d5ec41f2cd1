#include "modules/dungeon/panel/DungeonCityPanel.h"

#include "component/team/UITeamDetailPanel.h"
#include "framework/module/BasicView.h"
#include "game/Game.h"
#include "game/GameOf.h"
#include "game/const/ModuleConfig.h"
#include "game/manager/access/SoldierAccess.h"
#include "modules/dungeon/panel/DungeonMapPanel.h"

namespace game {

using engine::Value;

DungeonCityPanel::DungeonCityPanel(framework::BasicView& view, const std::string& name)
    : BasicPanel(view, name, Value(true), nullptr, false, "DungeonCityPanel") {}

DungeonCityPanel::~DungeonCityPanel() = default;

void DungeonCityPanel::finalize() {
    if (_setUp) _setUp->finalize();
    _setUp = nullptr;
    BasicPanel::finalize();
}

void DungeonCityPanel::initPanel() {
    BasicPanel::initPanel();
    setBgType(ModulePanelBgType::NONE);
    setTitle(true, TITLE_IMAGE, true);
}

void DungeonCityPanel::onShowHandler(const Value& entry) {
    _entry = entry;
    if (_setUp) {
        _setUp->onUpdateData(entry, SET_UP_TYPE);
        return;
    }
    Game* game = gameOf(getView().getState());
    if (!game) return;
    _setUp = engine::make<UITeamDetailPanel>(game->uiServices(), *this, entry, SET_UP_TYPE);
    storeWidget("fightBtn", _setUp->getFightBtn());
}

void DungeonCityPanel::onClosePanelHandler() { hide(); }

void DungeonCityPanel::onFightCallback(const engine::Callback& start) {
    GC_PANEL_GUARD();
    if (auto* map = dynamic_cast<DungeonMapPanel*>(getPanel(DungeonMapPanel::NAME))) {
        map->playFightAnimation(start);
    } else {
        start();
    }
}

void DungeonCityPanel::setMaxFightTeam() {
    GC_PANEL_GUARD();
    if (auto* soldiers = proxy<SoldierAccess>()) soldiers->setMaxFighAndWeight();
    if (_setUp) _setUp->onTouchFigAndWeiBtnHandle();
}

UITeamDetailPanel* DungeonCityPanel::getSetUp() {
    GC_PANEL_GUARD(nullptr);
    return _setUp.get();
}

}  // namespace game
