/*
 * Runs the legion base as a module: it asks for the data on opening, passes proxy updates to the
 * view and leaves for the city when the legion is lost. The requests go out from onOpenModule
 * without waiting for answers; building and application changes come back as LegionProxy events,
 * which the handlers forward through getLegionSceneView. Moves to other modules are notifications
 * carrying a record with "moduleName".
 */
#include "modules/legionScene/LegionSceneModule.h"

#include "game/const/PlayerPowerDefine.h"
#include "game/events/AppEvent.h"
#include "game/manager/Services.h"
#include "game/proxy/LegionProxy.h"
#include "game/proxy/RoleProxy.h"
#include "modules/legionScene/view/LegionSceneView.h"

namespace game {

using engine::Value;

LegionSceneModule::LegionSceneModule(const std::string& stateName)
    : BasicModule(stateName, "LegionSceneModule") {
    isFullScreen = false;
    moduleLevel = ModuleLevel::FREE_LEVEL;
    uiLayerName = std::string(ModuleLayer::UI_2_LAYER);
}

LegionSceneView* LegionSceneModule::getLegionSceneView() const {
    return static_cast<LegionSceneView*>(getView());
}

void LegionSceneModule::initModule() {
    BasicModule::initModule();
    // The view must be in place before the listeners below, since the building and application
    // handlers call it without a null check.
    setView(framework::BasicView::create<LegionSceneView>(engine::RefPtr<engine::Node>(getRootNode())));
    // A full-screen module over the scene hides only its root, as the shell
    // does with every covered module, so these keep listening: a legion lost
    // in the legion window still brings the player back to the city.
    addProxyEventListener(std::string(GameProxys::Role), std::string(AppEvent::PROXY_UPDATE_ROLE_INFO),
                          engine::Callback::of<&LegionSceneModule::onRoleInfoUpdate>(this));
    const std::string legion(GameProxys::Legion);
    addProxyEventListener(legion, std::string(AppEvent::PROXY_LEGION_BUILDING_UPDATE),
                          engine::Callback::of<&LegionSceneModule::onBuildingUpdate>(this));
    addProxyEventListener(legion, std::string(AppEvent::PROXY_LEGION_APPROVE_POINT_UPDATE),
                          engine::Callback::of<&LegionSceneModule::onApprovePointUpdate>(this));
}

void LegionSceneModule::onOpenModule(const Value& data) {
    BasicModule::onOpenModule(data);
    if (auto* legion = proxy<LegionProxy>()) {
        // These requests depend on the legion proxy and are skipped without it; the timer, the
        // advice request and the closing of the other scenes go ahead regardless.
        legion->onTriggerNet220200Req();
        legion->onTriggerNet220000Req();
        legion->onTriggerNet220010Req(Value::map({{"opt", 0}}));
        legion->onTriggerNet220007Req(Value::map({{"opt", 0}}));
        // Type 0 is asked for now; askTreasureGoods repeats the same request with type 1 when the
        // timer fires.
        legion->onTriggerNet220002Req(Value::map({{"id", 0}, {"opt", 0}, {"type", 0}}));
    }
    if (Services* s = services()) {
        s->timerManager().addOnce(TREASURE_DELAY_MS,
                                  engine::Callback::of<&LegionSceneModule::askTreasureGoods>(this), this);
    }
    sendServerMessage(LEGION_MODULE, ADVICE_CMD, Value::map());
    // Both modules are told to close whichever of them the player came from, so this code need not
    // know which one was open.
    for (std::string_view other : {ModuleName::MainSceneModule, ModuleName::MapModule}) {
        sendNotification(std::string(AppEvent::MODULE_EVENT), std::string(AppEvent::MODULE_CLOSE_EVENT),
                         Value::map({{"moduleName", std::string(other)}}));
    }
}

void LegionSceneModule::askTreasureGoods() {
    // The proxy is looked up again when the timer fires instead of being held from the time of
    // opening.
    if (auto* legion = proxy<LegionProxy>())
        legion->onTriggerNet220002Req(Value::map({{"id", 0}, {"opt", 0}, {"type", 1}}));
}

void LegionSceneModule::onShowOtherHandler(const Value& record) {
    sendNotification(std::string(AppEvent::MODULE_EVENT), std::string(AppEvent::MODULE_OPEN_EVENT), record);
}

void LegionSceneModule::onRoleInfoUpdate() {
    auto* role = proxy<RoleProxy>();
    // A legion attribute of 7 ends the handler here, while 0 goes on to leave the base. A missing
    // role proxy counts as having no legion.
    if (role && role->getRoleAttrValue(PlayerPowerDefine::POWER_LegionId) > 0) return;
    // The city is asked to open before this module hides itself, so the request is already sent
    // when the base goes away.
    sendNotification(std::string(AppEvent::MODULE_EVENT), std::string(AppEvent::MODULE_OPEN_EVENT),
                     Value::map({{"moduleName", std::string(ModuleName::MainSceneModule)}}));
    onHideSelfHandler();
}

void LegionSceneModule::onBuildingUpdate() { getLegionSceneView()->updateBuildingInfo(); }

void LegionSceneModule::onApprovePointUpdate() { getLegionSceneView()->onLegionApprovePointUpdate(); }

}  // namespace game
