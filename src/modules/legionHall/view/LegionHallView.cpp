/*
 * Routes the module's calls to the hall panel. Registration creates the link by name, initView
 * shows the panel, and replies are handed on through getLegionHallPanel. Closing goes the other
 * way, as an event with an empty map.
 */
#include "modules/legionHall/view/LegionHallView.h"

#include "modules/legionHall/event/LegionHallEvent.h"
#include "modules/legionHall/panel/LegionHallPanel.h"

namespace game {

void LegionHallView::registerPanels() { registerPanel<LegionHallPanel>(); }

void LegionHallView::initView() { getLegionHallPanel()->show(); }

void LegionHallView::onShowView(const engine::Value& data, std::optional<bool> isInit, bool /*refreshShown*/) {
    // The caller's third argument is ignored and true passed instead, so a show with the default
    // false still refreshes.
    BasicView::onShowView(data, isInit, true);
}

LegionHallPanel* LegionHallView::getLegionHallPanel() {
    return static_cast<LegionHallPanel*>(getPanel(LegionHallPanel::NAME));
}

void LegionHallView::onHallUpgrateResp(const engine::Value& reply) {
    LegionHallPanel* panel = getLegionHallPanel();
    if (panel->isVisible()) panel->drawHall(reply);
}

void LegionHallView::onHallContributeResp(const engine::Value& reply) {
    LegionHallPanel* panel = getLegionHallPanel();
    if (panel->isVisible()) panel->onContributeResp(reply);
}

void LegionHallView::hideModuleHandler() { dispatchEvent(LegionHallEvent::HIDE_SELF_EVENT, engine::Value::map()); }

}  // namespace game
