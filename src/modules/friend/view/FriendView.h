#pragma once
// The friends window's view: the tab frame, the friends, blessings and
// bookmarks tabs and the bookmark pop-up. It hands the store's events to the tab that shows them and
// keeps the blessings badge on the frame.
#include "engine/core/Value.h"
#include "framework/module/BasicView.h"

namespace game {

class FriendBlessPanel;
class FriendListPanel;
class FriendPanel;

class FriendView : public framework::BasicView {
public:
    explicit FriendView(const engine::RefPtr<engine::Node>& root) : BasicView(root, "FriendView") {}

    FriendPanel* getFriendPanel();
    FriendListPanel* getFriendListPanel();
    FriendBlessPanel* getFriendBlessPanel();

    // An opening: the badge recounted and every friend drawn, on the
    // friends tab unless a tab is selected already.
    void onOpen();
    void onClose();
    void onFriendInfoUpdate(const engine::Value& records);
    void onFriendSearch(const engine::Value& info);
    void onBlessUpdate();

protected:
    void registerPanels() override;
    void initView() override;
};

}  // namespace game
