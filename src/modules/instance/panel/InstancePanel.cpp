/*
 * Puts the campaign and adventures tabs in one tab control, raises the hide event on close and
 * works out the adventures badge. initPanel builds the control and starts on the campaign tab;
 * selectTab and updateBadge do nothing while the control is null. The badge is computed from the
 * view's adventures and the player's level at the time of the call, so it needs a new call after
 * either changes.
 */
#include "modules/instance/panel/InstancePanel.h"

#include "framework/module/BasicView.h"
#include "game/Game.h"
#include "game/GameOf.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/proxy/RoleProxy.h"
#include "modules/instance/event/InstanceEvent.h"
#include "modules/instance/panel/ExplorePanel.h"
#include "modules/instance/panel/WorkPanel.h"
#include "modules/instance/view/InstanceView.h"

namespace game {

void InstancePanel::finalize() {
    _tabs = nullptr;
    BasicPanel::finalize();
}

void InstancePanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, TITLE_IMAGE, true);
    Game* game = gameOf(getView().getState());
    if (!game) return;
    _tabs = engine::make<component::UITabControl>(game->uiServices(), *this);
    // The order of adding matters: the campaign tab comes first as number 1 and the adventures tab
    // second, matching ADVENTURE_TAB.
    _tabs->addTabPanel(WorkPanel::NAME, getTextWord(CAMPAIGN_TAB_TEXT));
    _tabs->addTabPanel(ExplorePanel::NAME, getTextWord(ADVENTURE_TAB_TEXT));
    _tabs->setTabSelectByName(WorkPanel::NAME);
}

void InstancePanel::onClosePanelHandler() { dispatchEvent(InstanceEvent::HIDE_SELF_EVENT); }

void InstancePanel::selectTab(int index) {
    GC_PANEL_GUARD();
    if (_tabs) _tabs->setTabSelect(index);
}

void InstancePanel::updateBadge() {
    GC_PANEL_GUARD();
    if (!_tabs) return;
    const engine::Value adventures = static_cast<InstanceView&>(getView()).getAdventures();
    auto* role = proxy<RoleProxy>();
    const int64_t level = role ? role->getRoleAttrValue(PlayerPowerDefine::POWER_level) : 0;
    int64_t count = 0;
    // Index 2 is the third adventure. Counts of 2, 1 and 5 give 2 + 1 + 1 = 4 at level 40, but 2 +
    // 1 + 0 = 3 at level 20.
    for (std::size_t i = 0; i < adventures.size(); ++i)
        count += i == 2 ? (level >= THIRD_ADVENTURE_LEVEL ? 1 : 0) : adventures[i]["count"].asInt();
    _tabs->setItemCount(ADVENTURE_TAB, count > 0, static_cast<int>(count));
}

component::UITabControl* InstancePanel::getTabs() {
    GC_PANEL_GUARD(nullptr);
    return _tabs.get();
}

}  // namespace game
