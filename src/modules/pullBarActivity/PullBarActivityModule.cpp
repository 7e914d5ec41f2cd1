/*
 * Carries a pull from the view to the activity proxy and its outcome back. The view's draw event
 * reaches onDrawReq, which sends the request and returns without a result; that comes later as the
 * proxy's PROXY_LABA_INFO event, which onLabaInfo hands to the view.
 */
#include "modules/pullBarActivity/PullBarActivityModule.h"

#include "game/events/AppEvent.h"
#include "game/proxy/ActivityProxy.h"
#include "modules/pullBarActivity/event/PullBarActivityEvent.h"
#include "modules/pullBarActivity/view/PullBarActivityView.h"

namespace game {

using engine::Callback;
using engine::Value;

PullBarActivityModule::PullBarActivityModule(const std::string& stateName)
    : BasicModule(stateName, "PullBarActivityModule") {
    moduleLevel = ModuleLevel::FREE_LEVEL;
    uiLayerName = std::string(ModuleLayer::UI_3_LAYER);
    showActionType = ModuleShowType::LEFT;
}

PullBarActivityView* PullBarActivityModule::getPullBarActivityView() const {
    return static_cast<PullBarActivityView*>(getView());
}

void PullBarActivityModule::initModule() {
    BasicModule::initModule();
    // The view has to be set before the draw listener is added, because the listener is registered
    // on the view itself.
    setView(framework::BasicView::create<PullBarActivityView>(engine::RefPtr<engine::Node>(getRootNode())));
    getView()->addEventListener(PullBarActivityEvent::DRAW_EVENT_REQ, Callback::of<&PullBarActivityModule::onDrawReq>(this));
    addProxyEventListener(std::string(GameProxys::Activity), std::string(AppEvent::PROXY_LABA_INFO),
                          Callback::of<&PullBarActivityModule::onLabaInfo>(this));
}

void PullBarActivityModule::onDrawReq(const Value& record) {
    if (auto* activities = proxy<ActivityProxy>()) activities->onTriggerNet230003Req(record);
}

void PullBarActivityModule::onLabaInfo(const Value& played) { getPullBarActivityView()->updateLabaInfo(played); }

}  // namespace game
