/*
 * Frames the friends window: it holds the tab control over the three panels, the blessings badge
 * and the player card. Closing is only requested by an event, which leaves the hiding to the
 * receiver. The tabs are made in initPanel and dropped in finalize, and the methods that use them
 * do nothing while they are absent.
 */
#include "modules/friend/panel/FriendPanel.h"

#include "framework/module/BasicView.h"
#include "game/GameOf.h"
#include "game/proxy/FriendProxy.h"
#include "modules/friend/event/FriendEvent.h"
#include "modules/friend/panel/CollectionPanel.h"
#include "modules/friend/panel/FriendBlessPanel.h"
#include "modules/friend/panel/FriendListPanel.h"

namespace game {

void FriendPanel::finalize() {
    if (_watchPlayInfoPanel) _watchPlayInfoPanel->finalize();
    _watchPlayInfoPanel = nullptr;
    _tabs = nullptr;
    BasicPanel::finalize();
}

void FriendPanel::initPanel() {
    BasicPanel::initPanel();
    setTitle(true, TITLE_IMAGE, true);
    Game* game = gameOf(getView().getState());
    if (!game) return;
    _tabs = engine::make<component::UITabControl>(game->uiServices(), *this);
    // The captions are consecutive text numbers in tab order, and updateBlessBadge reaches the
    // blessings tab through BLESS_TAB, so a change of order has to keep all of these in step.
    _tabs->addTabPanel(FriendListPanel::NAME, getTextWord(FIRST_TAB_TEXT));
    _tabs->addTabPanel(FriendBlessPanel::NAME, getTextWord(FIRST_TAB_TEXT + 1));
    _tabs->addTabPanel(CollectionPanel::NAME, getTextWord(FIRST_TAB_TEXT + 2));
}

void FriendPanel::onClosePanelHandler() { dispatchEvent(FriendEvent::HIDE_SELF_EVENT, engine::Value::map()); }

void FriendPanel::updateBlessBadge() {
    GC_PANEL_GUARD();
    auto* friends = proxy<FriendProxy>();
    if (!_tabs || !friends) return;
    const auto waiting = static_cast<int>(friends->getCanGetBlessPlayerIdList().size());
    // The second argument turns the badge on: three blessings waiting pass true and 3, none pass
    // false and 0.
    _tabs->setItemCount(BLESS_TAB, waiting > 0, waiting);
}

void FriendPanel::onWatchPlayerInfo(const engine::Value& reply) {
    GC_PANEL_GUARD();
    Game* game = gameOf(getView().getState());
    if (!game) return;
    // The card is kept in the member for later answers and attached to this panel's parent, not to
    // the panel itself, so finalize has to end it separately.
    component::UIWatchPlayerInfo::ensure(_watchPlayInfoPanel, game->uiServices(), getParent(), *this, false, false)
        .showAllInfo(reply);
}

void FriendPanel::selectPanel(const std::string& panelName) {
    GC_PANEL_GUARD();
    if (_tabs) _tabs->setTabSelectByName(panelName);
}

}  // namespace game
