/*
 * Sets the module's level, layer and show direction on construction, and in initModule creates the
 * view and listens to the rebate store. An update carries no data to the view, only the call to
 * refresh.
 */
#include "modules/vipRebate/VipRebateModule.h"

#include "game/events/AppEvent.h"
#include "modules/vipRebate/view/VipRebateView.h"

namespace game {

VipRebateModule::VipRebateModule(const std::string& stateName)
    : BasicModule(stateName, "VipRebateModule") {
    moduleLevel = ModuleLevel::FREE_LEVEL;
    uiLayerName = std::string(ModuleLayer::UI_3_LAYER);
    showActionType = ModuleShowType::RIGHT;
}

VipRebateView* VipRebateModule::getVipRebateView() const {
    return static_cast<VipRebateView*>(getView());
}

void VipRebateModule::initModule() {
    BasicModule::initModule();
    // Must precede the listener below, whose handler calls the view directly and so relies on its
    // being set.
    setView(
        framework::BasicView::create<VipRebateView>(engine::RefPtr<engine::Node>(getRootNode())));
    addProxyEventListener(std::string(GameProxys::VipRebate),
                          std::string(AppEvent::PROXY_UPDATE_VIPREBATEVIEW),
                          engine::Callback::of<&VipRebateModule::onVipRebateUpdate>(this));
}

void VipRebateModule::onVipRebateUpdate() { getVipRebateView()->updatePanelResp(); }

}  // namespace game
