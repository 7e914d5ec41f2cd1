/*
 * Links the module with the panels: a show of the module goes to the frame, the store's event to
 * the tabs, and a close goes back to the module as an event.
 */
#include "modules/legionAdvice/view/LegionAdviceView.h"

#include "modules/legionAdvice/event/LegionAdviceEvent.h"
#include "modules/legionAdvice/panel/LegionAdviceArmyPanel.h"
#include "modules/legionAdvice/panel/LegionAdvicePanel.h"
#include "modules/legionAdvice/panel/LegionAdvicePeoplePanel.h"

namespace game {

void LegionAdviceView::registerPanels() {
    // The getters below look panels up by NAME and cast without a check, and the frame adds its
    // tabs by the same names, so a panel left out here would break both.
    registerPanel<LegionAdvicePanel>();
    registerPanel<LegionAdviceArmyPanel>();
    registerPanel<LegionAdvicePeoplePanel>();
}

void LegionAdviceView::onShowView(const engine::Value& data, std::optional<bool> isInit,
                                  bool refreshShown) {
    BasicView::onShowView(data, isInit, refreshShown);
    getLegionAdvicePanel()->show();
}

LegionAdvicePanel* LegionAdviceView::getLegionAdvicePanel() {
    return static_cast<LegionAdvicePanel*>(getPanel(LegionAdvicePanel::NAME));
}

LegionAdviceArmyPanel* LegionAdviceView::getArmyPanel() {
    return static_cast<LegionAdviceArmyPanel*>(getPanel(LegionAdviceArmyPanel::NAME));
}

LegionAdvicePeoplePanel* LegionAdviceView::getPeoplePanel() {
    return static_cast<LegionAdvicePeoplePanel*>(getPanel(LegionAdvicePeoplePanel::NAME));
}

void LegionAdviceView::updateAdvice() {
    getArmyPanel()->updateAdviceInfo();
    getPeoplePanel()->updateAdviceInfo();
}

void LegionAdviceView::hideModuleHandler() {
    // The event needs no data, so an empty map goes with it.
    dispatchEvent(LegionAdviceEvent::HIDE_SELF_EVENT, engine::Value::map());
}

}  // namespace game
