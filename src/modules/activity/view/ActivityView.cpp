/*
 * Registers the activity panel as the view's content and passes each call from the module on to
 * it, while a request to close goes the other way, as an event.
 */
#include "modules/activity/view/ActivityView.h"

#include "modules/activity/event/ActivityEvent.h"
#include "modules/activity/panel/ActivityPanel.h"

namespace game {

void ActivityView::registerPanels() { registerPanel<ActivityPanel>(); }

ActivityPanel* ActivityView::getActivityPanel() { return static_cast<ActivityPanel*>(getPanel(ActivityPanel::NAME)); }

void ActivityView::onShowView(const engine::Value& data, std::optional<bool> isInit, bool) {
    // The base call gets false whatever the caller passed as the third argument.
    BasicView::onShowView(data, isInit, false);
    getActivityPanel()->show();
}

void ActivityView::onGetAllInfosResp(const engine::Value& list) { getActivityPanel()->onGetAllInfosResp(list); }

void ActivityView::updateOne(const engine::Value& record) { getActivityPanel()->updateOne(record); }

void ActivityView::hideModuleHandler() { dispatchEvent(ActivityEvent::HIDE_SELF_EVENT, engine::Value::map()); }

}  // namespace game
