/*
 * Connects the gift's view with the role store and keeps no gift state of its own. A request event
 * from the view becomes a call on RoleProxy, and the answer comes back later as a store event that
 * is passed through the view to the panel.
 */
#include "modules/tigerMachine/TigerMachineModule.h"

#include "game/events/AppEvent.h"
#include "game/proxy/RoleProxy.h"
#include "modules/tigerMachine/event/TigerMachineEvent.h"
#include "modules/tigerMachine/view/TigerMachineView.h"

namespace game {

TigerMachineModule::TigerMachineModule(const std::string& stateName)
    : BasicModule(stateName, "TigerMachineModule") {
    moduleLevel = ModuleLevel::FREE_LEVEL;
    uiLayerName = std::string(ModuleLayer::UI_TOP_LAYER);
    showActionType = ModuleShowType::RIGHT;
    isFullScreen = false;
}

TigerMachineView* TigerMachineModule::getTigerMachineView() const {
    return static_cast<TigerMachineView*>(getView());
}

void TigerMachineModule::initModule() {
    BasicModule::initModule();
    // The view has to be set before the next line, which adds a listener to it through getView().
    setView(framework::BasicView::create<TigerMachineView>(engine::RefPtr<engine::Node>(getRootNode())));
    getView()->addEventListener(TigerMachineEvent::SHOW_ALL_PANEL_EVENT_REQ,
                                engine::Callback::of<&TigerMachineModule::updatePanelReq>(this));
    addProxyEventListener(std::string(GameProxys::Role), std::string(AppEvent::PROXY_EVERYDAYLOGGIFT_INFO_UPDATE),
                          engine::Callback::of<&TigerMachineModule::updatePanelResp>(this));
}

void TigerMachineModule::updatePanelReq(const engine::Value& data) {
    // Only the type is copied into the request. Without a role store the request is dropped and no
    // reply follows.
    if (auto* role = proxy<RoleProxy>()) role->onTriggerNet20016Req(engine::Value::map({{"type", data["type"]}}));
}

void TigerMachineModule::updatePanelResp(const engine::Value& reply) { getTigerMachineView()->updatePanelResp(reply); }

}  // namespace game
