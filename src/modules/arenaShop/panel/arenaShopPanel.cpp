/*
 * Builds the title and tab bar at init, then serves the calls the view makes later. When no Game
 * is found the tab bar is never made, so code that uses it has to accept null. Closing goes back
 * through the view, which raises the hide event.
 */
#include "modules/arenaShop/panel/arenaShopPanel.h"

#include "framework/module/BasicView.h"
#include "game/GameOf.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/proxy/RoleProxy.h"
#include "modules/arenaShop/panel/arenaShopFightPanel.h"
#include "modules/arenaShop/panel/arenaShopGrowPanel.h"
#include "modules/arenaShop/panel/arenaShopResPanel.h"
#include "modules/arenaShop/view/ArenaShopView.h"

namespace game {

void arenaShopPanel::finalize() {
    _tabs = nullptr;
    BasicPanel::finalize();
}

void arenaShopPanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, TITLE_IMAGE, true);
    Game* game = gameOf(getView().getState());
    if (!game) return;
    _tabs = engine::make<component::UITabControl>(game->uiServices(), *this);
    // The order here must follow the text ids, because tab i takes text 1810 + i: the resources
    // tab at i = 1 gets 1811.
    const char* tabs[] = {arenaShopFightPanel::NAME, arenaShopResPanel::NAME, arenaShopGrowPanel::NAME};
    for (int i = 0; i < 3; ++i) _tabs->addTabPanel(tabs[i], getTextWord(FIRST_TAB_TEXT + i));
}

void arenaShopPanel::onClosePanelHandler() {
    static_cast<ArenaShopView&>(getView()).hideModuleHandler();
}

void arenaShopPanel::setOpenModule() {
    GC_PANEL_GUARD();
    if (_tabs) _tabs->setTabSelectByName(arenaShopFightPanel::NAME);
}

void arenaShopPanel::updateRoleInfo() {
    GC_PANEL_GUARD();
    const auto* role = proxy<RoleProxy>();
    // Without a RoleProxy the label reads 0.
    setText("topPanel/score",
            std::to_string(role ? role->getRoleAttrValue(PlayerPowerDefine::POWER_arenaGrade) : 0));
}

component::UITabControl* arenaShopPanel::getTabs() {
    GC_PANEL_GUARD(nullptr);
    return _tabs.get();
}

}  // namespace game
