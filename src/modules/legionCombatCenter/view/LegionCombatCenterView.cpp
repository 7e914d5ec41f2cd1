/*
 * Registers the window's three panels, shows the frame first and routes store updates to the tab
 * they concern. An update for a hidden tab is dropped, which loses nothing for the chapter tab
 * because it reads the store again when shown. Closing goes out as an event rather than being done
 * here.
 */
#include "modules/legionCombatCenter/view/LegionCombatCenterView.h"

#include "modules/legionCombatCenter/event/LegionCombatCenterEvent.h"
#include "modules/legionCombatCenter/panel/LegionActivityPanel.h"
#include "modules/legionCombatCenter/panel/LegionCapterPanel.h"
#include "modules/legionCombatCenter/panel/LegionCombatCenterPanel.h"

namespace game {

// getPanel looks panels up by their NAME, and the casts in this class rely on each name being
// registered with its matching type here.
void LegionCombatCenterView::registerPanels() {
    registerPanel<LegionCombatCenterPanel>();
    registerPanel<LegionCapterPanel>();
    registerPanel<LegionActivityPanel>();
}

void LegionCombatCenterView::initView() { getLegionCombatCenterPanel()->show(); }

// The caller's refreshShown is ignored and true is passed on, so that showing the window again
// also refreshes panels that are already up.
void LegionCombatCenterView::onShowView(const engine::Value& data, std::optional<bool> isInit,
                                        bool /*refreshShown*/) {
    BasicView::onShowView(data, isInit, true);
}

LegionCombatCenterPanel* LegionCombatCenterView::getLegionCombatCenterPanel() {
    return static_cast<LegionCombatCenterPanel*>(getPanel(LegionCombatCenterPanel::NAME));
}

void LegionCombatCenterView::setFirstPanelShow() { getLegionCombatCenterPanel()->setFirstPanelShow(); }

// The shown check comes before getPanel, so an update does no drawing for a tab that is not on
// screen.
void LegionCombatCenterView::onChapterUpdate() {
    if (isPanelShown(LegionCapterPanel::NAME))
        static_cast<LegionCapterPanel*>(getPanel(LegionCapterPanel::NAME))->onChapterUpdate();
}

void LegionCombatCenterView::newBattleActivity() {
    if (isPanelShown(LegionActivityPanel::NAME))
        static_cast<LegionActivityPanel*>(getPanel(LegionActivityPanel::NAME))->updateData();
}

// Reached from the frame's close button; the event carries an empty map because it needs no data.
void LegionCombatCenterView::hideModuleHandler() {
    dispatchEvent(LegionCombatCenterEvent::HIDE_SELF_EVENT, engine::Value::map());
}

}  // namespace game
