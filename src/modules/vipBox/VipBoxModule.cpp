/*
 * Builds the view on the module's root node, then subscribes to the chest store. The update
 * callback takes no data: it only prompts the view, whose panel reads the new values from the
 * store itself.
 */
#include "modules/vipBox/VipBoxModule.h"

#include "game/events/AppEvent.h"
#include "modules/vipBox/view/VipBoxView.h"

namespace game {

VipBoxModule::VipBoxModule(const std::string& stateName) : BasicModule(stateName, "VipBoxModule") {
    moduleLevel = ModuleLevel::FREE_LEVEL;
    uiLayerName = std::string(ModuleLayer::UI_3_LAYER);
    showActionType = ModuleShowType::LEFT;
}

VipBoxView* VipBoxModule::getVipBoxView() const { return static_cast<VipBoxView*>(getView()); }

void VipBoxModule::initModule() {
    BasicModule::initModule();
    // The view is set before the listener is added, because onVipBoxUpdate uses it without a null
    // check.
    setView(framework::BasicView::create<VipBoxView>(engine::RefPtr<engine::Node>(getRootNode())));
    addProxyEventListener(std::string(GameProxys::VIPBox),
                          std::string(AppEvent::PROXY_UPDATE_VIPBOXVIEW),
                          engine::Callback::of<&VipBoxModule::onVipBoxUpdate>(this));
}

void VipBoxModule::onVipBoxUpdate() { getVipBoxView()->updatePanelResp(); }

}  // namespace game
