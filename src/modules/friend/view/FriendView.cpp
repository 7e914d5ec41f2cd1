/*
 * Registers the window's five panels and routes the store's events to them. The frame is addressed
 * on every opening, closing and blessing change, while a tab's panel gets an event only if it is
 * shown. Nothing is queued here for a hidden tab.
 */
#include "modules/friend/view/FriendView.h"

#include "modules/friend/panel/CollectionDetailPanel.h"
#include "modules/friend/panel/CollectionPanel.h"
#include "modules/friend/panel/FriendBlessPanel.h"
#include "modules/friend/panel/FriendListPanel.h"
#include "modules/friend/panel/FriendPanel.h"

namespace game {

void FriendView::registerPanels() {
    registerPanel<FriendPanel>();
    registerPanel<FriendListPanel>();
    registerPanel<FriendBlessPanel>();
    registerPanel<CollectionPanel>();
    registerPanel<CollectionDetailPanel>();
}

void FriendView::initView() { getFriendPanel()->show(); }

FriendPanel* FriendView::getFriendPanel() { return static_cast<FriendPanel*>(getPanel(FriendPanel::NAME)); }

FriendListPanel* FriendView::getFriendListPanel() {
    return static_cast<FriendListPanel*>(getPanel(FriendListPanel::NAME));
}

FriendBlessPanel* FriendView::getFriendBlessPanel() {
    return static_cast<FriendBlessPanel*>(getPanel(FriendBlessPanel::NAME));
}

void FriendView::onOpen() {
    FriendPanel* frame = getFriendPanel();
    if (!frame->isVisible()) frame->show();
    // The badge sits on the frame, so it is recounted whichever tab is selected.
    frame->updateBlessBadge();
    if (isPanelShown(FriendListPanel::NAME)) getFriendListPanel()->onFriendInfoUpdate(engine::Value::list());
    // An open message naming a panel switches to its tab afterwards (BasicView).
    if (!frame->hasSelection()) frame->selectPanel(FriendListPanel::NAME);
}

void FriendView::onClose() {
    // Tested before the tab switch below, so that it reflects the tab the player was on; a search
    // is ended only if the friends tab was showing.
    if (isPanelShown(FriendListPanel::NAME)) getFriendListPanel()->endSearch();
    // Leaves the friends tab selected, which is what onOpen finds at the next opening.
    getFriendPanel()->selectPanel(FriendListPanel::NAME);
}

void FriendView::onFriendInfoUpdate(const engine::Value& records) {
    if (isPanelShown(FriendListPanel::NAME)) getFriendListPanel()->onFriendInfoUpdate(records);
}

void FriendView::onFriendSearch(const engine::Value& info) {
    if (isPanelShown(FriendListPanel::NAME)) getFriendListPanel()->onFriendSearch(info);
}

void FriendView::onBlessUpdate() {
    getFriendPanel()->updateBlessBadge();
    if (isPanelShown(FriendBlessPanel::NAME)) getFriendBlessPanel()->drawList();
}

}  // namespace game
