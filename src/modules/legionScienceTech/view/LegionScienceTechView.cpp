/*
 * Owns the window and the contribution dialog and routes between them and the module. Replies go
 * only to the window, which passes fresh data on to the dialog itself, while a close leaves as an
 * event dispatched from the view.
 */
#include "modules/legionScienceTech/view/LegionScienceTechView.h"

#include "modules/legionScienceTech/event/LegionScienceTechEvent.h"
#include "modules/legionScienceTech/panel/LegionScienceTechPanel.h"
#include "modules/legionScienceTech/panel/ScienceTechUpgratePanel.h"

namespace game {

void LegionScienceTechView::registerPanels() {
    registerPanel<LegionScienceTechPanel>();
    registerPanel<ScienceTechUpgratePanel>();
}

void LegionScienceTechView::initView() { getSciencePanel()->show(); }

void LegionScienceTechView::onShowView(const engine::Value& data, std::optional<bool> isInit,
                                       bool /*refreshShown*/) {
    // The caller's refreshShown is ignored and true is passed instead, so that panels already
    // shown run their show handlers again and the window asks for fresh data.
    BasicView::onShowView(data, isInit, true);
}

LegionScienceTechPanel* LegionScienceTechView::getSciencePanel() {
    return static_cast<LegionScienceTechPanel*>(getPanel(LegionScienceTechPanel::NAME));
}

ScienceTechUpgratePanel* LegionScienceTechView::getUpgratePanel() {
    return static_cast<ScienceTechUpgratePanel*>(getPanel(ScienceTechUpgratePanel::NAME));
}

void LegionScienceTechView::onSciUpgrateResp(const engine::Value& reply) {
    LegionScienceTechPanel* panel = getSciencePanel();
    // A reply dropped while the window is hidden needs no replay, since the next show sends a new
    // request.
    if (panel->isVisible()) panel->drawScience(reply);
}

void LegionScienceTechView::onSciContributeResp(const engine::Value& reply) {
    LegionScienceTechPanel* panel = getSciencePanel();
    if (panel->isVisible()) panel->onContributeResp(reply);
}

void LegionScienceTechView::hideModuleHandler() {
    dispatchEvent(LegionScienceTechEvent::HIDE_SELF_EVENT, engine::Value::map());
}

}  // namespace game
