/*
 * Passes the module's updates to the scene panel, which initView shows at once.
 */
#include "modules/legionScene/view/LegionSceneView.h"

#include "modules/legionScene/panel/LegionScenePanel.h"

namespace game {

void LegionSceneView::registerPanels() { registerPanel<LegionScenePanel>(); }

void LegionSceneView::initView() { getLegionScenePanel()->show(); }

LegionScenePanel* LegionSceneView::getLegionScenePanel() {
    return static_cast<LegionScenePanel*>(getPanel(LegionScenePanel::NAME));
}

// Unlike the application update, this one is passed on even while the panel is hidden, so the
// levels on the name plates stay current.
void LegionSceneView::updateBuildingInfo() { getLegionScenePanel()->updateBuildingInfo(); }

void LegionSceneView::onLegionApprovePointUpdate() {
    LegionScenePanel* panel = getLegionScenePanel();
    if (panel->isVisible()) panel->onLegionApprovePointUpdate();
}

}  // namespace game
