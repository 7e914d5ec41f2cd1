/*
 * Sets up the frame and its tab control, and steers each show to the battle reports. The control
 * exists from initPanel to finalize; the rows are the tab panels' own work.
 */
#include "modules/legionAdvice/panel/LegionAdvicePanel.h"

#include "framework/module/BasicView.h"
#include "game/GameOf.h"
#include "modules/legionAdvice/panel/LegionAdviceArmyPanel.h"
#include "modules/legionAdvice/panel/LegionAdvicePeoplePanel.h"
#include "modules/legionAdvice/view/LegionAdviceView.h"

namespace game {

void LegionAdvicePanel::finalize() {
    // Released before the base class is finalized, since the control was built with a reference to
    // this panel.
    _tabs = nullptr;
    BasicPanel::finalize();
}

void LegionAdvicePanel::initPanel() {
    BasicPanel::initPanel();
    setBgType(ModulePanelBgType::BLACKFULL);
    setTitle(true, TITLE_IMAGE, true);
    Game* game = gameOf(getView().getState());
    // Without a game the control is not made, and onShowHandler then does nothing.
    if (!game) return;
    _tabs = engine::make<component::UITabControl>(game->uiServices(), *this);
    _tabs->addTabPanel(LegionAdviceArmyPanel::NAME, getTextWord(ARMY_TAB_TEXT));
    _tabs->addTabPanel(LegionAdvicePeoplePanel::NAME, getTextWord(PEOPLE_TAB_TEXT));
}

void LegionAdvicePanel::onShowHandler(const engine::Value& /*data*/) {
    if (!_tabs) return;
    // Selecting the tab already selected shows nothing anew: the reports are drawn again here.
    const bool onArmy = _tabs->getCurPanelName() == std::string(LegionAdviceArmyPanel::NAME);
    // onArmy has to be read before this call. Read after it, it would hold even when coming from
    // the member events, and the reports would be drawn twice.
    _tabs->setTabSelectByName(LegionAdviceArmyPanel::NAME);
    if (onArmy) getPanel(LegionAdviceArmyPanel::NAME)->onShowHandler(engine::Value());
}

void LegionAdvicePanel::onClosePanelHandler() {
    static_cast<LegionAdviceView&>(getView()).hideModuleHandler();
}

component::UITabControl* LegionAdvicePanel::getTabs() {
    GC_PANEL_GUARD(nullptr);
    return _tabs.get();
}

}  // namespace game
