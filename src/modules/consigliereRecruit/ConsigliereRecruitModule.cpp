/*
 * Sets up the recruiting module and passes the draw replies on to its view. The proxy's
 * PROXY_CONSIGRECRUIT event reaches onRecruitingResp, which hands the reply over unchanged.
 */
#include "modules/consigliereRecruit/ConsigliereRecruitModule.h"

#include "game/events/AppEvent.h"
#include "modules/consigliereRecruit/view/ConsigliereRecruitView.h"

namespace game {

ConsigliereRecruitModule::ConsigliereRecruitModule(const std::string& stateName)
    : BasicModule(stateName, "ConsigliereRecruitModule") {
    moduleLevel = ModuleLevel::FREE_LEVEL;
    uiLayerName = std::string(ModuleLayer::UI_3_LAYER);
    showActionType = ModuleShowType::LEFT;
}

ConsigliereRecruitView* ConsigliereRecruitModule::getConsigliereRecruitView() const {
    // Usable only after initModule has set the view, which is created there with this very type.
    return static_cast<ConsigliereRecruitView*>(getView());
}

void ConsigliereRecruitModule::initModule() {
    BasicModule::initModule();
    // The view is set before the listener is added, because onRecruitingResp uses it without a
    // null test.
    setView(framework::BasicView::create<ConsigliereRecruitView>(engine::RefPtr<engine::Node>(getRootNode())));
    addProxyEventListener(std::string(GameProxys::Consigliere), std::string(AppEvent::PROXY_CONSIGRECRUIT),
                          engine::Callback::of<&ConsigliereRecruitModule::onRecruitingResp>(this));
}

void ConsigliereRecruitModule::onRecruitingResp(const engine::Value& reply) {
    getConsigliereRecruitView()->onRecruitingResp(reply);
}

}  // namespace game
