/*
 * Connects the points shop's view to the role data and the server. Role events and every opening
 * lead to onGetRoleInfo, which has the view refresh the points, while a buy event from the view
 * becomes a server message.
 */
#include "modules/arenaShop/ArenaShopModule.h"

#include "game/events/AppEvent.h"
#include "modules/arenaShop/event/ArenaShopEvent.h"
#include "modules/arenaShop/view/ArenaShopView.h"

namespace game {

using engine::Callback;
using engine::Value;

ArenaShopModule::ArenaShopModule(const std::string& stateName)
    : BasicModule(stateName, "ArenaShopModule") {
    moduleLevel = ModuleLevel::FREE_LEVEL;
    uiLayerName = std::string(ModuleLayer::UI_3_LAYER);
}

ArenaShopView* ArenaShopModule::getArenaShopView() const {
    return static_cast<ArenaShopView*>(getView());
}

void ArenaShopModule::initModule() {
    BasicModule::initModule();
    // The view has to exist before the listeners are added, since the first is attached to it and
    // the role handlers call it.
    setView(framework::BasicView::create<ArenaShopView>(engine::RefPtr<engine::Node>(getRootNode())));
    getView()->addEventListener(ArenaShopEvent::CALL_BUY_REQ,
                                Callback::of<&ArenaShopModule::onCallBuyReqHandler>(this));
    const std::string role(GameProxys::Role);
    addProxyEventListener(role, std::string(AppEvent::PROXY_GET_ROLE_INFO),
                          Callback::of<&ArenaShopModule::onGetRoleInfo>(this));
    addProxyEventListener(role, std::string(AppEvent::PROXY_UPDATE_ROLE_INFO),
                          Callback::of<&ArenaShopModule::onGetRoleInfo>(this));
}

void ArenaShopModule::onOpenModule(const Value& data) {
    BasicModule::onOpenModule(data);
    // The tab is selected before the points are refreshed, so the refresh finds a tab on show.
    getArenaShopView()->setOpenModule();
    onGetRoleInfo();
}

void ArenaShopModule::onGetRoleInfo() { getArenaShopView()->onGetRoleInfo(); }

void ArenaShopModule::onCallBuyReqHandler(const Value& record) {
    // Nothing is deducted here; the points on screen change only when a role event follows.
    sendServerMessage(ARENA_MODULE, BUY_CMD, Value::map({{"id", record["id"]}}));
}

}  // namespace game
