/*
 * Builds the tab strip once and afterwards only steers it: outside calls select a tab or set a
 * badge, and the panels behind the tabs are looked up by name. Without a game at set-up there is
 * no strip, so the methods that use it check for that first.
 */
#include "modules/team/panel/TeamPanel.h"

#include "framework/module/BasicView.h"
#include "game/GameOf.h"
#include "game/manager/access/SoldierAccess.h"
#include "modules/team/view/TeamView.h"

namespace game {

namespace {

// In tab order and counted from 0, while MARCHES_TAB and REPAIR_TAB count from 1: MARCHES_TAB is
// 2, so its panel is TABS[1], TeamWorkPanel.
constexpr const char* TABS[] = {"TeamSetPanel", "TeamWorkPanel", "TeamReparePanel",
                                "TeamSquirePanel"};

}  // namespace

void TeamPanel::finalize() {
    _tabs = nullptr;
    BasicPanel::finalize();
}

void TeamPanel::initPanel() {
    BasicPanel::initPanel();
    setBgType(ModulePanelBgType::BLACKFULL);
    setTitle(true, TITLE, true);
    Game* game = gameOf(getView().getState());
    if (!game) return;
    _tabs = engine::make<component::UITabControl>(game->uiServices(), *this);
    // The text ids follow the tab order, 700 for i = 0 up to 703 for i = 3.
    for (int i = 0; i < 4; ++i) _tabs->addTabPanel(TABS[i], getTextWord(FIRST_TAB_TEXT + i));
    _tabs->setTabSelectByName(TABS[0]);
}

void TeamPanel::onClosePanelHandler() { static_cast<TeamView&>(getView()).hideModuleHandler(); }

void TeamPanel::setFirstPanelShow(bool toMarches) {
    GC_PANEL_GUARD();
    if (!_tabs) return;
    if (!toMarches) {
        _tabs->setTabSelectByName(TABS[0]);
        return;
    }
    // Selecting the current tab does nothing, so the marches are shown outright.
    if (framework::BasicPanel* marches = getPanel(TABS[MARCHES_TAB - 1])) marches->show();
    _tabs->setTabSelectByName(TABS[MARCHES_TAB - 1]);
}

void TeamPanel::onJumpToWorkPanel() {
    GC_PANEL_GUARD();
    if (_tabs) _tabs->setTabSelectByName(TABS[MARCHES_TAB - 1]);
}

void TeamPanel::updateItemCount() {
    GC_PANEL_GUARD();
    auto* soldiers = proxy<SoldierAccess>();
    if (!_tabs || !soldiers) return;
    const engine::Value wounded = soldiers->getBadSoldiersList();
    // A null list leaves the badge as it was; an empty one sets it to 0.
    if (wounded.isNull()) return;
    _tabs->setItemCount(REPAIR_TAB, true, static_cast<int>(wounded.size()));
}

void TeamPanel::onUpdateWorkCount(const engine::Value& ownTaskTeams) {
    GC_PANEL_GUARD();
    if (_tabs) _tabs->setItemCount(MARCHES_TAB, true, static_cast<int>(ownTaskTeams.size()));
}

}  // namespace game
