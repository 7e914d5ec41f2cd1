/*
 * Registers the lobby's five panels and hands each call to the panel it concerns, looked up by its
 * NAME on every call rather than kept in a field. Where a panel has to end up on show, it is
 * refreshed if it is visible already and shown otherwise; updates that must not open anything test
 * isVisible and skip a hidden panel. Closing the module or opening another one is not done here
 * but sent out as an event.
 */
#include "modules/warlords/view/WarlordsView.h"

#include "modules/warlords/event/WarlordsEvent.h"
#include "modules/warlords/panel/WarlordsLegionJoinPanel.h"
#include "modules/warlords/panel/WarlordsPanel.h"
#include "modules/warlords/panel/WarlordsSignPanel.h"
#include "modules/warlords/panel/WarlordsTeamInfoPanel.h"
#include "modules/warlords/panel/WarlordsTeamPanel.h"

namespace game {

// Each getter below casts what getPanel finds under the class's NAME, with no type check and no
// null test by its callers, so a panel has to be registered here before any of the calls below
// reach it.
void WarlordsView::registerPanels() {
    registerPanel<WarlordsPanel>();
    registerPanel<WarlordsSignPanel>();
    registerPanel<WarlordsTeamPanel>();
    registerPanel<WarlordsTeamInfoPanel>();
    registerPanel<WarlordsLegionJoinPanel>();
}

WarlordsPanel* WarlordsView::getWarlordsPanel() { return static_cast<WarlordsPanel*>(getPanel(WarlordsPanel::NAME)); }
WarlordsSignPanel* WarlordsView::getWarlordsSignPanel() {
    return static_cast<WarlordsSignPanel*>(getPanel(WarlordsSignPanel::NAME));
}
WarlordsTeamPanel* WarlordsView::getWarlordsTeamPanel() {
    return static_cast<WarlordsTeamPanel*>(getPanel(WarlordsTeamPanel::NAME));
}
WarlordsTeamInfoPanel* WarlordsView::getWarlordsTeamInfoPanel() {
    return static_cast<WarlordsTeamInfoPanel*>(getPanel(WarlordsTeamInfoPanel::NAME));
}
WarlordsLegionJoinPanel* WarlordsView::getWarlordsLegionJoinPanel() {
    return static_cast<WarlordsLegionJoinPanel*>(getPanel(WarlordsLegionJoinPanel::NAME));
}

// Does nothing while the sign-up panel is on show, so the state view is not brought up along with
// it.
void WarlordsView::showLobby() {
    if (getWarlordsSignPanel()->isVisible()) return;
    getWarlordsPanel()->show();
}

// Both are stopped without a visibility test, unlike the refreshes below.
void WarlordsView::stopCountdowns() {
    getWarlordsPanel()->stopCountdown();
    getWarlordsSignPanel()->stopCoolDown();
}

// Two separate tests, not a choice: whichever of the two panels is visible redraws, and neither is
// opened by a status change.
void WarlordsView::onStatus() {
    WarlordsPanel* lobby = getWarlordsPanel();
    if (lobby->isVisible()) lobby->refresh();
    WarlordsSignPanel* sign = getWarlordsSignPanel();
    if (sign->isVisible()) sign->refresh();
}

// Hides the state view first, so that the sign-up panel takes its place; onSignSucceed makes the
// same refresh-or-show choice but leaves the state view alone.
void WarlordsView::showSignPanel() {
    WarlordsPanel* lobby = getWarlordsPanel();
    if (lobby->isVisible()) lobby->hide();
    WarlordsSignPanel* sign = getWarlordsSignPanel();
    if (sign->isVisible()) {
        sign->refresh();
    } else {
        sign->show();
    }
}

void WarlordsView::onLegionLists() {
    WarlordsLegionJoinPanel* legions = getWarlordsLegionJoinPanel();
    if (legions->isVisible()) legions->fillList();
}

void WarlordsView::showTeamInfo() { getWarlordsTeamInfoPanel()->show(); }

void WarlordsView::onSignSucceed() {
    WarlordsSignPanel* sign = getWarlordsSignPanel();
    if (sign->isVisible()) {
        sign->refresh();
    } else {
        sign->show();
    }
}

void WarlordsView::backToLobby() {
    WarlordsPanel* lobby = getWarlordsPanel();
    if (lobby->isVisible()) {
        lobby->refresh();
    } else {
        lobby->show();
    }
}

void WarlordsView::hideModuleHandler() { dispatchEvent(WarlordsEvent::HIDE_SELF_EVENT, engine::Value::map()); }

void WarlordsView::showOther(const std::string& moduleName) {
    dispatchEvent(WarlordsEvent::SHOW_OTHER_EVENT, engine::Value(moduleName));
}

}  // namespace game
