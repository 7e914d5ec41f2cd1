#include "modules/limitExp/panel/LimitExpCityPanel.h"

#include "component/team/UITeamDetailPanel.h"
#include "framework/module/BasicView.h"
#include "game/Game.h"
#include "game/GameOf.h"
#include "game/const/ModuleConfig.h"

namespace game {

using engine::Value;

LimitExpCityPanel::LimitExpCityPanel(framework::BasicView& view, const std::string& name)
    : BasicPanel(view, name, Value(true), nullptr, false, "LimitExpCityPanel") {}

LimitExpCityPanel::~LimitExpCityPanel() = default;

void LimitExpCityPanel::finalize() {
    if (_setUp) _setUp->finalize();
    _setUp = nullptr;
    BasicPanel::finalize();
}

void LimitExpCityPanel::initPanel() {
    BasicPanel::initPanel();
    setBgType(ModulePanelBgType::NONE);
    setTitle(true, TITLE_IMAGE, true);
}

void LimitExpCityPanel::onShowHandler(const Value& stage) {
    Value entry = stage;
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

void LimitExpCityPanel::onClosePanelHandler() { hide(); }

UITeamDetailPanel* LimitExpCityPanel::getSetUp() {
    GC_PANEL_GUARD(nullptr);
    return _setUp.get();
}

}  // namespace game
