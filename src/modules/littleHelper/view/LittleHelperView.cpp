/*
 * Switches between the category and topic panels and passes the wish to close on to the module as
 * an event. Both panels call back into this view to change places.
 */
#include "modules/littleHelper/view/LittleHelperView.h"

#include "modules/littleHelper/event/LittleHelperEvent.h"
#include "modules/littleHelper/panel/LittleHelpChoicePanel.h"
#include "modules/littleHelper/panel/LittleHelpMainPanel.h"

namespace game {

void LittleHelperView::registerPanels() {
    registerPanel<LittleHelpMainPanel>();
    registerPanel<LittleHelpChoicePanel>();
}

void LittleHelperView::initView() { showMainPanel(); }

// The base class handles the showing first; then the categories come up, so a menu opened again
// does not start at old topics.
void LittleHelperView::onShowView(const engine::Value& data, std::optional<bool> isInit, bool refreshShown) {
    BasicView::onShowView(data, isInit, refreshShown);
    showMainPanel();
}

void LittleHelperView::hideModuleHandler() { dispatchEvent(LittleHelperEvent::HIDE_SELF_EVENT, engine::Value::map()); }

void LittleHelperView::showMainPanel() { getPanel(LittleHelpMainPanel::NAME)->show(); }

void LittleHelperView::showChoicePanel(int category) {
    getPanel(LittleHelpChoicePanel::NAME)->show(engine::Value(category));
}

}  // namespace game
