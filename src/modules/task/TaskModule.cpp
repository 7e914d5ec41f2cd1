/*
 * Connects the quest screen's view to the quest store and the server. initModule builds the view
 * and registers two listeners: the store's update event goes straight on to the view, while a box
 * reply is first written to TaskProxy. Requests to open another module leave as an
 * application-wide event.
 */
#include "modules/task/TaskModule.h"

#include "game/events/AppEvent.h"
#include "game/proxy/TaskProxy.h"
#include "modules/task/view/TaskView.h"

namespace game {

using engine::Value;

TaskModule::TaskModule(const std::string& stateName) : BasicModule(stateName, "TaskModule") {
    moduleLevel = ModuleLevel::FREE_LEVEL;
    uiLayerName = std::string(ModuleLayer::UI_3_LAYER);
    showActionType = ModuleShowType::LEFT;
}

TaskView* TaskModule::getTaskView() const { return static_cast<TaskView*>(getView()); }

void TaskModule::initModule() {
    BasicModule::initModule();
    // The view is set before the listeners are added, because their handlers use getTaskView()
    // without a null check.
    setView(framework::BasicView::create<TaskView>(engine::RefPtr<engine::Node>(getRootNode())));
    addProxyEventListener(std::string(GameProxys::Task),
                          std::string(AppEvent::PROXY_TASK_INFO_UPDATE),
                          engine::Callback::of<&TaskModule::onUpdateTaskInfoResp>(this));
    addEventListener(Value(MODULE), Value(OPEN_BOX),
                     engine::Callback::of<&TaskModule::onOpenBoxResp>(this));
}

void TaskModule::onOpenModule(const Value& data) {
    BasicModule::onOpenModule(data);
    getTaskView()->setFirstPanelShow();
    getTaskView()->onUpdateCount();
}

void TaskModule::onShowOtherHandler(const Value& request) {
    sendNotification(AppEvent::MODULE_EVENT, AppEvent::MODULE_OPEN_EVENT, request);
}

void TaskModule::onUpdateTaskInfoResp(const Value& data) {
    getTaskView()->onUpdateTaskInfoResp(data);
}

void TaskModule::onOpenBoxResp(const engine::Value& reply) {
    // A non-zero rs ends the matter here: neither the store nor the tab is touched.
    if (reply["rs"].asInt() != 0) return;
    if (auto* tasks = proxy<TaskProxy>()) tasks->addExploitHasget(reply["id"].asInt());
    getTaskView()->exploitHasget();
}

}  // namespace game
