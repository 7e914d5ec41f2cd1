/*
 * Registers the recruit page as the view's panel and hands it each server reply that arrives while
 * it is visible.
 */
#include "modules/generalAndSoldier/view/GeneralAndSoldierView.h"

#include "modules/generalAndSoldier/panel/GeneralAndSoldierPanel.h"

namespace game {

GeneralAndSoldierView::GeneralAndSoldierView(const engine::RefPtr<engine::Node>& root)
    : MainPanelView(root, "GeneralAndSoldierView", GeneralAndSoldierPanel::NAME) {}

void GeneralAndSoldierView::registerPanels() { registerPanel<GeneralAndSoldierPanel>(); }

// The cast relies on registerPanels having registered this very type under NAME.
GeneralAndSoldierPanel* GeneralAndSoldierView::getGeneralAndSoldierPanel() {
    return static_cast<GeneralAndSoldierPanel*>(getPanel(GeneralAndSoldierPanel::NAME));
}

// updateWithRecruit runs inside the panel's handler, so the proxy too gets the reply through here
// only while the page is visible.
void GeneralAndSoldierView::getRecruitRsp(const engine::Value& reply) {
    GeneralAndSoldierPanel* panel = getGeneralAndSoldierPanel();
    if (panel->isVisible()) panel->onRecruitResp(reply);
}

void GeneralAndSoldierView::getTrainRsp(const engine::Value& reply) {
    GeneralAndSoldierPanel* panel = getGeneralAndSoldierPanel();
    if (panel->isVisible()) panel->onTrainResp(reply);
}

}  // namespace game
