/*
 * Turns calls on the view into calls on two panels looked up by name, keeping no state of its own.
 * The panels have to be registered before a lookup can find them. Most operations hand their
 * argument straight to the toolbar panel; the chat replies are reshaped first, a queue change
 * touches both panels, and a request for another module leaves as an event.
 */
#include "modules/toolbar/view/ToolbarView.h"

#include "game/events/ToolbarEvent.h"
#include "modules/toolbar/panel/QueuePanel.h"
#include "modules/toolbar/panel/ToolbarPanel.h"

namespace game {

void ToolbarView::registerPanels() {
    registerPanel<ToolbarPanel>();
    registerPanel<QueuePanel>();
}

void ToolbarView::initView() { getToolbarPanel()->show(); }

// The cast is unchecked, so the panel registered under this name must be a ToolbarPanel.
ToolbarPanel* ToolbarView::getToolbarPanel() {
    return static_cast<ToolbarPanel*>(getPanel(ToolbarPanel::NAME));
}

QueuePanel* ToolbarView::getQueuePanel() {
    return static_cast<QueuePanel*>(getPanel(QueuePanel::NAME));
}

void ToolbarView::showQueuePanel() { getQueuePanel()->show(); }

void ToolbarView::onUpdateTipsResp(const engine::Value& list) {
    getToolbarPanel()->onUpdateTipsResp(list);
}

void ToolbarView::onUpdateLimitBtn() { getToolbarPanel()->onUpdateLimitBtn(); }

void ToolbarView::onUpdatePkgNum(const engine::Value& count) {
    getToolbarPanel()->onUpdatePkgNum(count);
}

void ToolbarView::onUpdateLegionGift(const engine::Value& activity) {
    getToolbarPanel()->onUpdateLegionGift(activity);
}

void ToolbarView::updateOpenSeverInfo(const engine::Value& data) {
    getToolbarPanel()->openServerGift(data, true);
}

void ToolbarView::onUpdateWarlordsStats() { getToolbarPanel()->onUpdateWarlordsStats(); }

void ToolbarView::onGetChatInfoResp(const engine::Value& push) {
    getToolbarPanel()->updateChatInfos(push["chats"]);
}

// Wraps the one message in a list so that it takes the same path as a push's "chats". The entry
// carries just these five fields: a message that also holds a "time" arrives at the panel as a
// one-element list without it.
void ToolbarView::onGetPrivateChatInfoResp(const engine::Value& message) {
    engine::Value entry = engine::Value::map();
    for (const char* field : {"name", "playerId", "type", "iconId", "context"})
        entry.set(field, message[field]);
    getToolbarPanel()->updateChatInfos(engine::Value::list({entry}));
}

void ToolbarView::updateNoSeeChatNum(const engine::Value& count) {
    getToolbarPanel()->onUpdateNoSeeChatNum(count);
}

void ToolbarView::updateTaskInfo() { getToolbarPanel()->updateTaskTips(); }

void ToolbarView::onRoleInfoUpdateResp(const engine::Value& changedIds) {
    getToolbarPanel()->onRoleInfoUpdateResp(changedIds);
}

void ToolbarView::isCanBuyVipBuilding(int64_t price) {
    getToolbarPanel()->isCanBuyVipBuilding(price);
}

void ToolbarView::updateBuildingInfo() { getToolbarPanel()->updateBuildingInfo(); }

// Runs the same panel method as updateBuildingInfo, but passes the flag on.
void ToolbarView::buySuccess(const engine::Value& flag) {
    getToolbarPanel()->updateBuildingInfo(flag);
}

void ToolbarView::isShowRankItem() { getToolbarPanel()->isShowRankItem(); }

void ToolbarView::setCurSceneState(const std::string& moduleName, bool showGroups) {
    getToolbarPanel()->setCurSceneState(moduleName, showGroups);
}

void ToolbarView::onEndGuide() { getToolbarPanel()->onShowOrHidePanels(true); }

void ToolbarView::hideMainBtn(bool hide) { getToolbarPanel()->isShowToolBtn(hide); }

void ToolbarView::updateQueuePanel() { redrawQueues(); }

void ToolbarView::onupdateBeAttacked() { redrawQueues(); }

void ToolbarView::redrawQueues() {
    // While the queue panel is hidden its guard makes this a logged no-op; its
    // next opening redraws it in full.
    getQueuePanel()->setTabShow();
    // The count belongs to the toolbar panel, so it is refreshed even while the queue panel is
    // hidden.
    getToolbarPanel()->setQueueWorkCount();
}

// No panel is involved: the record goes to whoever listens on the view for this event.
void ToolbarView::showOtherModule(const engine::Value& record) {
    dispatchEvent(ToolbarEvent::SHOW_OTHER_EVENT, record);
}

}  // namespace game
