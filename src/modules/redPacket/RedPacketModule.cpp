/*
 * Sets the module's level, layer and show action, builds its view, and passes each activity update
 * from the store straight to that view.
 */
#include "modules/redPacket/RedPacketModule.h"

#include "game/events/AppEvent.h"
#include "modules/redPacket/view/RedPacketView.h"

namespace game {

RedPacketModule::RedPacketModule(const std::string& stateName) : BasicModule(stateName, "RedPacketModule") {
    moduleLevel = ModuleLevel::FREE_LEVEL;
    uiLayerName = std::string(ModuleLayer::UI_3_LAYER);
    showActionType = ModuleShowType::LEFT;
}

RedPacketView* RedPacketModule::getRedPacketView() const { return static_cast<RedPacketView*>(getView()); }

void RedPacketModule::initModule() {
    BasicModule::initModule();
    setView(framework::BasicView::create<RedPacketView>(engine::RefPtr<engine::Node>(getRootNode())));
    // Added after setView, because onActivityUpdate calls through getRedPacketView() without a
    // null check and so needs the view in place.
    addProxyEventListener(std::string(GameProxys::Activity), std::string(AppEvent::PROXY_UPDATE_ACTVIEW),
                          engine::Callback::of<&RedPacketModule::onActivityUpdate>(this));
}

void RedPacketModule::onActivityUpdate(const engine::Value& activity) { getRedPacketView()->updateView(activity); }

}  // namespace game
