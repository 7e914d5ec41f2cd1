/*
 * Sets up the buffs screen's module and links three sources to it: purchase choices from the view,
 * buff changes from the proxy and item replies. Choices go out as requests, and buff changes go
 * down to the view.
 */
#include "modules/gain/GainModule.h"

#include "game/events/AppEvent.h"
#include "modules/ItemReplyToasts.h"
#include "modules/ResourceItemRequest.h"
#include "modules/gain/event/GainEvent.h"
#include "modules/gain/view/GainView.h"

namespace game {

GainModule::GainModule(const std::string& stateName) : BasicModule(stateName, "GainModule") {
    moduleLevel = ModuleLevel::FREE_LEVEL;
    uiLayerName = std::string(ModuleLayer::UI_3_LAYER);
    showActionType = ModuleShowType::LEFT;
}

GainView* GainModule::getGainView() const { return static_cast<GainView*>(getView()); }

void GainModule::initModule() {
    BasicModule::initModule();
    // The view has to be set before the next statement, which registers a listener on it, and
    // before a buff change arrives, as onItemBuffUpdate calls straight through it.
    setView(framework::BasicView::create<GainView>(engine::RefPtr<engine::Node>(getRootNode())));
    getView()->addEventListener(GainEvent::SEND_BUY_EVENT,
                                engine::Callback::of<&GainModule::onSendBuyReq>(this));
    addProxyEventListener(std::string(GameProxys::ItemBuff),
                          std::string(AppEvent::ITEM_BUFF_UPDATE),
                          engine::Callback::of<&GainModule::onItemBuffUpdate>(this));
    ItemReplyToasts::listen(*this);
}

void GainModule::onSendBuyReq(const engine::Value& request) {
    sendResourceItemRequest(*this, request);
}

void GainModule::onItemBuffUpdate() { getGainView()->onItemBuffUpdate(); }

}  // namespace game
