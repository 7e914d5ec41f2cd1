/*
 * Registers the screen's three panels and forwards what happens to the boss fight to the panel
 * that shows it. The getters look a panel up by its NAME, and the forwarding methods use the
 * result at once without a null check, so registerPanels has to have run before them.
 */
#include "modules/worldBoss/view/WorldBossView.h"

#include "modules/worldBoss/event/WorldBossEvent.h"
#include "modules/worldBoss/panel/InspirePanel.h"
#include "modules/worldBoss/panel/WorldBossPanel.h"
#include "modules/worldBoss/panel/WorldBossTeamSetPanel.h"

namespace game {

using engine::Value;

void WorldBossView::registerPanels() {
    registerPanel<WorldBossPanel>();
    registerPanel<InspirePanel>();
    registerPanel<WorldBossTeamSetPanel>();
}

WorldBossPanel* WorldBossView::getWorldBossPanel() {
    // The cast is unchecked: it relies on the panel found under this NAME being of this very
    // class, as registered above.
    return static_cast<WorldBossPanel*>(getPanel(WorldBossPanel::NAME));
}

InspirePanel* WorldBossView::getInspirePanel() { return static_cast<InspirePanel*>(getPanel(InspirePanel::NAME)); }

WorldBossTeamSetPanel* WorldBossView::getWorldBossTeamSetPanel() {
    return static_cast<WorldBossTeamSetPanel*>(getPanel(WorldBossTeamSetPanel::NAME));
}

void WorldBossView::showWorldBoss() { getWorldBossPanel()->show(); }

// The view does not close itself; it announces the wish as an event with an empty map and leaves
// the hiding to whoever listens.
void WorldBossView::hideModuleHandler() { dispatchEvent(WorldBossEvent::HIDE_SELF_EVENT, Value::map()); }

void WorldBossView::showView(const Value& failed) { getWorldBossPanel()->showView(failed); }
void WorldBossView::updateBossInfo(const Value& push) { getWorldBossPanel()->updateView(push); }
void WorldBossView::showMyAttack(const Value& reply) { getWorldBossPanel()->showMyAttack(reply); }
void WorldBossView::updateAutoBattleState(const Value& reply) { getWorldBossPanel()->updateAutoBattleState(reply); }
void WorldBossView::updateRankView(const Value& reply) { getWorldBossPanel()->updateRankView(reply); }
void WorldBossView::setTeamIcon(const Value& icon) { getWorldBossPanel()->setTeamIcon(icon); }
void WorldBossView::bossDied(const Value& push) { getWorldBossPanel()->bossDied(push); }
void WorldBossView::cancelColdDown() { getWorldBossPanel()->cancelColdDown(); }
void WorldBossView::activityEnd() { getWorldBossPanel()->activityEnd(); }
// The one store update here that goes to the inspire dialog instead of the boss panel.
void WorldBossView::updateInspireView() { getInspirePanel()->updateView(); }

}  // namespace game
