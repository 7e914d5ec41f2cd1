/*
 * Builds the two tabs when the panel is initialised and selects one on each show. The tab control
 * exists only if the game was found, so its users allow for null; closing goes through the view,
 * which raises the hide event.
 */
#include "modules/legionWelfare/panel/LegionWelfarePanel.h"

#include "game/GameOf.h"
#include "modules/legionWelfare/panel/LegionWelfareActivePanel.h"
#include "modules/legionWelfare/panel/LegionWelfareDailyPanel.h"
#include "modules/legionWelfare/view/LegionWelfareView.h"

namespace game {

void LegionWelfarePanel::finalize() {
    // The tab control was built with a reference to this panel, so it is released first.
    _tabs = nullptr;
    BasicPanel::finalize();
}

void LegionWelfarePanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, TITLE_IMAGE, true);
    Game* game = gameOf(getView().getState());
    if (!game) return;
    _tabs = engine::make<component::UITabControl>(game->uiServices(), *this);
    _tabs->addTabPanel(LegionWelfareDailyPanel::NAME, getTextWord(DAILY_TAB_TEXT));
    _tabs->addTabPanel(LegionWelfareActivePanel::NAME, getTextWord(ACTIVE_TAB_TEXT));
}

void LegionWelfarePanel::onShowHandler(const engine::Value& /*data*/) {
    if (_tabs) _tabs->setTabSelectByName(LegionWelfareDailyPanel::NAME);
}

// The cast requires that this panel is registered only with a LegionWelfareView.
void LegionWelfarePanel::onClosePanelHandler() { static_cast<LegionWelfareView&>(getView()).hideModuleHandler(); }

component::UITabControl* LegionWelfarePanel::getTabs() {
    GC_PANEL_GUARD(nullptr);
    return _tabs.get();
}

}  // namespace game
