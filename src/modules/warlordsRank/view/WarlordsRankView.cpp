/*
 * Connects the ranking panels with each other and with the module. Replies come in through
 * onMembers and onLegions and go to the tab that draws them; a tab's reward button comes back
 * through showRewards, which opens the pop-up with the group. Panels are looked up by name at each
 * call, so nothing is cached here.
 */
#include "modules/warlordsRank/view/WarlordsRankView.h"

#include "modules/warlordsRank/event/WarlordsRankEvent.h"
#include "modules/warlordsRank/panel/WarlordsRankLegionPanel.h"
#include "modules/warlordsRank/panel/WarlordsRankPanel.h"
#include "modules/warlordsRank/panel/WarlordsRankPerPanel.h"
#include "modules/warlordsRank/panel/WarlordsRankRewardPanel.h"

namespace game {

// The getters below cast what they find under a panel's NAME without a check, so each panel they
// name has to be registered here with its own type.
void WarlordsRankView::registerPanels() {
    registerPanel<WarlordsRankPanel>();
    registerPanel<WarlordsRankLegionPanel>();
    registerPanel<WarlordsRankPerPanel>();
    registerPanel<WarlordsRankRewardPanel>();
}

void WarlordsRankView::initView() { getWarlordsRankPanel()->show(); }

WarlordsRankPanel* WarlordsRankView::getWarlordsRankPanel() {
    return static_cast<WarlordsRankPanel*>(getPanel(WarlordsRankPanel::NAME));
}
WarlordsRankPerPanel* WarlordsRankView::getWarlordsRankPerPanel() {
    return static_cast<WarlordsRankPerPanel*>(getPanel(WarlordsRankPerPanel::NAME));
}
WarlordsRankLegionPanel* WarlordsRankView::getWarlordsRankLegionPanel() {
    return static_cast<WarlordsRankLegionPanel*>(getPanel(WarlordsRankLegionPanel::NAME));
}
WarlordsRankRewardPanel* WarlordsRankView::getWarlordsRankRewardPanel() {
    return static_cast<WarlordsRankRewardPanel*>(getPanel(WarlordsRankRewardPanel::NAME));
}

void WarlordsRankView::selectWinStreaks() { getWarlordsRankPanel()->selectWinStreaks(); }

void WarlordsRankView::onMembers(const engine::Value& reply) { getWarlordsRankPerPanel()->updateRank(reply); }
void WarlordsRankView::onLegions(const engine::Value& reply) { getWarlordsRankLegionPanel()->updateRank(reply); }

void WarlordsRankView::showRewards(const engine::Value& group) { getWarlordsRankRewardPanel()->show(group); }

// The view does not close itself; it only dispatches the event, with an empty map as data.
void WarlordsRankView::hideModuleHandler() {
    dispatchEvent(WarlordsRankEvent::HIDE_SELF_EVENT, engine::Value::map());
}

}  // namespace game
