/*
 * Connects the popular support view to two replies of the role module and to the role store's
 * power changes, handing each straight to the view. The module keeps no state of its own beyond
 * its window settings.
 */
#include "modules/popularSupport/PopularSupportModule.h"

#include "game/events/AppEvent.h"
#include "modules/popularSupport/view/PopularSupportView.h"

namespace game {

using engine::Callback;
using engine::Value;

PopularSupportModule::PopularSupportModule(const std::string& stateName)
    : BasicModule(stateName, "PopularSupportModule") {
    // Makes it a window on the top UI layer that does not count as full screen.
    moduleLevel = ModuleLevel::FREE_LEVEL;
    uiLayerName = std::string(ModuleLayer::UI_TOP_LAYER);
    isFullScreen = false;
}

PopularSupportView* PopularSupportModule::getPopularSupportView() const {
    return static_cast<PopularSupportView*>(getView());
}

void PopularSupportModule::initModule() {
    BasicModule::initModule();
    // The view must be set before the listeners are added, because the handlers use it without a
    // null test.
    setView(framework::BasicView::create<PopularSupportView>(engine::RefPtr<engine::Node>(getRootNode())));
    addEventListener(Value(ROLE_MODULE), Value(20600), Callback::of<&PopularSupportModule::onRefreshResp>(this));
    addEventListener(Value(ROLE_MODULE), Value(20601), Callback::of<&PopularSupportModule::onClaimResp>(this));
    addProxyEventListener(std::string(GameProxys::Role), std::string(AppEvent::POWER_VALUE_UPDATE),
                          Callback::of<&PopularSupportModule::onPowerValueUpdate>(this));
}

void PopularSupportModule::onRefreshResp(const Value& reply) { getPopularSupportView()->onRefreshResp(reply); }

void PopularSupportModule::onClaimResp(const Value& reply) { getPopularSupportView()->onClaimResp(reply); }

// The event brings no data along, so the view is simply told to draw its counts again.
void PopularSupportModule::onPowerValueUpdate() { getPopularSupportView()->drawCounts(); }

}  // namespace game
