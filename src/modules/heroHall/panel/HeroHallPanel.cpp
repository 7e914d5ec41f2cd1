/*
 * Sets up the tab control over the two tabs, turns to the training tab at each show and passes
 * hero changes on to a visible tab. The control is made in initPanel and stays null if there is no
 * game, which is why onShowHandler checks it. Closing the frame asks the view to hide the whole
 * module.
 */
#include "modules/heroHall/panel/HeroHallPanel.h"

#include "game/GameOf.h"
#include "modules/heroHall/panel/HeroHallFormationPanel.h"
#include "modules/heroHall/panel/HeroHallTrainPanel.h"
#include "modules/heroHall/view/HeroHallView.h"

namespace game {

void HeroHallPanel::finalize() {
    // The control was made with a reference to this panel, so it is let go before the base is torn
    // down.
    _tabs = nullptr;
    BasicPanel::finalize();
}

void HeroHallPanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, TITLE_IMAGE, true);
    Game* game = gameOf(getView().getState());
    if (!game) return;
    _tabs = engine::make<component::UITabControl>(game->uiServices(), *this);
    _tabs->addTabPanel(HeroHallTrainPanel::NAME, getTextWord(TRAIN_TAB_TEXT));
    _tabs->addTabPanel(HeroHallFormationPanel::NAME, getTextWord(FORMATION_TAB_TEXT));
}

void HeroHallPanel::onShowHandler(const engine::Value& /*data*/) {
    if (!_tabs) return;
    // The tab control shows a tab only when it changes to it.
    if (_tabs->getCurPanelName() == HeroHallTrainPanel::NAME) {
        // This direct show is what redraws the hero list when the hall is reopened on the same
        // tab.
        if (framework::BasicPanel* train = getPanel(HeroHallTrainPanel::NAME)) train->show();
        return;
    }
    _tabs->setTabSelectByName(HeroHallTrainPanel::NAME);
}

void HeroHallPanel::onClosePanelHandler() { static_cast<HeroHallView&>(getView()).hideModuleHandler(); }

void HeroHallPanel::onUpdateView() {
    GC_PANEL_GUARD();
    for (const char* name : {HeroHallTrainPanel::NAME, HeroHallFormationPanel::NAME}) {
        framework::BasicPanel* tab = getPanel(name);
        // A hidden tab can be skipped because both tabs draw from the store again when they are
        // next shown.
        if (!tab || !tab->isVisible()) continue;
        if (auto* train = dynamic_cast<HeroHallTrainPanel*>(tab)) train->onUpdateView();
        if (auto* formations = dynamic_cast<HeroHallFormationPanel*>(tab)) formations->onUpdateView();
    }
}

component::UITabControl* HeroHallPanel::getTabs() {
    GC_PANEL_GUARD(nullptr);
    return _tabs.get();
}

}  // namespace game
