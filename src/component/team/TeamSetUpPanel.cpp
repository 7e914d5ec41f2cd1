/*
 * Feeds each entry given to showSetUp into one troop set-up component that lives as long as the
 * panel, and makes none while the view's state yields no Game, so a later show tries again.
 */
#include "component/team/TeamSetUpPanel.h"

#include "component/team/UITeamDetailPanel.h"
#include "framework/module/BasicView.h"
#include "game/Game.h"
#include "game/GameOf.h"
#include "game/const/ModuleConfig.h"

namespace game {

using engine::Value;

TeamSetUpPanel::TeamSetUpPanel(framework::BasicView& view, const std::string& name, std::string kind,
                               int setUpType)
    : BasicPanel(view, name, Value(true), nullptr, false, std::move(kind)), _setUpType(setUpType) {}

TeamSetUpPanel::~TeamSetUpPanel() = default;

void TeamSetUpPanel::finalize() {
    // The set-up was built with a reference to this panel, so it is finalized before the base
    // panel is.
    if (_setUp) _setUp->finalize();
    _setUp = nullptr;
    BasicPanel::finalize();
}

void TeamSetUpPanel::initPanel() {
    BasicPanel::initPanel();
    setBgType(ModulePanelBgType::NONE);
    setTitle(true, TITLE_IMAGE, true);
}

void TeamSetUpPanel::showSetUp(const Value& entry) {
    GC_PANEL_GUARD();
    if (_setUp) {
        _setUp->onUpdateData(entry, _setUpType);
        return;
    }
    Game* game = gameOf(getView().getState());
    if (!game) return;
    _setUp = engine::make<UITeamDetailPanel>(game->uiServices(), *this, entry, _setUpType);
    storeWidget("fightBtn", _setUp->getFightBtn());
}

void TeamSetUpPanel::onClosePanelHandler() { hide(); }

// Null before the first successful show as well.
UITeamDetailPanel* TeamSetUpPanel::getSetUp() {
    GC_PANEL_GUARD(nullptr);
    return _setUp.get();
}

}  // namespace game
