/*
 * Registers the three panels and passes play results on to the main one. The popups are registered
 * here but get no data through this view's own methods.
 */
#include "modules/pullBarActivity/view/PullBarActivityView.h"

#include "modules/pullBarActivity/panel/PullBarActivityPanel.h"
#include "modules/pullBarActivity/panel/PullBarInfo.h"
#include "modules/pullBarActivity/panel/PullBarRewardPanel.h"

namespace game {

PullBarActivityView::PullBarActivityView(const engine::RefPtr<engine::Node>& root)
    : MainPanelView(root, "PullBarActivityView", PullBarActivityPanel::NAME) {}

void PullBarActivityView::registerPanels() {
    registerPanel<PullBarActivityPanel>();
    registerPanel<PullBarInfo>();
    registerPanel<PullBarRewardPanel>();
}

PullBarActivityPanel* PullBarActivityView::getPullBarActivityPanel() {
    // The cast relies on registerPanels having registered this name with this type.
    return static_cast<PullBarActivityPanel*>(getPanel(PullBarActivityPanel::NAME));
}

void PullBarActivityView::updateLabaInfo(const engine::Value& played) {
    PullBarActivityPanel* panel = getPullBarActivityPanel();
    // A hidden panel is skipped, so the update is not kept for it here.
    if (panel->isVisible()) panel->updateInfo(played);
}

}  // namespace game
