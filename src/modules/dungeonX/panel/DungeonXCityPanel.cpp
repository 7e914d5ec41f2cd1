#include "modules/dungeonX/panel/DungeonXCityPanel.h"

#include "component/team/UITeamDetailPanel.h"
#include "framework/module/BasicView.h"
#include "game/Game.h"
#include "game/GameOf.h"
#include "game/const/ModuleConfig.h"

namespace game {

using engine::Value;

DungeonXCityPanel::DungeonXCityPanel(framework::BasicView& view, const std::string& name)
    : BasicPanel(view, name, Value(true), nullptr, false, "DungeonXCityPanel") {}

DungeonXCityPanel::~DungeonXCityPanel() = default;

void DungeonXCityPanel::finalize() {
    if (_setUp) _setUp->finalize();
    _setUp = nullptr;
    BasicPanel::finalize();
}

void DungeonXCityPanel::initPanel() {
    BasicPanel::initPanel();
    setBgType(ModulePanelBgType::NONE);
    setTitle(true, TITLE_IMAGE, true);
}

void DungeonXCityPanel::onShowHandler(const Value& event) {
    Value entry = event;
    entry.set("extra", Value::map({{"isShowLost", false}, {"isShowSleep", false}, {"isShowStar", false}}));
    if (_setUp) {
        _setUp->onUpdateData(entry, SET_UP_TYPE);
        return;
    }
    Game* game = gameOf(getView().getState());
    if (!game) return;
    _setUp = engine::make<UITeamDetailPanel>(game->uiServices(), *this, entry, SET_UP_TYPE);
    storeWidget("fightBtn", _setUp->getFightBtn());
}

void DungeonXCityPanel::onClosePanelHandler() { hide(); }

UITeamDetailPanel* DungeonXCityPanel::getSetUp() {
    GC_PANEL_GUARD(nullptr);
    return _setUp.get();
}

}  // namespace game
