#pragma once
// The friends window: the friends, the blessings received and the
// world-map bookmarks, over the friends' store. It opens over other screens and slides in from the left;
// every opening recounts the blessings badge and draws the whole friend
// list, and an open message {panelName} lands on the tab of that panel. Closing
// leaves the friends tab selected for the next opening.
//
// The module sends the search (module 17, command 170002) and hands the
// store's events to the view while the window is shown.
#include "framework/module/BasicModule.h"

namespace game {

class FriendView;

class FriendModule : public framework::BasicModule {
public:
    static constexpr int MODULE = 17;

    explicit FriendModule(const std::string& stateName);

    void initModule() override;
    void onOpenModule(const engine::Value& data) override;
    void onHideSelfHandler() override;
    // Opens the module the record names; the world map first centres on the
    // record's tile.
    void onShowOtherHandler(const engine::Value& record) override;
    FriendView* getFriendView() const;

private:
    void onSearchRoleReq(const engine::Value& record);
    void onFriendInfoUpdate(const engine::Value& records);
    void onFriendSearch(const engine::Value& info);
    void onBlessUpdate();
    // A player card answer, whichever screen asked.
    void onWatchPlayerInfo(const engine::Value& reply);
};

}  // namespace game
