/*
 * Stands between the friend view and the rest of the game. Store events about friends, search
 * results, blessings and player cards are handed to the view, while the view's search request goes
 * out to the server. Opening and hiding are passed to the view as well, so it can start and end
 * its own work.
 */
#include "modules/friend/FriendModule.h"

#include "game/events/AppEvent.h"
#include "modules/friend/event/FriendEvent.h"
#include "modules/friend/panel/FriendPanel.h"
#include "modules/friend/view/FriendView.h"

namespace game {

using engine::Callback;
using engine::Value;

FriendModule::FriendModule(const std::string& stateName) : BasicModule(stateName, "FriendModule") {
    moduleLevel = ModuleLevel::FREE_LEVEL;
    uiLayerName = std::string(ModuleLayer::UI_3_LAYER);
    showActionType = ModuleShowType::LEFT;
}

FriendView* FriendModule::getFriendView() const { return static_cast<FriendView*>(getView()); }

void FriendModule::initModule() {
    BasicModule::initModule();
    // The view has to be set before the next line, which registers the search listener on it.
    setView(framework::BasicView::create<FriendView>(engine::RefPtr<engine::Node>(getRootNode())));
    getView()->addEventListener(FriendEvent::SEARCH_ROLE_REQ, Callback::of<&FriendModule::onSearchRoleReq>(this));
    const std::string friends(GameProxys::Friend);
    addProxyEventListener(friends, std::string(AppEvent::PROXY_FRIEND_INFO_UPDATE),
                          Callback::of<&FriendModule::onFriendInfoUpdate>(this));
    addProxyEventListener(friends, std::string(AppEvent::PROXY_FRIEND_SEARCH),
                          Callback::of<&FriendModule::onFriendSearch>(this));
    addProxyEventListener(friends, std::string(AppEvent::PROXY_FRIEND_BLESS_UPDATE),
                          Callback::of<&FriendModule::onBlessUpdate>(this));
    addProxyEventListener(std::string(GameProxys::Chat), std::string(AppEvent::PROXY_GET_CHATPERSON_INFO),
                          Callback::of<&FriendModule::onWatchPlayerInfo>(this));
}

void FriendModule::onOpenModule(const Value& data) {
    BasicModule::onOpenModule(data);
    getFriendView()->onOpen();
}

void FriendModule::onHideSelfHandler() {
    // The view closes first, before the base class hides the module.
    getFriendView()->onClose();
    BasicModule::onHideSelfHandler();
}

void FriendModule::onShowOtherHandler(const Value& record) {
    // For the map, the tile to look at is announced ahead of the open event. A record with tileX
    // 12 and tileY 30 sends those two values first; other modules get the open event alone.
    if (record["moduleName"].asText() == ModuleName::MapModule) {
        const Value extra = record["extraMsg"];
        sendNotification(std::string(AppEvent::M2M_MAIN_EVENT), std::string(AppEvent::WATCH_WORLD_TILE),
                         Value::map({{"tileX", extra["tileX"]}, {"tileY", extra["tileY"]}}));
    }
    sendNotification(std::string(AppEvent::MODULE_EVENT), std::string(AppEvent::MODULE_OPEN_EVENT), record);
}

// The record goes out as the view built it, without a check here; the answer comes back through
// the store's search event.
void FriendModule::onSearchRoleReq(const Value& record) { sendServerMessage(MODULE, 170002, record); }

void FriendModule::onFriendInfoUpdate(const Value& records) { getFriendView()->onFriendInfoUpdate(records); }

void FriendModule::onFriendSearch(const Value& info) { getFriendView()->onFriendSearch(info); }

void FriendModule::onBlessUpdate() { getFriendView()->onBlessUpdate(); }

void FriendModule::onWatchPlayerInfo(const Value& reply) {
    // Only a reply with rs 0 reaches the panel; other results are dropped here without a message.
    if (reply["rs"].asInt() == 0) getFriendView()->getFriendPanel()->onWatchPlayerInfo(reply);
}

}  // namespace game
