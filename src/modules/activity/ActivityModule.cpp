/*
 * Passes traffic both ways between the activity store and the hall's view: view events become
 * server messages, and store events become redraws of the view. The listeners are attached in
 * initModule, once the view exists. Opening hands the view its preselection and starts a repeating
 * request to the store, which hiding the module stops.
 */
#include "modules/activity/ActivityModule.h"

#include "game/events/AppEvent.h"
#include "game/manager/Services.h"
#include "game/manager/TimerManager.h"
#include "game/proxy/ActivityProxy.h"
#include "modules/activity/event/ActivityEvent.h"
#include "modules/activity/view/ActivityView.h"

namespace game {

using engine::Callback;
using engine::Value;

ActivityModule::ActivityModule(const std::string& stateName) : BasicModule(stateName, "ActivityModule") {
    moduleLevel = ModuleLevel::FREE_LEVEL;
    uiLayerName = std::string(ModuleLayer::UI_3_LAYER);
    showActionType = ModuleShowType::LEFT;
}

// The cast is unchecked; it holds because initModule sets an ActivityView.
ActivityView* ActivityModule::getActivityView() const { return static_cast<ActivityView*>(getView()); }

void ActivityModule::initModule() {
    BasicModule::initModule();
    // The view has to be set first, since the next lines attach listeners to what getView()
    // returns.
    setView(framework::BasicView::create<ActivityView>(engine::RefPtr<engine::Node>(getRootNode())));
    getView()->addEventListener(ActivityEvent::ON_GET_REWARD, Callback::of<&ActivityModule::onGetRewardReq>(this));
    getView()->addEventListener(ActivityEvent::GET_CDK_REWARD, Callback::of<&ActivityModule::onCdkRewardReq>(this));
    addProxyEventListener(std::string(GameProxys::Activity), std::string(AppEvent::PROXY_ACTIVITY_INFO),
                          Callback::of<&ActivityModule::onActivityInfo>(this));
    addProxyEventListener(std::string(GameProxys::Activity), std::string(AppEvent::PROXY_UPDATE_ONE),
                          Callback::of<&ActivityModule::onUpdateOne>(this));
}

void ActivityModule::onOpenModule(const Value& data) {
    auto* activities = proxy<ActivityProxy>();
    // Only the legion-gift button leaves a preselection; any other open clears the last one.
    getActivityView()->setBeginIndex(activities ? activities->getLegionGiftID() : Value());
    // Runs after setBeginIndex so that the preselection is already waiting when the panel's show
    // handler takes it.
    BasicModule::onOpenModule(data);
    if (services())
        services()->timerManager().add(RANK_REFRESH_MS, Callback::of<&ActivityModule::askRankRefresh>(this), this);
}

void ActivityModule::onHideModule() {
    // Names the same method and owner as the add in onOpenModule, which is how the timer is found;
    // a different pair would leave it running after the hide.
    if (services()) services()->timerManager().remove(Callback::of<&ActivityModule::askRankRefresh>(this), this);
}

void ActivityModule::onShowOtherHandler(const Value& record) {
    sendNotification(AppEvent::MODULE_EVENT, AppEvent::MODULE_OPEN_EVENT, record);
}

// Covers the time after the first draw: the panel's onShowHandler makes the same request itself on
// show.
void ActivityModule::askRankRefresh() {
    if (auto* activities = proxy<ActivityProxy>()) activities->onTriggerNet230013Req(Value::map());
}

void ActivityModule::onGetRewardReq(const Value& record) { sendServerMessage(ActivityProxy::MODULE, 230001, record); }

void ActivityModule::onCdkRewardReq(const Value& record) { sendServerMessage(24, 240000, record); }

void ActivityModule::onActivityInfo(const Value& list) { getActivityView()->onGetAllInfosResp(list); }

void ActivityModule::onUpdateOne(const Value& record) { getActivityView()->updateOne(record); }

}  // namespace game
