#include "modules/roleInfo/RoleInfoModule.h"

#include "framework/module/ReplyCode.h"
#include "game/events/AppEvent.h"
#include "modules/roleInfo/event/RoleInfoEvent.h"
#include "modules/roleInfo/view/RoleInfoView.h"

namespace game {

namespace {

std::string text(std::string_view s) { return std::string(s); }

}  // namespace

RoleInfoModule::RoleInfoModule(const std::string& stateName)
    : BasicModule(stateName, "RoleInfoModule") {
    isFullScreen = false;
    moduleLevel = ModuleLevel::FREE_LEVEL;
    uiLayerName = text(ModuleLayer::UI_2_LAYER);
}

RoleInfoView* RoleInfoModule::getRoleInfoView() const {
    return static_cast<RoleInfoView*>(getView());
}

void RoleInfoModule::initModule() {
    BasicModule::initModule();
    setView(
        framework::BasicView::create<RoleInfoView>(engine::RefPtr<engine::Node>(getRootNode())));
    getView()->addEventListener(RoleInfoEvent::HIDE_SELF_EVENT,
                                engine::Callback::of<&RoleInfoModule::onHideSelfHandler>(this));
    getView()->addEventListener(RoleInfoEvent::SHOW_OTHER_EVENT,
                                engine::Callback::of<&RoleInfoModule::onShowOtherHandler>(this));
    const std::string role = text(GameProxys::Role);
    addProxyEventListener(role, text(AppEvent::PROXY_UPDATE_ROLE_INFO),
                          engine::Callback::of<&RoleInfoModule::onRoleInfoUpdateResp>(this));
    addProxyEventListener(role, text(AppEvent::PROXY_UPDATE_ROLE_NAME),
                          engine::Callback::of<&RoleInfoModule::onRoleNameUpdateResp>(this));
    addProxyEventListener(role, text(AppEvent::PROXY_UPDATE_ROLE_HEAD),
                          engine::Callback::of<&RoleInfoModule::onRoleHeadUpdate>(this));
    addEventListener(engine::Value(text(AppEvent::SCENE_EVENT)),
                     engine::Value(text(AppEvent::SCENEMAP_MOVE_UPDATE)),
                     engine::Callback::of<&RoleInfoModule::onMoveScene>(this));
    addEventListener(engine::Value(int64_t{AppEvent::NET_M2}),
                     engine::Value(int64_t{AppEvent::NET_M2_C20301}),
                     engine::Callback::of<&RoleInfoModule::onEndGuideResp>(this));
    setLocalZOrder(ModuleLayer::UI_Z_ORDER_1);
}

void RoleInfoModule::finalize() {
    if (getView()) getView()->finalize();
    BasicModule::finalize();
}

void RoleInfoModule::onOpenModule(const engine::Value& data) {
    BasicModule::onOpenModule(data);
    onRoleInfoUpdateResp();
}

void RoleInfoModule::onRoleInfoUpdateResp() { getRoleInfoView()->onRoleInfoUpdateResp(); }

void RoleInfoModule::onRoleNameUpdateResp() { getRoleInfoView()->onRoleNameUpdateResp(); }

void RoleInfoModule::onRoleHeadUpdate() { getRoleInfoView()->onRoleHeadUpdate(); }

void RoleInfoModule::onMoveScene(const engine::Value& mapPosition) {
    getRoleInfoView()->onMoveScene(mapPosition);
}

void RoleInfoModule::onEndGuideResp(const engine::Value& reply) {
    if (framework::replySucceeded(reply)) getRoleInfoView()->onEndGuide();
}

void RoleInfoModule::onHideSelfHandler() {
    sendNotification(text(AppEvent::MODULE_EVENT), text(AppEvent::MODULE_CLOSE_EVENT),
                     engine::Value::map({{"moduleName", name}}));
}

void RoleInfoModule::onShowOtherHandler(const engine::Value& moduleName) {
    sendNotification(text(AppEvent::MODULE_EVENT), text(AppEvent::MODULE_OPEN_EVENT),
                     engine::Value::map({{"moduleName", moduleName}}));
}

}  // namespace game
