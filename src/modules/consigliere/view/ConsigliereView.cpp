/*
 * Owns the screen's panels and passes each call from outside to the panel concerned. Panels are
 * looked up by their NAME and cast to their class, so registerPanels has to run before any of the
 * other methods reaches for one. Apart from the status flag the view keeps no state of its own.
 */
#include "modules/consigliere/view/ConsigliereView.h"

#include "modules/consigliere/event/ConsigliereEvent.h"
#include "modules/consigliere/panel/AdvancePanel.h"
#include "modules/consigliere/panel/AdvancedPanel.h"
#include "modules/consigliere/panel/ChoosePanel.h"
#include "modules/consigliere/panel/ConsigliereInfoPanel.h"
#include "modules/consigliere/panel/ConsiglierePanel.h"
#include "modules/consigliere/panel/ConsigliereResolvePanel.h"
#include "modules/consigliere/panel/ConsigliereTipsPanel.h"
#include "modules/consigliere/panel/OneKeyPanel.h"
#include "modules/consigliere/panel/UpgradeTipsPanel.h"

namespace game {

void ConsigliereView::registerPanels() {
    registerPanel<ConsiglierePanel>();
    registerPanel<AdvancedPanel>();
    registerPanel<ConsigliereInfoPanel>();
    registerPanel<ConsigliereResolvePanel>();
    registerPanel<ConsigliereTipsPanel>();
    registerPanel<UpgradeTipsPanel>();
    registerPanel<AdvancePanel>();
    registerPanel<ChoosePanel>();
    registerPanel<OneKeyPanel>();
}

// The static cast is unchecked; it holds as long as ConsiglierePanel is the class registered under
// this name.
ConsiglierePanel* ConsigliereView::getListPanel() {
    return static_cast<ConsiglierePanel*>(getPanel(ConsiglierePanel::NAME));
}

ConsigliereInfoPanel* ConsigliereView::getInfoPanel() {
    return static_cast<ConsigliereInfoPanel*>(getPanel(ConsigliereInfoPanel::NAME));
}

void ConsigliereView::onShowView(const engine::Value& data, std::optional<bool> isInit, bool refreshShown) {
    BasicView::onShowView(data, isInit, refreshShown);
    getListPanel()->show();
    // An upgrade panel left open from an earlier opening would otherwise still be up beside the
    // list.
    getPanel(AdvancedPanel::NAME)->hide();
}

// The counsellors passed in are ignored: both panels are told to refresh without them. The advance
// panel is refreshed whether or not it is visible.
void ConsigliereView::updateView(const engine::Value& /*counsellors*/) {
    getListPanel()->updateView();
    advance()->onUpdateView();
}

AdvancePanel* ConsigliereView::advance() { return static_cast<AdvancePanel*>(getPanel(AdvancePanel::NAME)); }

void ConsigliereView::advanceSuccess(const engine::Value& reply) { advance()->advanceSuccess(reply); }

void ConsigliereView::updateAdvView(const engine::Value& chosen) { advance()->updateView(chosen); }

void ConsigliereView::onOneKeySuc(const engine::Value& newids) {
    // The winnings pop up only while the advance panel is on show; if the player has left it by
    // then, the ids are dropped here.
    if (advance()->isVisible()) getPanel(OneKeyPanel::NAME)->show(newids);
}

void ConsigliereView::onReconnect() { advance()->onReconnect(); }

// The list panel opens the confirmation, from the {type, data} map that the resolve panel
// dispatches.
void ConsigliereView::showOtherView(const engine::Value& data) { getListPanel()->showOtherView(data); }

// Closing the resolve pop-ups falls to the list panel; the confirmation does not hide itself when
// it sends.
void ConsigliereView::resolveSuccess() { getListPanel()->resolveSuccess(); }

void ConsigliereView::upgradeSuccess() {
    static_cast<AdvancedPanel*>(getPanel(AdvancedPanel::NAME))->upgradeSuccess();
}

// The view does not close itself; it only announces the wish through the event.
void ConsigliereView::hideModuleHandler() {
    dispatchEvent(ConsigliereEvent::HIDE_SELF_EVENT, engine::Value::map());
}

}  // namespace game
