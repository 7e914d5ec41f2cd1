/*
 * Builds the tab bar of the treasure screen and decides whether a change of tab or a closing may
 * go ahead. The bar calls back into isUnlockHeroLottery, and its answer lets the change through or
 * holds it. Both that check and the close button look first at whether the hero tab is visible,
 * since it may have a hunt to settle.
 */
#include "modules/treasure/panel/TreasurePanel.h"

#include "framework/module/BasicView.h"
#include "game/GameOf.h"
#include "game/proxy/LotteryProxy.h"
#include "modules/treasure/panel/TreasureHeroPanel.h"
#include "modules/treasure/panel/TreasureNorPanel.h"
#include "modules/treasure/panel/TreasureSpePanel.h"
#include "modules/treasure/view/TreasureView.h"

namespace game {

void TreasurePanel::finalize() {
    _tabs = nullptr;
    BasicPanel::finalize();
}

void TreasurePanel::initPanel() {
    BasicPanel::initPanel();
    Game* game = gameOf(getView().getState());
    // Without the game no bar is made; the methods that use the bar test for that and do nothing.
    if (!game) return;
    _tabs = engine::make<component::UITabControl>(
        game->uiServices(), *this,
        [](framework::BasicPanel& main, const std::string& panelName, const std::optional<std::string>& previous) {
            return engine::Value(static_cast<TreasurePanel&>(main).isUnlockHeroLottery(panelName, previous));
        });
    _tabs->addTabPanel(TreasureNorPanel::NAME, getTextWord(NORMAL_TAB_TEXT));
    _tabs->addTabPanel(TreasureSpePanel::NAME, getTextWord(SPECIAL_TAB_TEXT));
    _tabs->addTabPanel(HERO_PANEL, getTextWord(HERO_TAB_TEXT));
    setTitle(true, TITLE_IMAGE, true);
}

bool TreasurePanel::isUnlockHeroLottery(const std::string& panelName, const std::optional<std::string>& previous) {
    GC_PANEL_GUARD(false);
    // Leaving a hunt under way asks the hero tab first; it switches on by itself once the player agrees.
    if (panelName != HERO_PANEL) {
        TreasureHeroPanel* hero = heroTab();
        // The hero tab is asked only when it is the tab being left and is showing; with no
        // previous tab the first test already passes.
        return previous != HERO_PANEL || !hero || !hero->isVisible() || hero->isSaveAndExitNew(panelName);
    }
    auto* lottery = proxy<LotteryProxy>();
    // Asking the store can raise its toast, so this is no silent query.
    const bool unlocked = lottery && lottery->isUnlockHeroLottery();
    framework::BasicPanel* hero = heroTab();
    // A hero panel still showing while locked is hidden, as the bar will not switch to it.
    if (!unlocked && hero && hero->isVisible()) hero->hide();
    return unlocked;
}

void TreasurePanel::onClosePanelHandler() {
    // A hunt under way may be kept: the hero tab asks, then closes the screen itself.
    if (TreasureHeroPanel* hero = heroTab(); hero && hero->isVisible()) {
        hero->isSaveAndExit(true);
        return;
    }
    for (const char* name : {TreasureNorPanel::NAME, TreasureSpePanel::NAME}) getPanel(name)->onClosePanelHandler();
    if (TreasureHeroPanel* hero = heroTab()) hero->onClosePanelHandler();
    static_cast<TreasureView&>(getView()).hideModuleHandler();
}

void TreasurePanel::setFirstPanelShow(const std::string& panelName) {
    GC_PANEL_GUARD();
    if (!_tabs) return;
    // Selecting the current tab is no change for the bar, so its panel is shown directly.
    if (_tabs->getCurPanelName() == panelName) {
        if (framework::BasicPanel* shown = getPanel(panelName)) shown->show();
        return;
    }
    _tabs->setTabSelectByName(panelName);
}

void TreasurePanel::setOldSelectIndex(int index) {
    GC_PANEL_GUARD();
    if (_tabs) _tabs->setOldSelectIndex(index);
}

component::UITabControl* TreasurePanel::getTabs() {
    GC_PANEL_GUARD(nullptr);
    return _tabs.get();
}

TreasureHeroPanel* TreasurePanel::heroTab() {
    GC_PANEL_GUARD(nullptr);
    return static_cast<TreasureHeroPanel*>(getPanel(HERO_PANEL));
}

}  // namespace game
