/*
 * Connects the activity store to the ranking view while the module is open. Requests go out
 * through askRanking on a timer, and replies come back as a store event that onRankUpdate passes
 * to the view.
 */
#include "modules/activityRank/ActivityRankModule.h"

#include "game/events/AppEvent.h"
#include "game/manager/Services.h"
#include "game/manager/TimerManager.h"
#include "game/proxy/ActivityProxy.h"
#include "modules/activityRank/view/ActivityRankView.h"

namespace game {

using engine::Callback;
using engine::Value;

ActivityRankModule::ActivityRankModule(const std::string& stateName) : BasicModule(stateName, "ActivityRankModule") {
    moduleLevel = ModuleLevel::FREE_LEVEL;
    uiLayerName = std::string(ModuleLayer::UI_3_LAYER);
    showActionType = ModuleShowType::Animation;
}

ActivityRankView* ActivityRankModule::getActivityRankView() const {
    return static_cast<ActivityRankView*>(getView());
}

void ActivityRankModule::initModule() {
    BasicModule::initModule();
    // The view is set before the store listener is added, because onRankUpdate uses it without a
    // null check.
    setView(framework::BasicView::create<ActivityRankView>(engine::RefPtr<engine::Node>(getRootNode())));
    addProxyEventListener(std::string(GameProxys::Activity), std::string(AppEvent::PROXY_UPDATE_ACTIVITY_RANK),
                          Callback::of<&ActivityRankModule::onRankUpdate>(this));
}

void ActivityRankModule::onOpenModule(const Value& data) {
    BasicModule::onOpenModule(data);
    // The repeating timer covers only the later requests; the first one is sent by the panel when
    // it is shown.
    if (services()) services()->timerManager().add(REFRESH_MS, Callback::of<&ActivityRankModule::askRanking>(this), this);
}

// The removal names the same callback and owner as the add in onOpenModule, which is how the timer
// is found again.
void ActivityRankModule::onHideModule() {
    if (services()) services()->timerManager().remove(Callback::of<&ActivityRankModule::askRanking>(this), this);
}

void ActivityRankModule::askRanking() {
    // The id is read at each request, so a timer tick asks for whichever activity is current at
    // that moment.
    if (auto* activities = proxy<ActivityProxy>())
        activities->onTriggerNet230019Req(Value::map({{"activityid", activities->curActivityId}}));
}

void ActivityRankModule::onRankUpdate(const Value& record) { getActivityRankView()->updateView(record); }

}  // namespace game
