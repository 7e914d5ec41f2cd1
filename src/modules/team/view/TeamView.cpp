/*
 * Routes the module's calls to the troop screen's panels, with two ways of fetching the target.
 * Calls through builtPanel reach a panel only once its UI has been set up and otherwise end there,
 * while calls through getTeamPanel or getTeamSetPanel go to the registered object whatever its
 * state. Both ways look a panel up by its NAME, so registerPanels must have run before the other
 * methods are used.
 */
#include "modules/team/view/TeamView.h"

#include "modules/team/event/TeamEvent.h"
#include "modules/team/panel/TeamChoosePanel.h"
#include "modules/team/panel/TeamInfosPanel.h"
#include "modules/team/panel/TeamPanel.h"
#include "modules/team/panel/TeamReparePanel.h"
#include "modules/team/panel/TeamSetPanel.h"
#include "modules/team/panel/TeamSleepPanel.h"
#include "modules/team/panel/TeamSquirePanel.h"
#include "modules/team/panel/TeamWorkPanel.h"

namespace game {

void TeamView::registerPanels() {
    registerPanel<TeamPanel>();
    registerPanel<TeamReparePanel>();
    registerPanel<TeamSetPanel>();
    registerPanel<TeamSquirePanel>();
    registerPanel<TeamWorkPanel>();
    registerPanel<TeamChoosePanel>();
    registerPanel<TeamSleepPanel>();
    registerPanel<TeamInfosPanel>();
}

void TeamView::initView() { getTeamPanel()->show(); }

void TeamView::onShowView(const engine::Value& data, std::optional<bool> isInit,
                          bool refreshShown) {
    BasicView::onShowView(data, isInit, refreshShown);
    // Only data that names the chooser goes on from here. Any other opening is finished once the
    // base class has handled it.
    if (data["panelName"].asText() != CHOOSER_PANEL) return;
    // The set-up tab may have no set-up part yet; the chooser request is then dropped, not kept
    // for later.
    if (UITeamMiPanel* setUp = getTeamSetPanel()->getSetUp())
        setUp->openChooser(data["list"], data["slot"].asInt32(1));
}

TeamPanel* TeamView::getTeamPanel() {
    return static_cast<TeamPanel*>(getPanel(TeamPanel::NAME));
}

TeamSetPanel* TeamView::getTeamSetPanel() {
    return static_cast<TeamSetPanel*>(getPanel(TeamSetPanel::NAME));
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
    // The marches list is skipped while unbuilt, but the count on the tab shell is updated either
    // way, so it does not depend on the marches tab having been opened.
    if (auto* marches = builtPanel<TeamWorkPanel>()) marches->onUpdateData(ownTaskTeams);
    getTeamPanel()->onUpdateWorkCount(ownTaskTeams);
}

void TeamView::onListenCountResp() { getTeamPanel()->updateItemCount(); }

void TeamView::badSoldierListUpdate() {
    if (auto* tabs = builtPanel<TeamPanel>()) tabs->updateItemCount();
}

void TeamView::onAllRepaireList() {
    if (auto* repair = builtPanel<TeamReparePanel>()) repair->onAllRepaireList();
}

void TeamView::onSleepRespHandle(const engine::Value& reply) {
    if (auto* sweep = builtPanel<TeamSleepPanel>()) sweep->updateData(reply);
}

void TeamView::onBuyTimesResp(const engine::Value& reply) {
    TeamSleepPanel* sweep = builtPanel<TeamSleepPanel>();
    // Both the sweep runner and the set-up tab can take this reply. A visible sweep runner gets it
    // alone; one that is built but hidden leaves it to the set-up tab.
    if (sweep && sweep->isVisible()) {
        sweep->onBuyTimesResp(reply);
        return;
    }
    getTeamSetPanel()->onBuyTimesResp(reply);
}

void TeamView::updaeEnergyNeedMoney() {
    if (auto* sweep = builtPanel<TeamSleepPanel>()) sweep->updaeEnergyNeedMoney();
}

void TeamView::updateCurrJewel() {
    if (auto* sweep = builtPanel<TeamSleepPanel>()) sweep->updateCurrJewel();
}

void TeamView::onReconnect() {
    if (auto* sweep = builtPanel<TeamSleepPanel>()) sweep->unlockSend();
}

void TeamView::onGetRunTimeResp(const engine::Value& reply) {
    getTeamSetPanel()->setSolidertime(reply["time"]);
}

void TeamView::hideModuleHandler() {
    static_cast<TeamWorkPanel*>(getPanel(TeamWorkPanel::NAME))->onCloseTimerOpenFun();
    dispatchEvent(TeamEvent::HIDE_SELF_EVENT);
}

}  // namespace game
