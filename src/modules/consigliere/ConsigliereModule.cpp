/*
 * Connects the counsellor screen's events to its view: what the view asks for and what the store
 * reports both arrive here and are passed on to a view method. The view is created during
 * initialisation, before the first listener is attached to it, and the handlers fetch it again
 * through the module at each call. Resolve, upgrade and one-key replies go on only when they
 * succeeded, while an advance's reply goes on whatever its result.
 */
#include "modules/consigliere/ConsigliereModule.h"

#include "framework/module/ReplyCode.h"
#include "game/events/AppEvent.h"
#include "modules/consigliere/event/ConsigliereEvent.h"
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
    // The unchecked cast holds because initModule sets a ConsigliereView and nothing else here
    // replaces it.
    return static_cast<ConsigliereView*>(getView());
}

void ConsigliereModule::initModule() {
    BasicModule::initModule();
    // Must come before the listeners below, which are attached through getView().
    setView(framework::BasicView::create<ConsigliereView>(engine::RefPtr<engine::Node>(getRootNode())));
    getView()->addEventListener(ConsigliereEvent::SHOW_OTHER_VIEW,
                                engine::Callback::of<&ConsigliereModule::onShowOtherView>(this));
    getView()->addEventListener(ConsigliereEvent::CHOOSE_OVER_CALL,
                                engine::Callback::of<&ConsigliereModule::chooseCall>(this));
    // A reply awaited on the old connection may never come, so the view is told and state that
    // waits for one, such as the advance panel's touch lock, can be released.
    addEventListener(std::string(AppEvent::NET_EVENT), std::string(AppEvent::NET_SUCCESS_RECONNECT),
                     engine::Callback::bind(
                         this, [this] { getConsigliereView()->onReconnect(); }, "ConsigliereModule reconnect"));
    const std::string store(GameProxys::Consigliere);
    addProxyEventListener(store, std::string(AppEvent::PROXY_GET_CONINFO),
                          engine::Callback::of<&ConsigliereModule::onGetInfo>(this));
    addProxyEventListener(store, std::string(AppEvent::PROXY_RESOLVE),
                          engine::Callback::of<&ConsigliereModule::onResolveReq>(this));
    addProxyEventListener(store, std::string(AppEvent::PROXY_UPGRADE),
                          engine::Callback::of<&ConsigliereModule::onUpgradeReq>(this));
    addProxyEventListener(store, std::string(AppEvent::PROXY_ADVANCED),
                          engine::Callback::of<&ConsigliereModule::onAdvanceReq>(this));
    addProxyEventListener(store, std::string(AppEvent::PROXY_ONEKEY),
                          engine::Callback::of<&ConsigliereModule::onOneKeyReq>(this));
}

void ConsigliereModule::onOpenModule(const Value& data) {
    BasicModule::onOpenModule(data);
    // Either key is enough for status mode. An opening with neither passes false, so the mode of
    // an earlier opening does not carry over.
    getConsigliereView()->onShowStatus(data.has("UITeamMiPanel") || data.has("UITeamDetailPanel"));
}

void ConsigliereModule::onGetInfo(const Value& counsellors) { getConsigliereView()->updateView(counsellors); }

void ConsigliereModule::onShowOtherView(const Value& data) { getConsigliereView()->showOtherView(data); }

void ConsigliereModule::onResolveReq(const Value& reply) {
    if (framework::replySucceeded(reply)) getConsigliereView()->resolveSuccess();
}

void ConsigliereModule::onUpgradeReq(const Value& reply) {
    if (framework::replySucceeded(reply)) getConsigliereView()->upgradeSuccess();
}

// Passed on without a success check, because the advance panel needs the failed reply too: a
// non-zero rs is what makes it lift its touch lock.
void ConsigliereModule::onAdvanceReq(const Value& reply) { getConsigliereView()->advanceSuccess(reply); }

void ConsigliereModule::onOneKeyReq(const Value& reply) {
    if (framework::replySucceeded(reply)) getConsigliereView()->onOneKeySuc(reply["newids"]);
}

void ConsigliereModule::chooseCall(const Value& chosen) { getConsigliereView()->updateAdvView(chosen); }

}  // namespace game
