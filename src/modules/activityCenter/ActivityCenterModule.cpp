/*
 * Sets up the activity centre as a module on the third UI layer and ties it to the stores. Three
 * store events drive it: new and removed activities refresh the view's count, and a battle
 * activity update goes to the view on its own path. A removal also closes the modules that had
 * been opened for the activities now gone.
 */
#include "modules/activityCenter/ActivityCenterModule.h"

#include "game/events/AppEvent.h"
#include "game/proxy/ActivityProxy.h"
#include "modules/activityCenter/view/ActivityCenterView.h"

namespace game {

using engine::Value;

ActivityCenterModule::ActivityCenterModule(const std::string& stateName)
    : BasicModule(stateName, "ActivityCenterModule") {
    moduleLevel = ModuleLevel::FREE_LEVEL;
    uiLayerName = std::string(ModuleLayer::UI_3_LAYER);
    showActionType = ModuleShowType::LEFT;
}

ActivityCenterView* ActivityCenterModule::getActivityCenterView() const {
    return static_cast<ActivityCenterView*>(getView());
}

void ActivityCenterModule::initModule() {
    BasicModule::initModule();
    setView(framework::BasicView::create<ActivityCenterView>(engine::RefPtr<engine::Node>(getRootNode())));
    // The listeners come after setView because their handlers use the view without checking it.
    addProxyEventListener(std::string(GameProxys::Activity), std::string(AppEvent::PROXY_NEW_ACT),
                          engine::Callback::of<&ActivityCenterModule::onNewActivities>(this));
    addProxyEventListener(std::string(GameProxys::Activity), std::string(AppEvent::PROXY_REMOVE_ACT),
                          engine::Callback::of<&ActivityCenterModule::onRemovedActivities>(this));
    addProxyEventListener(std::string(GameProxys::BattleActivity),
                          std::string(AppEvent::PROXY_BATTLEACTIVITY_UPDATE_LISTVIEW),
                          engine::Callback::of<&ActivityCenterModule::onBattleActivities>(this));
}

// The record goes on whole: the activity's screen reads its extra message.
void ActivityCenterModule::onShowOtherHandler(const Value& record) {
    sendNotification(AppEvent::MODULE_EVENT, AppEvent::MODULE_OPEN_EVENT, record);
}

void ActivityCenterModule::onNewActivities() { getActivityCenterView()->updateActCount(); }

void ActivityCenterModule::onBattleActivities() { getActivityCenterView()->newBattleActivity(); }

// The count is refreshed first and does not depend on the proxy; closing modules does.
void ActivityCenterModule::onRemovedActivities(const Value& ids) {
    getActivityCenterView()->updateActCount();
    auto* activities = proxy<ActivityProxy>();
    if (!activities) return;
    for (const Value& id : ids.items()) {
        const std::string moduleName = activities->getModuleData(id.asInt());
        // No module is recorded for this activity, so there is nothing to close.
        if (moduleName.empty()) continue;
        sendNotification(AppEvent::MODULE_EVENT, AppEvent::MODULE_CLOSE_EVENT,
                         Value::map({{"moduleName", moduleName}}));
        // Forgotten only after the close event is sent, as the module's name comes from this
        // entry.
        activities->removeModuleData(id.asInt());
    }
}

}  // namespace game
