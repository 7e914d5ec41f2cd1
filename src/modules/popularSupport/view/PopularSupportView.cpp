/*
 * Registers the one popup panel and passes replies and attribute changes on to it only while it is
 * visible; otherwise the panel's handlers, which also write the replies to the proxy, do not run.
 * The panel is fetched by name and used at once, so it must be registered before these calls.
 */
#include "modules/popularSupport/view/PopularSupportView.h"

#include "modules/popularSupport/panel/PopularSupportPanel.h"

namespace game {

PopularSupportView::PopularSupportView(const engine::RefPtr<engine::Node>& root)
    : MainPanelView(root, "PopularSupportView", PopularSupportPanel::NAME) {}

void PopularSupportView::registerPanels() { registerPanel<PopularSupportPanel>(); }

PopularSupportPanel* PopularSupportView::getPopularSupportPanel() {
    return static_cast<PopularSupportPanel*>(getPanel(PopularSupportPanel::NAME));
}

void PopularSupportView::onRefreshResp(const engine::Value& reply) {
    PopularSupportPanel* panel = getPopularSupportPanel();
    if (panel->isVisible()) panel->onRefreshResp(reply);
}

void PopularSupportView::onClaimResp(const engine::Value& reply) {
    PopularSupportPanel* panel = getPopularSupportPanel();
    if (panel->isVisible()) panel->onClaimResp(reply);
}

void PopularSupportView::drawCounts() {
    PopularSupportPanel* panel = getPopularSupportPanel();
    if (panel->isVisible()) panel->drawCounts();
}

}  // namespace game
