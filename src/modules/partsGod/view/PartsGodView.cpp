/*
 * Links the forge panel with its module. Replies and the free-forge event go down to the panel
 * only while it is shown, and the panel's requests go up as dispatched events.
 */
#include "modules/partsGod/view/PartsGodView.h"

#include "modules/partsGod/event/PartsGodEvent.h"
#include "modules/partsGod/panel/PartsGodCreatePanel.h"

namespace game {

void PartsGodView::registerPanels() { registerPanel<PartsGodCreatePanel>(); }

void PartsGodView::initView() { getPanel(PartsGodCreatePanel::NAME)->show(); }

// The caller's refresh flag is ignored and true is passed on, so a panel that is already shown is
// refreshed too.
void PartsGodView::onShowView(const engine::Value& data, std::optional<bool> isInit, bool /*refreshShown*/) {
    BasicView::onShowView(data, isInit, true);
}

PartsGodCreatePanel* PartsGodView::getCreatePanel() {
    return static_cast<PartsGodCreatePanel*>(getPanel(PartsGodCreatePanel::NAME));
}

// Both tests are needed: the view must count the panel as shown and the panel itself must be
// visible.
PartsGodCreatePanel* PartsGodView::shownCreatePanel() {
    if (!isPanelShown(PartsGodCreatePanel::NAME)) return nullptr;
    PartsGodCreatePanel* panel = getCreatePanel();
    return panel && panel->isVisible() ? panel : nullptr;
}

// The score is stored even when no panel is shown, and only after the panel has taken the reply.
void PartsGodView::onGetRewardResp(const engine::Value& reply) {
    if (PartsGodCreatePanel* panel = shownCreatePanel()) panel->onGetRewardResp(reply);
    _score = reply["jifen"];
}

void PartsGodView::onSetFree() {
    if (PartsGodCreatePanel* panel = shownCreatePanel()) panel->onShowHandler(engine::Value());
}

void PartsGodView::hideModuleHandler() {
    dispatchEvent(PartsGodEvent::HIDE_SELF_EVENT, engine::Value::map());
}

void PartsGodView::sendCreateReq(const engine::Value& record) {
    dispatchEvent(PartsGodEvent::PARTS_CREATE_REQ, record);
}

}  // namespace game
