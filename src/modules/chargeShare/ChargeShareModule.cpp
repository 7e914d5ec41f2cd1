/*
 * Sets how the recharge share screen is layered and opened, then connects two events of the
 * activity store to its view: a package list is saved there, and a successful claim removes an
 * item.
 */
#include "modules/chargeShare/ChargeShareModule.h"

#include "game/events/AppEvent.h"
#include "modules/chargeShare/view/ChargeShareView.h"

namespace game {

using engine::Callback;

ChargeShareModule::ChargeShareModule(const std::string& stateName) : BasicModule(stateName, "ChargeShareModule") {
    moduleLevel = ModuleLevel::FREE_LEVEL;
    uiLayerName = std::string(ModuleLayer::UI_3_LAYER);
    showActionType = ModuleShowType::LEFT;
}

ChargeShareView* ChargeShareModule::getChargeShareView() const { return static_cast<ChargeShareView*>(getView()); }

void ChargeShareModule::initModule() {
    BasicModule::initModule();
    // The view is set before the listeners are added, since both handlers use it without a null
    // check.
    setView(framework::BasicView::create<ChargeShareView>(engine::RefPtr<engine::Node>(getRootNode())));
    const std::string store(GameProxys::Activity);
    addProxyEventListener(store, std::string(AppEvent::PROXY_PKG_INFO), Callback::of<&ChargeShareModule::onPackages>(this));
    addProxyEventListener(store, std::string(AppEvent::PROXY_GET_REWARD), Callback::of<&ChargeShareModule::onClaimed>(this));
}

void ChargeShareModule::onPackages(const engine::Value& packages) { getChargeShareView()->saveData(packages); }

void ChargeShareModule::onClaimed(const engine::Value& reply) {
    // Only result 0 removes the item; after any other reply it stays in the list.
    if (reply["result"].asInt() == 0) getChargeShareView()->removeItem();
}

}  // namespace game
