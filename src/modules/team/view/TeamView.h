#pragma once
// The troop screen's view: its panels by class name (the tab shell
// TeamPanel, the set-up and defence tabs, the task-team detail; the marches,
// repair, chooser and sweep panels as they are registered), the tab shell
// shown as the view is built, and the module's updates handed to the panel
// that shows them. An update for a panel that has not been shown once is
// skipped ("if built"); the panel's own guard drops one for a panel built
// but hidden.
#include "framework/module/BasicView.h"

namespace game {

class TeamPanel;
class TeamSetPanel;

class TeamView : public framework::BasicView {
public:
    explicit TeamView(const engine::RefPtr<engine::Node>& root) : BasicView(root, "TeamView") {}

    TeamPanel* getTeamPanel();
    TeamSetPanel* getTeamSetPanel();

    // The tab shell on the set-up tab, or on the marches.
    void setFirstPanelShow(bool toMarches);
    void updateTeamSet(int mode, const std::string& target);
    void onJumpToWorkPanel();
    void onGetAllWorkResp(const engine::Value& ownTaskTeams);
    void onListenCountResp();
    void badSoldierListUpdate();
    void onBuyTimesResp(const engine::Value& reply);
    void onGetRunTimeResp(const engine::Value& reply);
    // The close button: the marches' tick stops, then the screen closes.
    void hideModuleHandler();

protected:
    void registerPanels() override;
    void initView() override;

private:
    // The panel when it has been shown once, else null.
    framework::BasicPanel* builtPanel(const std::string& name);
};

}  // namespace game
