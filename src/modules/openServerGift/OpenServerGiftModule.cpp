/*
 * Joins the gift view to the role store in both directions: a claim raised by the view becomes a
 * store request, and the store's update event becomes a redraw of the view. The module holds no
 * gift data itself.
 */
#include "modules/openServerGift/OpenServerGiftModule.h"

#include "game/events/AppEvent.h"
#include "game/proxy/RoleProxy.h"
#include "modules/openServerGift/event/OpenServerGiftEvent.h"
#include "modules/openServerGift/view/OpenServerGiftView.h"

namespace game {

OpenServerGiftModule::OpenServerGiftModule(const std::string& stateName)
    : BasicModule(stateName, "OpenServerGiftModule") {
    moduleLevel = ModuleLevel::FREE_LEVEL;
    uiLayerName = std::string(ModuleLayer::UI_3_LAYER);
    showActionType = ModuleShowType::LEFT;
}

OpenServerGiftView* OpenServerGiftModule::getOpenServerGiftView() const {
    // The cast relies on initModule having set a view of this type.
    return static_cast<OpenServerGiftView*>(getView());
}

void OpenServerGiftModule::initModule() {
    BasicModule::initModule();
    // The view has to be set before the listener below can be added to it.
    setView(framework::BasicView::create<OpenServerGiftView>(engine::RefPtr<engine::Node>(getRootNode())));
    getView()->addEventListener(OpenServerGiftEvent::SHOW_ALLVIEW_EVENT_REQ,
                                engine::Callback::of<&OpenServerGiftModule::updaOpenServerGiftViewReq>(this));
    addProxyEventListener(std::string(GameProxys::Role), std::string(AppEvent::PROXY_OPENSERVERGIFT_INFO_UPDATE),
                          engine::Callback::of<&OpenServerGiftModule::updaOpenServerGiftViewResp>(this));
}

void OpenServerGiftModule::updaOpenServerGiftViewReq(const engine::Value& data) {
    // Just the day number is passed on; without a role store the claim is dropped.
    if (auto* role = proxy<RoleProxy>()) role->onTriggerNet20015Req(engine::Value::map({{"dayNum", data["dayNum"]}}));
}

void OpenServerGiftModule::updaOpenServerGiftViewResp() { getOpenServerGiftView()->updaOpenServerGiftView(); }

}  // namespace game
