/*
 * Ties the recruiting's three panels to their module: requests to show and server replies go in
 * through the main panel, and closing goes out as an event.
 */
#include "modules/consigliereRecruit/view/ConsigliereRecruitView.h"

#include "modules/consigliereRecruit/event/ConsigliereRecruitEvent.h"
#include "modules/consigliereRecruit/panel/ConsigAPanel.h"
#include "modules/consigliereRecruit/panel/ConsigliereRecruitPanel.h"
#include "modules/consigliereRecruit/panel/ConsigliereRewardPanel.h"

namespace game {

void ConsigliereRecruitView::registerPanels() {
    registerPanel<ConsigliereRecruitPanel>();
    registerPanel<ConsigliereRewardPanel>();
    registerPanel<ConsigAPanel>();
}

// The cast relies on registerPanels having registered this type under the same name.
ConsigliereRecruitPanel* ConsigliereRecruitView::getMainPanel() {
    return static_cast<ConsigliereRecruitPanel*>(getPanel(ConsigliereRecruitPanel::NAME));
}

void ConsigliereRecruitView::onShowView(const engine::Value& data, std::optional<bool> isInit, bool refreshShown) {
    BasicView::onShowView(data, isInit, refreshShown);
    // Shown on each call without arguments: data, isInit and refreshShown go to the base class
    // alone.
    getMainPanel()->show();
}

void ConsigliereRecruitView::onRecruitingResp(const engine::Value& reply) { getMainPanel()->onRecruitingResp(reply); }

void ConsigliereRecruitView::hideModuleHandler() {
    dispatchEvent(ConsigliereRecruitEvent::HIDE_SELF_EVENT, engine::Value::map());
}

}  // namespace game
