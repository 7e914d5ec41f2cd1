/*
 * Passes requests and replies between the station view and the server's map module. Opening asks
 * for the march time to the given tile, and the reply goes to the view; the view's own station
 * request is forwarded, and its success closes the module. Two more view events lead to the parts
 * and equipment modules, closing others on the way.
 */
#include "modules/station/StationModule.h"

#include "framework/module/ReplyCode.h"
#include "game/const/ModuleConfig.h"
#include "game/events/AppEvent.h"
#include "game/manager/access/SoldierAccess.h"
#include "modules/station/event/StationEvent.h"
#include "modules/station/view/StationView.h"

namespace game {

using engine::Value;

StationModule::StationModule(const std::string& stateName) : BasicModule(stateName, "StationModule") {
    uiLayerName = std::string(ModuleLayer::UI_3_LAYER);
}

StationView* StationModule::getStationView() const { return static_cast<StationView*>(getView()); }

void StationModule::initModule() {
    BasicModule::initModule();
    // The three view listeners below need the view to be in place, so it is created first.
    setView(framework::BasicView::create<StationView>(engine::RefPtr<engine::Node>(getRootNode())));
    getView()->addEventListener(StationEvent::STATION_REQ, engine::Callback::of<&StationModule::onStationReq>(this));
    getView()->addEventListener(StationEvent::OPENPARTMODULE_EVENT,
                                engine::Callback::of<&StationModule::onOpenPartsModule>(this));
    getView()->addEventListener(StationEvent::OPEN_EQUIPMODULE,
                                engine::Callback::of<&StationModule::onOpenEquipModule>(this));
    // Replies are matched by module and command, so the two map commands reach separate handlers.
    addEventListener(Value(MAP_MODULE), Value(MARCH_TIME_CMD), engine::Callback::of<&StationModule::onMarchTimeResp>(this));
    addEventListener(Value(MAP_MODULE), Value(STATION_CMD), engine::Callback::of<&StationModule::onStationResp>(this));
}

void StationModule::onOpenModule(const Value& data) {
    BasicModule::onOpenModule(data);
    // The soldier store is updated before the march time request goes out, and so before its reply
    // can reach the view.
    if (auto* soldiers = proxy<SoldierAccess>()) soldiers->setMaxFighAndWeight();
    // The opening data names the tile tileX and tileY, while the request calls the same values x
    // and y.
    sendServerMessage(MAP_MODULE, MARCH_TIME_CMD, Value::map({{"x", data["tileX"]}, {"y", data["tileY"]}}));
}

// The view builds the complete request; nothing is added or checked on the way.
void StationModule::onStationReq(const Value& request) { sendServerMessage(MAP_MODULE, STATION_CMD, request); }

void StationModule::onOpenPartsModule() {
    // The dungeon module is told to close before the parts module is requested.
    sendNotification(AppEvent::MODULE_EVENT, AppEvent::MODULE_CLOSE_EVENT,
                     Value::map({{"moduleName", std::string(ModuleName::DungeonModule)}}));
    onShowOtherHandler(Value(std::string(ModuleName::PartsModule)));
}

void StationModule::onOpenEquipModule() {
    // The parts module is closed here as well as the dungeon, in that order, before the equipment
    // module is requested.
    for (std::string_view closed : {ModuleName::DungeonModule, ModuleName::PartsModule}) {
        sendNotification(AppEvent::MODULE_EVENT, AppEvent::MODULE_CLOSE_EVENT,
                         Value::map({{"moduleName", std::string(closed)}}));
    }
    onShowOtherHandler(Value(std::string(ModuleName::EquipModule)));
}

// The reply is handed on whole, without a test of its result code, so the view receives failed
// replies too.
void StationModule::onMarchTimeResp(const Value& reply) { getStationView()->setSolidertime(reply); }

void StationModule::onStationResp(const Value& reply) {
    // A failed reply leaves the module open with no message from here.
    if (!framework::replySucceeded(reply)) return;
    showSysMessage(getTextWord(STATIONED_TEXT));
    onHideSelfHandler();
}

}  // namespace game
