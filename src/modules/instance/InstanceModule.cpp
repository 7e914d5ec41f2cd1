/*
 * Creates the instance screen's view and connects it to the dungeon store and to other screens. An
 * opening selects a tab and then gives the view the store's list, through the same handler that
 * the store's update event calls. Requests go the other way: a map is handed to
 * CampaignOpenRequest, and a record from the view is sent on as a module-open notification.
 */
#include "modules/instance/InstanceModule.h"

#include "game/const/ModuleConfig.h"
#include "game/events/AppEvent.h"
#include "game/proxy/DungeonProxy.h"
#include "modules/instance/event/InstanceEvent.h"
#include "modules/instance/view/InstanceView.h"
#include "modules/region/CampaignOpenRequest.h"

namespace game {

using engine::Value;

namespace {
// Tab numbers start at 1; the adventures tab is 2 in InstancePanel.
constexpr int CAMPAIGN_TAB = 1;
}

InstanceModule::InstanceModule(const std::string& stateName)
    : BasicModule(stateName, "InstanceModule") {
    moduleLevel = ModuleLevel::FREE_LEVEL;
    uiLayerName = std::string(ModuleLayer::UI_3_LAYER);
    showActionType = ModuleShowType::Animation;
}

InstanceView* InstanceModule::getInstanceView() const {
    return static_cast<InstanceView*>(getView());
}

void InstanceModule::initModule() {
    BasicModule::initModule();
    // The view has to be set before the next step, which adds a listener to it.
    setView(
        framework::BasicView::create<InstanceView>(engine::RefPtr<engine::Node>(getRootNode())));
    getView()->addEventListener(InstanceEvent::GOTO_PERSON_MODULE,
                                engine::Callback::of<&InstanceModule::onGotoPersonModule>(this));
    addProxyEventListener(std::string(GameProxys::Dungeon),
                          std::string(AppEvent::PROXY_DUNGEON_LIST_INFO_UPDATE),
                          engine::Callback::of<&InstanceModule::onDungeonListUpdate>(this));
}

void InstanceModule::onOpenModule(const Value& data) {
    BasicModule::onOpenModule(data);
    // The tab goes first, so that the list update rebuilds the tab the
    // opening lands on.
    if (data.has("panelName")) {
        getInstanceView()->selectTab(data["panelName"].asText());
    } else {
        getInstanceView()->selectTab(CAMPAIGN_TAB);
    }
    onDungeonListUpdate();
}

void InstanceModule::onShowOtherHandler(const Value& request) {
    // Only a map is taken as a campaign request; anything else gets the base class's handling. The
    // panel name passed below is the same text as ExplorePanel::NAME.
    if (!request.isMap()) return BasicModule::onShowOtherHandler(request);
    CampaignOpenRequest::open(*this, request, "ExplorePanel");
}

void InstanceModule::onDungeonListUpdate() {
    auto* dungeons = proxy<DungeonProxy>();
    // The clone keeps the view's list apart from the store's own. Without the proxy the view is
    // given a null Value.
    getInstanceView()->onDungeonListUpdate(dungeons ? dungeons->getDungeonListInfo().clone()
                                                    : Value());
}

void InstanceModule::onGotoPersonModule(const Value& record) {
    sendNotification(Value(AppEvent::MODULE_EVENT), Value(AppEvent::MODULE_OPEN_EVENT), record);
}

}  // namespace game
