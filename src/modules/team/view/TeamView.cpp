#include "modules/team/view/TeamView.h"

#include "modules/team/event/TeamEvent.h"
#include "modules/team/panel/TeamInfosPanel.h"
#include "modules/team/panel/TeamPanel.h"
#include "modules/team/panel/TeamSetPanel.h"
#include "modules/team/panel/TeamSquirePanel.h"

namespace game {

namespace {

constexpr const char* SWEEP_PANEL = "TeamSleepPanel";

}  // namespace

void TeamView::registerPanels() {
    registerPanel<TeamPanel>();
    registerPanel<TeamSetPanel>();
    registerPanel<TeamSquirePanel>();
    registerPanel<TeamInfosPanel>();
}

void TeamView::initView() { getTeamPanel()->show(); }

TeamPanel* TeamView::getTeamPanel() {
    return static_cast<TeamPanel*>(getPanel(TeamPanel::NAME));
}

TeamSetPanel* TeamView::getTeamSetPanel() {
    return static_cast<TeamSetPanel*>(getPanel(TeamSetPanel::NAME));
}

framework::BasicPanel* TeamView::builtPanel(const std::string& name) {
    framework::BasicPanel* panel = isPanelRegister(name) ? getPanel(name) : nullptr;
    return panel && panel->isInitUI() ? panel : nullptr;
}

void TeamView::setFirstPanelShow(bool toMarches) {
    getTeamPanel()->show();
    getTeamPanel()->setFirstPanelShow(toMarches);
}

void TeamView::updateTeamSet(int mode, const std::string& target) {
    getTeamSetPanel()->show();
    getTeamSetPanel()->updateTeamSet(mode, target);
}

void TeamView::onJumpToWorkPanel() { getTeamPanel()->onJumpToWorkPanel(); }

void TeamView::onGetAllWorkResp(const engine::Value& ownTaskTeams) {
    getTeamPanel()->onUpdateWorkCount(ownTaskTeams);
}

void TeamView::onListenCountResp() { getTeamPanel()->updateItemCount(); }

void TeamView::badSoldierListUpdate() {
    if (builtPanel(TeamPanel::NAME)) getTeamPanel()->updateItemCount();
}

void TeamView::onBuyTimesResp(const engine::Value& reply) {
    framework::BasicPanel* sweep = builtPanel(SWEEP_PANEL);
    if (sweep && sweep->isVisible()) return;
    getTeamSetPanel()->onBuyTimesResp(reply);
}

void TeamView::onGetRunTimeResp(const engine::Value& reply) {
    getTeamSetPanel()->setSolidertime(reply["time"]);
}

void TeamView::hideModuleHandler() { dispatchEvent(TeamEvent::HIDE_SELF_EVENT); }

}  // namespace game
