/*
 * Passes requests and answers between the map view and the server, and reacts to changes in the
 * role, bandit, chat and soldier proxies. View events become module 8 messages holding a tile; the
 * replies come back through the listeners set up in initModule and are handed to the view, with
 * failed ones dropped. World-changed pushes are throttled by a time stamp and a flag that
 * onWorldChanged, askWorldChanged and onWorldTileInfosResp share. Almost every handler uses the
 * view without a null check, so initModule has to run before them.
 */
#include "modules/map/MapModule.h"

#include "engine/scene/Director.h"
#include "framework/log/Logger.h"
#include "framework/module/ReplyCode.h"
#include "framework/utils/Printf.h"
#include "game/GameOf.h"
#include "game/const/ModuleConfig.h"
#include "game/events/AppEvent.h"
#include "game/manager/Services.h"
#include "game/manager/access/SoldierAccess.h"
#include "modules/map/event/MapEvent.h"
#include "modules/map/view/MapView.h"

namespace game {

namespace {

using engine::Callback;
using engine::Value;

// Cuts a record down to its coordinates, so requests built from a reply or a view event do not
// carry the other fields along.
Value tileOf(const Value& record) { return Value::map({{"x", record["x"]}, {"y", record["y"]}}); }

}  // namespace

MapModule::MapModule(const std::string& stateName) : BasicModule(stateName, "MapModule") {
    isFullScreen = false;
    showActionType = ModuleShowType::Animation;
    moduleLevel = ModuleLevel::FREE_LEVEL;
    uiLayerName = std::string(ModuleLayer::UI_2_LAYER);
}

// The cast is unchecked and relies on initModule having set a MapView as the module's view.
MapView* MapModule::getMapView() const { return static_cast<MapView*>(getView()); }

void MapModule::initModule() {
    BasicModule::initModule();
    // A longer tile list is not decoded past what the map takes of it.
    if (Game* game = gameOf(getGameState()))
        game->services().protoRegistry().capRepeated("M8.M80000.S2C",
                                                     {{"worldTileInfos", MapDef::MAX_TILE_LIST}});
    // The view has to be set before the lines below, which register listeners on it.
    setView(framework::BasicView::create<MapView>(engine::RefPtr<engine::Node>(getRootNode())));
    framework::BasicView* view = getView();
    view->addEventListener(MapEvent::WORLD_TILE_INFOS_REQ,
                           Callback::of<&MapModule::onWorldTileInfosReq>(this));
    view->addEventListener(MapEvent::WORLD_TILE_SPY_PRICE_REQ,
                           Callback::of<&MapModule::onSpyPriceReq>(this));
    view->addEventListener(MapEvent::WORLD_TILE_MOVE_REQ, Callback::of<&MapModule::onMoveReq>(this));
    view->addEventListener(MapEvent::WORLD_NEAR_SEARCH_REQ,
                           Callback::of<&MapModule::onSearchReq>(this));
    // Server replies are matched by two keys, the module number and the command number, so each
    // command gets its own handler.
    const Value m8(int64_t{AppEvent::NET_M8});
    addEventListener(m8, Value(int64_t{AppEvent::NET_M8_C80000}),
                     Callback::of<&MapModule::onWorldTileInfosResp>(this));
    addEventListener(m8, Value(int64_t{AppEvent::NET_M8_C80002}),
                     Callback::of<&MapModule::onSpyResp>(this));
    addEventListener(m8, Value(int64_t{AppEvent::NET_M8_C80005}),
                     Callback::of<&MapModule::onMoveResp>(this));
    addEventListener(m8, Value(int64_t{AppEvent::NET_M8_C80015}),
                     Callback::of<&MapModule::onSearchResp>(this));
    addEventListener(m8, Value(int64_t{AppEvent::NET_M8_C80016}),
                     Callback::of<&MapModule::onWorldChanged>(this));
    addEventListener(Value(std::string(AppEvent::M2M_MAIN_EVENT)),
                     Value(std::string(AppEvent::WATCH_WORLD_TILE)),
                     Callback::of<&MapModule::onWatchWorldTile>(this));
    const std::string role(GameProxys::Role);
    addProxyEventListener(role, std::string(AppEvent::PROXY_UPDATE_ROLE_INFO),
                          Callback::of<&MapModule::onRoleInfoUpdate>(this));
    addProxyEventListener(role, std::string(AppEvent::PROXY_BUILDING_MOVE),
                          Callback::of<&MapModule::onBuildingMove>(this));
    addProxyEventListener(std::string(GameProxys::BanditDungeon),
                          std::string(AppEvent::PROXY_BANDIT_DUNGEON_UPDATE),
                          Callback::of<&MapModule::onBanditDungeonUpdate>(this));
    addProxyEventListener(std::string(GameProxys::Chat), std::string(AppEvent::PROXY_GET_CHATPERSON_INFO),
                          Callback::of<&MapModule::onWatchPlayerInfo>(this));
    // Both soldier events lead to the same handler, which passes no event data on and just tells
    // the view to update its marches.
    for (std::string_view event : {AppEvent::TASK_TEAM_INFO_UPDATE, AppEvent::PROXY_TEAM_BEATTACTION})
        addProxyEventListener(std::string(GameProxys::Soldier), std::string(event),
                              Callback::of<&MapModule::onTaskTeamUpdate>(this));
}

void MapModule::onOpenModule(const Value& data) {
    BasicModule::onOpenModule(data);
    // The map is set up first because the calls at the end of this method draw on it.
    getMapView()->initMap();
    if (Game* game = gameOf(getGameState())) game->audioManager().playWorldMusic();
    for (std::string_view other : {ModuleName::RoleInfoModule, ModuleName::MainSceneModule,
                                   ModuleName::LegionSceneModule, ModuleName::LegionModule})
        moduleEvent(AppEvent::MODULE_CLOSE_EVENT, Value::map({{"moduleName", other}}));
    // Called by hand, since the proxy listeners report later changes and the first display needs
    // the state as it is now.
    onTaskTeamUpdate();
    onRoleInfoUpdate();
}

// Of the modules closed on opening, just the role bar is brought back here.
void MapModule::onHideModule() {
    if (Game* game = gameOf(getGameState())) game->audioManager().playSceneMusic();
    moduleEvent(AppEvent::MODULE_OPEN_EVENT,
                Value::map({{"moduleName", std::string(ModuleName::RoleInfoModule)}}));
}

// A map record is sent on as a module-open event with its extra data intact; other values, such as
// a plain name, take the base class's path.
void MapModule::onShowOtherHandler(const Value& record) {
    if (!record.isMap()) {
        BasicModule::onShowOtherHandler(record);
        return;
    }
    moduleEvent(AppEvent::MODULE_OPEN_EVENT, record);
}

void MapModule::onWorldTileInfosReq(const Value& tile) {
    sendMap(AppEvent::NET_M8_C80000, tileOf(tile));
}

// The same command serves both spy steps, so the type has to travel with the tile: SPY_PRICE asks
// for the price, SPY_BUY purchases the report.
void MapModule::onSpyPriceReq(const Value& request) {
    Value record = tileOf(request);
    record.set("type", request["type"]);
    sendMap(AppEvent::NET_M8_C80002, record);
}

void MapModule::onMoveReq(const Value& tile) { sendMap(AppEvent::NET_M8_C80005, tileOf(tile)); }

void MapModule::onSearchReq(const Value& tile) { sendMap(AppEvent::NET_M8_C80015, tileOf(tile)); }

void MapModule::onWorldTileInfosResp(const Value& reply) {
    // Must be read before the reset below, which ends the wait. Both parts count: a push arrived
    // during the wait, and a wait was running at all.
    const bool askAgain = _worldChangeAskedAt && _worldChangedSince;
    _worldChangeAskedAt.reset();
    // A failed reply leaves the shown tiles alone but has still ended the wait, so the postponed
    // request goes out either way.
    if (framework::replyCode(reply) == 0) getMapView()->onGetWorldTileInfosResp(reply["worldTileInfos"]);
    if (askAgain) askWorldChanged();
}

// Handles both steps of spying, told apart by the type in the reply. A price leads to a question
// whose confirmation sends the purchase; a purchase reply opens the mail module on the report.
// Other types do nothing.
void MapModule::onSpyResp(const Value& reply) {
    if (framework::replyCode(reply) != 0) return;
    const int64_t type = reply["type"].asInt();
    if (type == SPY_PRICE) {
        // The purchase is for the tile the price was for, wherever the map looks now.
        Value purchase = tileOf(reply);
        purchase.set("type", SPY_BUY);
        // If the price cannot be formatted into the text, the raw text is shown, so the question
        // still appears.
        const std::string question =
            framework::formatPrintf(getTextWord(SPY_PRICE_TEXT), {reply["price"]})
                .value_or(getTextWord(SPY_PRICE_TEXT));
        // The purchase record is captured by value because the player answers after this handler
        // has returned and the reply reference is gone.
        showMessageBox(question, Callback::bind(this, [this, purchase] {
                           sendMap(AppEvent::NET_M8_C80002, purchase);
                       }, "MapModule.spyBuy"));
    } else if (type == SPY_BUY) {
        moduleEvent(AppEvent::MODULE_OPEN_EVENT,
                    Value::map({{"moduleName", std::string(ModuleName::MailModule)},
                                {"extraMsg", Value::map({{"type", "mailInfos"},
                                                         {"mailId", reply["mailId"]},
                                                         {"report", reply["report"]}})}}));
    }
}

// Moves the view to the new city first, then asks for the tiles around the coordinates in the
// reply and clears the soldier lists. The tile reply to this request also ends a running
// world-changed wait.
void MapModule::onMoveResp(const Value& reply) {
    if (framework::replyCode(reply) != 0) return;
    getMapView()->gotoTileXY(reply["x"].asInt(), reply["y"].asInt());
    sendMap(AppEvent::NET_M8_C80000, tileOf(reply));
    if (auto* soldiers = proxy<SoldierAccess>()) soldiers->clearAllList();
}

void MapModule::onSearchResp(const Value& reply) {
    if (framework::replyCode(reply) != 0) return;
    getMapView()->updateTileInfos(reply["worldTileInfos"]);
}

void MapModule::onRoleInfoUpdate() { getMapView()->onRoleInfoUpdateResp(); }

// Two separate steps: the first records where the player's own city is, the second moves the
// visible map there.
void MapModule::onBuildingMove(const Value& tile) {
    getMapView()->setSelfPosition(tile["x"].asInt(), tile["y"].asInt());
    getMapView()->gotoTileXY(tile["x"].asInt(), tile["y"].asInt());
}

void MapModule::onBanditDungeonUpdate(const Value& data) { getMapView()->onUpdateBanditDungeon(data); }

void MapModule::onWorldChanged() {
    // A server may push this in floods: each push would cost a request and
    // a re-layout of the whole list.
    const double now = engine::Director::current()->getClock().monotonic();
    // With a request sent at 100 s, pushes at 103 and 105 just set the flag, and a reply at 106
    // sends one more request. Without a reply, a push at 110 asks again, as 10 is no longer below
    // the limit.
    if (_worldChangeAskedAt && now - *_worldChangeAskedAt < WORLD_CHANGE_WAIT_S) {
        _worldChangedSince = true;
        return;
    }
    askWorldChanged();
}

// Stamps the time and clears the flag before sending, so a push that comes after this counts as a
// new change. The tile is read at this moment, so a postponed request uses the view's current
// requested tile, not the one from when the push came.
void MapModule::askWorldChanged() {
    _worldChangeAskedAt = engine::Director::current()->getClock().monotonic();
    _worldChangedSince = false;
    const MapDef::Tile tile = getMapView()->getReqTilePos();
    sendMap(AppEvent::NET_M8_C80000, Value::map({{"x", tile.x}, {"y", tile.y}}));
}

void MapModule::onWatchWorldTile(const Value& tile) {
    getMapView()->centreOn(tile);
}

void MapModule::onWatchPlayerInfo(const Value& reply) {
    // Failed answers are dropped; this reply carries its result in rs.
    if (reply["rs"].asInt() != 0) return;
    // The friends, ranking and chat windows show the card over the map themselves.
    for (std::string_view owner : {ModuleName::FriendModule, ModuleName::RankModule, ModuleName::ChatModule})
        if (isModuleShow(std::string(owner))) return;
    getMapView()->onWatchPlayerInfo(reply);
}

void MapModule::onTaskTeamUpdate() { getMapView()->updateTeamInfos(); }

// Fixes the module number, so callers name just the command and its record.
void MapModule::sendMap(int64_t cmdId, const Value& record) {
    sendServerMessage(AppEvent::NET_M8, cmdId, record);
}

// Common route for opening and closing other modules: the event says which, and the record names
// the module.
void MapModule::moduleEvent(std::string_view event, const Value& record) {
    sendNotification(std::string(AppEvent::MODULE_EVENT), std::string(event), record);
}

}  // namespace game
