/*
 * Registers the expedition's panels and passes data on to them: states to the main panel, sweep
 * rewards to their dialog. Panels are fetched by their NAME, so one has to be registered before it
 * can be shown.
 */
#include "modules/limitExp/view/LimitExpView.h"

#include "modules/limitExp/panel/LimitExpCityPanel.h"
#include "modules/limitExp/panel/LimitExpPanel.h"
#include "modules/limitExp/panel/LimitExpRankPanel.h"
#include "modules/limitExp/panel/LimitExpReplayPanel.h"
#include "modules/limitExp/panel/LimitExpRewardPanel.h"
#include "modules/limitExp/panel/LimitExpSweepRewardPanel.h"

namespace game {

void LimitExpView::registerPanels() {
    registerPanel<LimitExpPanel>();
    registerPanel<LimitExpCityPanel>();
    registerPanel<LimitExpRankPanel>();
    registerPanel<LimitExpReplayPanel>();
    registerPanel<LimitExpRewardPanel>();
    registerPanel<LimitExpSweepRewardPanel>();
}

void LimitExpView::initView() { getMainPanel()->show(); }

// The cast relies on registerPanels having put a LimitExpPanel under this name.
LimitExpPanel* LimitExpView::getMainPanel() { return static_cast<LimitExpPanel*>(getPanel(LimitExpPanel::NAME)); }

void LimitExpView::drawInfo(const engine::Value& info) {
    LimitExpPanel* main = getMainPanel();
    // A state that comes while the panel is hidden is dropped here, not kept for later.
    if (main->isVisible()) main->drawInfo(info);
}

void LimitExpView::showSweepRewards(const engine::Value& rewards) {
    getPanel(LimitExpSweepRewardPanel::NAME)->show(rewards);
}

}  // namespace game
