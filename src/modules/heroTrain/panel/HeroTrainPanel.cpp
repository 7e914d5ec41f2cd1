/*
 * Holds the three training tabs in one tab control and decides which of them an opening or a press
 * of the close button reaches. initPanel builds the control; before that, and again after
 * finalize, it is null and the show handler does nothing. The name of the current tab steers both
 * handlers.
 */
#include "modules/heroTrain/panel/HeroTrainPanel.h"

#include "framework/module/BasicView.h"
#include "game/GameOf.h"
#include "modules/heroTrain/event/HeroTrainEvent.h"
#include "modules/heroTrain/panel/HeroLvUpPanel.h"
#include "modules/heroTrain/panel/HeroStarUpPanel.h"
#include "modules/heroTrain/panel/HeroStrategicsPanel.h"

namespace game {

using engine::Value;

void HeroTrainPanel::finalize() {
    // The control was built on this panel, so its reference is dropped before the base class
    // finalizes the panel.
    _tabs = nullptr;
    BasicPanel::finalize();
}

void HeroTrainPanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, TITLE_IMAGE, true);
    Game* game = gameOf(getView().getState());
    if (!game) return;
    _tabs = engine::make<component::UITabControl>(game->uiServices(), *this);
    const char* tabs[] = {HeroLvUpPanel::NAME, HeroStarUpPanel::NAME, HeroStrategicsPanel::NAME};
    // Names and TAB_TEXTS pair up by index: a further tab needs an entry at the same place in
    // both, and a higher bound here.
    for (std::size_t i = 0; i < 3; ++i) _tabs->addTabPanel(tabs[i], getTextWord(TAB_TEXTS[i]));
}

void HeroTrainPanel::onShowHandler(const Value&) {
    if (!_tabs) return;
    // Selecting the tab that is already current shows nothing again.
    if (_tabs->getCurPanelName() == std::string(HeroLvUpPanel::NAME)) {
        if (BasicPanel* levelUp = getPanel(HeroLvUpPanel::NAME)) levelUp->show();
        return;
    }
    _tabs->setTabSelectByName(HeroLvUpPanel::NAME);
}

void HeroTrainPanel::onClosePanelHandler() {
    if (_tabs && _tabs->getCurPanelName() == std::string(HeroLvUpPanel::NAME)) {
        auto* levelUp = static_cast<HeroLvUpPanel*>(getPanel(HeroLvUpPanel::NAME));
        // When closePicker returns true the press is used up and the screen stays open.
        if (levelUp && levelUp->closePicker()) return;
    }
    dispatchEvent(HeroTrainEvent::HIDE_SELF_EVENT, Value::map());
}

void HeroTrainPanel::setChoosing(bool choosing) {
    GC_PANEL_GUARD();
    setTitle(true, choosing ? CHOOSE_TITLE_IMAGE : TITLE_IMAGE, true);
}

component::UITabControl* HeroTrainPanel::getTabs() {
    GC_PANEL_GUARD(nullptr);
    return _tabs.get();
}

}  // namespace game
