#include "modules/consigliere/ConsigliereModule.h"

#include "game/events/AppEvent.h"
#include "modules/consigliere/view/ConsigliereView.h"

namespace game {

using engine::Value;

ConsigliereModule::ConsigliereModule(const std::string& stateName)
    : BasicModule(stateName, "ConsigliereModule") {
    moduleLevel = ModuleLevel::FREE_LEVEL;
    uiLayerName = std::string(ModuleLayer::UI_3_LAYER);
    showActionType = ModuleShowType::LEFT;
}

ConsigliereView* ConsigliereModule::getConsigliereView() const {
    return static_cast<ConsigliereView*>(getView());
}

void ConsigliereModule::initModule() {
    BasicModule::initModule();
    setView(framework::BasicView::create<ConsigliereView>(engine::RefPtr<engine::Node>(getRootNode())));
    addProxyEventListener(std::string(GameProxys::Consigliere), std::string(AppEvent::PROXY_GET_CONINFO),
                          engine::Callback::of<&ConsigliereModule::onGetInfo>(this));
}

void ConsigliereModule::onOpenModule(const Value& data) {
    BasicModule::onOpenModule(data);
    getConsigliereView()->onShowStatus(data.has("UITeamMiPanel") || data.has("UITeamDetailPanel"));
}

void ConsigliereModule::onGetInfo(const Value& counsellors) { getConsigliereView()->updateView(counsellors); }

}  // namespace game
