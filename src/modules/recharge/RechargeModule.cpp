/*
 * Sets up the recharge screen's layer, its entry from the left and its view; everything else
 * happens in the view and its panel.
 */
#include "modules/recharge/RechargeModule.h"

#include "modules/recharge/view/RechargeView.h"

namespace game {

RechargeModule::RechargeModule(const std::string& stateName)
    : BasicModule(stateName, "RechargeModule") {
    moduleLevel = ModuleLevel::FREE_LEVEL;
    uiLayerName = std::string(ModuleLayer::UI_TOP_LAYER);
    showActionType = ModuleShowType::LEFT;
}

RechargeView* RechargeModule::getRechargeView() const {
    return static_cast<RechargeView*>(getView());
}

void RechargeModule::initModule() {
    BasicModule::initModule();
    // Raises the module's root within its layer before the view is created on that same root.
    if (engine::Node* root = getRootNode()) root->setLocalZOrder(ModuleLayer::UI_Z_ORDER_12);
    setView(
        framework::BasicView::create<RechargeView>(engine::RefPtr<engine::Node>(getRootNode())));
}

}  // namespace game
