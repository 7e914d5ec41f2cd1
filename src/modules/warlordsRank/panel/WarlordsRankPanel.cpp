/*
 * Builds the rankings' frame with its two tabs and returns it to the win streaks on request. The
 * tab control finds its panels by NAME, and the close button is passed to the view, which ends the
 * module's showing.
 */
#include "modules/warlordsRank/panel/WarlordsRankPanel.h"

#include "framework/module/BasicView.h"
#include "game/GameOf.h"
#include "modules/warlordsRank/panel/WarlordsRankLegionPanel.h"
#include "modules/warlordsRank/panel/WarlordsRankPerPanel.h"
#include "modules/warlordsRank/view/WarlordsRankView.h"

namespace game {

void WarlordsRankPanel::finalize() {
    _tabs = nullptr;
    BasicPanel::finalize();
}

void WarlordsRankPanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, TITLE_IMAGE, true);
    Game* game = gameOf(getView().getState());
    // Without a Game the title is set but no tabs are made, so _tabs may be null later on.
    if (!game) return;
    _tabs = engine::make<component::UITabControl>(
        game->uiServices(), *this,
        [](framework::BasicPanel&, const std::string&, const std::optional<std::string>&) { return engine::Value(true); });
    _tabs->addTabPanel(WarlordsRankPerPanel::NAME, WIN_STREAK_TAB);
    _tabs->addTabPanel(WarlordsRankLegionPanel::NAME, LEGION_TAB);
    _tabs->setTabSelectByName(WarlordsRankPerPanel::NAME);
}

void WarlordsRankPanel::onClosePanelHandler() { static_cast<WarlordsRankView&>(getView()).hideModuleHandler(); }

// Unlike the battlefield's frame, no redraw is forced here when the tab is already selected.
void WarlordsRankPanel::selectWinStreaks() {
    GC_PANEL_GUARD();
    if (_tabs) _tabs->setTabSelectByName(WarlordsRankPerPanel::NAME);
}

component::UITabControl* WarlordsRankPanel::getTabs() {
    GC_PANEL_GUARD(nullptr);
    return _tabs.get();
}

}  // namespace game
