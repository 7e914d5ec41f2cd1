/*
 * Connects the legion store's two science events to the module's view. initModule creates the view
 * on the root node and subscribes one handler per event; each handler passes its reply unchanged
 * to the view's method of the same name, so no science state is kept here.
 */
#include "modules/legionScienceTech/LegionScienceTechModule.h"

#include "game/events/AppEvent.h"
#include "modules/legionScienceTech/view/LegionScienceTechView.h"

namespace game {

LegionScienceTechModule::LegionScienceTechModule(const std::string& stateName)
    : BasicModule(stateName, "LegionScienceTechModule") {
    moduleLevel = ModuleLevel::FREE_LEVEL;
    uiLayerName = std::string(ModuleLayer::UI_3_LAYER);
    showActionType = ModuleShowType::LEFT;
}

// The cast is unchecked; it holds because initModule sets a view of exactly this type.
LegionScienceTechView* LegionScienceTechModule::getLegionScienceTechView() const {
    return static_cast<LegionScienceTechView*>(getView());
}

void LegionScienceTechModule::initModule() {
    BasicModule::initModule();
    // The view is set before the listeners are added, since both handlers call through it without
    // a null check.
    setView(framework::BasicView::create<LegionScienceTechView>(engine::RefPtr<engine::Node>(getRootNode())));
    const std::string legion(GameProxys::Legion);
    addProxyEventListener(legion, std::string(AppEvent::PROXY_LEGION_SCITECH_UPDATE),
                          engine::Callback::of<&LegionScienceTechModule::onSciUpgrateResp>(this));
    addProxyEventListener(legion, std::string(AppEvent::PROXY_LEGION_CONTRIBUTE_UPDATE),
                          engine::Callback::of<&LegionScienceTechModule::onSciContributeResp>(this));
}

void LegionScienceTechModule::onSciUpgrateResp(const engine::Value& reply) {
    getLegionScienceTechView()->onSciUpgrateResp(reply);
}

void LegionScienceTechModule::onSciContributeResp(const engine::Value& reply) {
    getLegionScienceTechView()->onSciContributeResp(reply);
}

}  // namespace game
