/*
 * Connects the role bar to the game's events. initModule creates the view and then subscribes to
 * the role proxy's updates, the scene map's movement and one network reply. The handlers hold no
 * state and hand the event to RoleInfoView, and opening the module takes the same path as a full
 * role update.
 */
#include "modules/roleInfo/RoleInfoModule.h"

#include "framework/module/ReplyCode.h"
#include "game/events/AppEvent.h"
#include "modules/roleInfo/event/RoleInfoEvent.h"
#include "modules/roleInfo/view/RoleInfoView.h"

namespace game {

RoleInfoModule::RoleInfoModule(const std::string& stateName)
    : BasicModule(stateName, "RoleInfoModule") {
    isFullScreen = false;
    moduleLevel = ModuleLevel::FREE_LEVEL;
    uiLayerName = std::string(ModuleLayer::UI_2_LAYER);
}

RoleInfoView* RoleInfoModule::getRoleInfoView() const {
    // Valid from initModule on, where setView installs a RoleInfoView.
    return static_cast<RoleInfoView*>(getView());
}

void RoleInfoModule::initModule() {
    BasicModule::initModule();
    // The view comes before the listeners, because the handlers use it without a null check.
    setView(
        framework::BasicView::create<RoleInfoView>(engine::RefPtr<engine::Node>(getRootNode())));
    const std::string role = std::string(GameProxys::Role);
    addProxyEventListener(role, std::string(AppEvent::PROXY_UPDATE_ROLE_INFO),
                          engine::Callback::of<&RoleInfoModule::onRoleInfoUpdateResp>(this));
    addProxyEventListener(role, std::string(AppEvent::PROXY_UPDATE_ROLE_NAME),
                          engine::Callback::of<&RoleInfoModule::onRoleNameUpdateResp>(this));
    addProxyEventListener(role, std::string(AppEvent::PROXY_UPDATE_ROLE_HEAD),
                          engine::Callback::of<&RoleInfoModule::onRoleHeadUpdate>(this));
    addEventListener(engine::Value(std::string(AppEvent::SCENE_EVENT)),
                     engine::Value(std::string(AppEvent::SCENEMAP_MOVE_UPDATE)),
                     engine::Callback::of<&RoleInfoModule::onMoveScene>(this));
    // Network messages are keyed by integers, unlike the string names of the application events
    // above.
    addEventListener(engine::Value(int64_t{AppEvent::NET_M2}),
                     engine::Value(int64_t{AppEvent::NET_M2_C20301}),
                     engine::Callback::of<&RoleInfoModule::onEndGuideResp>(this));
    setLocalZOrder(ModuleLayer::UI_Z_ORDER_1);
}

void RoleInfoModule::onOpenModule(const engine::Value& data) {
    BasicModule::onOpenModule(data);
    // Draws the bar from the current role data at once, without waiting for the next update event.
    onRoleInfoUpdateResp();
}

void RoleInfoModule::onRoleInfoUpdateResp() { getRoleInfoView()->onRoleInfoUpdateResp(); }

void RoleInfoModule::onRoleNameUpdateResp() { getRoleInfoView()->onRoleNameUpdateResp(); }

void RoleInfoModule::onRoleHeadUpdate() { getRoleInfoView()->onRoleHeadUpdate(); }

void RoleInfoModule::onMoveScene(const engine::Value& mapPosition) {
    getRoleInfoView()->onMoveScene(mapPosition);
}

void RoleInfoModule::onEndGuideResp(const engine::Value& reply) {
    // A failed reply is dropped, so the view hears of the guide's end only on success.
    if (framework::replySucceeded(reply)) getRoleInfoView()->onEndGuide();
}

}  // namespace game
