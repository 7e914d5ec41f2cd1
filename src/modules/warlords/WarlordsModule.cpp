/*
 * Ties the battle activity store to the melee lobby view and reports the player's presence to the
 * server. The store's events arrive in handlers without arguments, which pass them to the view as
 * plain calls. Opening and hiding bracket this with the scene messages and the stopping of timers.
 */
#include "modules/warlords/WarlordsModule.h"

#include "game/events/AppEvent.h"
#include "game/manager/access/SoldierAccess.h"
#include "game/proxy/BattleActivityProxy.h"
#include "game/proxy/SystemProxy.h"
#include "modules/warlords/view/WarlordsView.h"

namespace game {

using engine::Callback;
using engine::Value;

WarlordsModule::WarlordsModule(const std::string& stateName) : BasicModule(stateName, "WarlordsModule") {
    moduleLevel = ModuleLevel::FREE_LEVEL;
    uiLayerName = std::string(ModuleLayer::UI_3_LAYER);
}

WarlordsView* WarlordsModule::getWarlordsView() const { return static_cast<WarlordsView*>(getView()); }

void WarlordsModule::initModule() {
    BasicModule::initModule();
    setView(framework::BasicView::create<WarlordsView>(engine::RefPtr<engine::Node>(getRootNode())));
    const std::string store(GameProxys::BattleActivity);
    // Binds a handler to an event of this one store, so the five registrations differ just in
    // event and method.
    auto on = [&](std::string_view event, const Callback& handler) {
        addProxyEventListener(store, std::string(event), handler);
    };
    on(AppEvent::PROXY_WARLORDSSIGN_OPEN, Callback::of<&WarlordsModule::onStatus>(this));
    on(AppEvent::PROXY_GETMYLEGIONLISTS, Callback::of<&WarlordsModule::onMyLegionLists>(this));
    on(AppEvent::PROXY_GETLEGIONLISTS, Callback::of<&WarlordsModule::onLegionLists>(this));
    on(AppEvent::PROXY_GETFIGHTINFOS, Callback::of<&WarlordsModule::onFightInfos>(this));
    on(AppEvent::PROXY_SETSIGNSUCCEED, Callback::of<&WarlordsModule::onSignSucceed>(this));
}

void WarlordsModule::onOpenModule(const Value& data) {
    BasicModule::onOpenModule(data);
    if (auto* soldiers = proxy<SoldierAccess>()) soldiers->setMaxFighAndWeight();
    sendScene(SCENE_ENTER);
    getWarlordsView()->showLobby();
}

// Ends the store's repeated asking and both views' countdowns; the leave message is sent by
// onHideSelfHandler, not here.
void WarlordsModule::onHideModule() {
    if (auto* store = proxy<BattleActivityProxy>()) store->onRemoveFun();
    getWarlordsView()->stopCountdowns();
}

void WarlordsModule::onHideSelfHandler() {
    sendScene(SCENE_LEAVE);
    BasicModule::onHideSelfHandler();
}

// Opening sends type 0 with scene 2, and hiding itself sends type 1 with scene 2. Without a system
// proxy nothing is sent.
void WarlordsModule::sendScene(int type) {
    if (auto* system = proxy<SystemProxy>())
        system->onTriggerNet30105Req(Value::map({{"type", type}, {"scene", MELEE_SCENE}}));
}

void WarlordsModule::onStatus() { getWarlordsView()->onStatus(); }

// The legion's sign-up list doubles as the cue to open the sign-up panel; the field module is then
// asked to close by name.
void WarlordsModule::onMyLegionLists() {
    getWarlordsView()->showSignPanel();
    sendNotification(AppEvent::MODULE_EVENT, AppEvent::MODULE_CLOSE_EVENT,
                     Value::map({{"moduleName", std::string(ModuleName::WarlordsFieldModule)}}));
}

void WarlordsModule::onLegionLists() { getWarlordsView()->onLegionLists(); }
void WarlordsModule::onFightInfos() { getWarlordsView()->showTeamInfo(); }
void WarlordsModule::onSignSucceed() { getWarlordsView()->onSignSucceed(); }

}  // namespace game
