#include "modules/popularSupport/view/PopularSupportView.h"

#include "modules/popularSupport/panel/PopularSupportPanel.h"

namespace game {

void PopularSupportView::registerPanels() { registerPanel<PopularSupportPanel>(); }

PopularSupportPanel* PopularSupportView::getPopularSupportPanel() {
    return static_cast<PopularSupportPanel*>(getPanel(PopularSupportPanel::NAME));
}

void PopularSupportView::onShowView(const engine::Value& data, std::optional<bool> isInit, bool) {
    BasicView::onShowView(data, isInit, false);
    getPopularSupportPanel()->show();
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
