/*
 * Shows the signed-up line-up through a read-only troop component, which is built on the first
 * show and refilled on each later one. Line-up and summary are read from the store separately, so
 * either can be drawn without the other.
 */
#include "modules/warlords/panel/WarlordsTeamInfoPanel.h"

#include "framework/module/BasicView.h"
#include "framework/utils/StringUtils.h"
#include "game/GameOf.h"
#include "game/proxy/BattleActivityProxy.h"

namespace game {

using engine::Value;

UITeamMiPanel* WarlordsTeamInfoPanel::getSetUp() {
    GC_PANEL_GUARD(nullptr);
    return _lineUp.get();
}

// The component was built with a reference to this panel, so it is finalized and released before
// the base class is.
void WarlordsTeamInfoPanel::finalize() {
    if (_lineUp) _lineUp->finalize();
    _lineUp = nullptr;
    BasicPanel::finalize();
}

void WarlordsTeamInfoPanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, TITLE_IMAGE, true);
}

void WarlordsTeamInfoPanel::onShowHandler(const Value& /*data*/) {
    auto* store = proxy<BattleActivityProxy>();
    if (!store) return;
    const Value line = store->onGetFightInfos();
    if (!_lineUp) {
        Game* game = gameOf(getView().getState());
        if (!game) return;
        _lineUp = engine::make<UITeamMiPanel>(game->uiServices(), *this, Value::list(), UITeamMiPanel::READ_ONLY);
    }
    // The component outlives a hide, so an empty value is set before the new line-up goes in.
    _lineUp->setSoliderList(Value());
    _lineUp->onCheckConsuData(line);
    _lineUp->setSoliderList(line);
    _lineUp->onShowConsuSuoImg(false);
    const Value summary = store->onGetSaveData();
    if (!summary.isMap()) return;
    setText("count", std::to_string(summary["count"].asInt()));
    setText("countMax", "/" + std::to_string(summary["total"].asInt()));
    setText("fight", framework::StringUtils::formatNumberByK(summary["fight"]));
}

}  // namespace game
