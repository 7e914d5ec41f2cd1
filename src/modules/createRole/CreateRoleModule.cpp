/*
 * Runs role creation between the view, the server and the rest of the game. initModule builds the
 * view and wires both directions: the view's request event goes out as a server message, and the
 * reply arrives under the same module and command numbers. An accepted reply sets off a fixed
 * chain of steps, during which this module is told to close but must still exist. Other modules
 * are reached through module events, not directly.
 */
#include "modules/createRole/CreateRoleModule.h"

#include "framework/module/ReplyCode.h"
#include "game/GameOf.h"
#include "game/const/PlayerPowerDefine.h"
#include "game/events/AppEvent.h"
#include "game/manager/access/RoleAccess.h"
#include "modules/createRole/event/CreateRoleEvent.h"
#include "modules/createRole/panel/CreateRolePanel.h"
#include "modules/createRole/view/CreateRoleView.h"

namespace game {

CreateRoleModule::CreateRoleModule(const std::string& stateName)
    : BasicModule(stateName, "CreateRoleModule") {
    moduleLevel = ModuleLevel::FREE_LEVEL;
    uiLayerName = std::string(ModuleLayer::UI_3_LAYER);
}

CreateRoleView* CreateRoleModule::getCreateRoleView() const {
    return static_cast<CreateRoleView*>(getView());
}

void CreateRoleModule::initModule() {
    BasicModule::initModule();
    setView(
        framework::BasicView::create<CreateRoleView>(engine::RefPtr<engine::Node>(getRootNode())));
    getView()->addEventListener(CreateRoleEvent::CREATE_ROLE_REQ,
                                engine::Callback::of<&CreateRoleModule::onCreateRoleReq>(this));
    addEventListener(engine::Value(int64_t{AppEvent::NET_M2}),
                     engine::Value(int64_t{AppEvent::NET_M2_C20008}),
                     engine::Callback::of<&CreateRoleModule::onCreateRoleResp>(this));
    setLocalZOrder(Z_ORDER);
    sendModuleEvent(AppEvent::MODULE_OPEN_EVENT, std::string(ModuleName::MapModule), true);
    // A launch that names an account names its new role too, as a tap would.
    if (services()->buildSettings().createLaunchRole)
        getCreateRoleView()->getCreateRolePanel()->onCreateTouch();
}

// Names the target module in the record. isPerLoad is added when preloading and otherwise left
// out, not set to false.
void CreateRoleModule::sendModuleEvent(std::string_view event, const std::string& moduleName,
                                       bool preload) {
    engine::Value record = engine::Value::map({{"moduleName", moduleName}});
    if (preload) record.set("isPerLoad", true);
    sendNotification(std::string(AppEvent::MODULE_EVENT), std::string(event), record);
}

void CreateRoleModule::onCreateRoleReq(const engine::Value& record) {
    sendServerMessage(AppEvent::NET_M2, AppEvent::NET_M2_C20008, record);
}

void CreateRoleModule::onCreateRoleResp(const engine::Value& reply) {
    if (!framework::replySucceeded(reply)) return;
    // initModule already opened the map with the preload flag, so it is closed first and then
    // opened anew for the accepted role.
    sendModuleEvent(AppEvent::MODULE_CLOSE_EVENT, std::string(ModuleName::MapModule), true);
    sendModuleEvent(AppEvent::MODULE_OPEN_EVENT, std::string(ModuleName::MapModule), true);
    onHideSelfHandler();
    // Unforced: the tutorial's done key keeps it to one run per actor on this device.
    if (framework::GameStateInterface* state = getGameState())
        state->triggerGuide(NEW_PLAYER_GUIDE, false);
    Game* game = gameOf(getGameState());
    if (!game) return;
    GameConfig& config = game->services().gameConfig();
    auto* role = proxy<RoleAccess>();
    // Without a RoleAccess the stored id and level keep their values and the SDK is given 0 gold.
    // The name comes from the server's reply in either case.
    if (role) {
        config.actorid = role->getActorInfo()["playerId"].asText();
        config.level = static_cast<int>(role->getRoleAttrValue(PlayerPowerDefine::POWER_level));
    }
    config.actorName = reply["name"].asText();
    game->sdkManager().sendExtendDataRoleCreate(
        engine::Value(role ? role->getRoleAttrValue(PlayerPowerDefine::POWER_gold) : int64_t{0}));
}

// Closes at once but releases RELEASE_DELAY_MS later through a timer. onCreateRoleResp calls this
// midway and goes on using the module, so finalizing directly here would release it under its
// caller.
void CreateRoleModule::onHideSelfHandler() {
    sendModuleEvent(AppEvent::MODULE_CLOSE_EVENT, name);
    services()->timerManager().addOnce(
        RELEASE_DELAY_MS, engine::Callback::of<&CreateRoleModule::finalizeSelf>(this), this);
}

void CreateRoleModule::finalizeSelf() { sendModuleEvent(AppEvent::MODULE_FINALIZE_EVENT, name); }

void CreateRoleModule::onShowOtherHandler(const engine::Value& moduleName) {
    sendModuleEvent(AppEvent::MODULE_OPEN_EVENT, moduleName.asText());
}

}  // namespace game
