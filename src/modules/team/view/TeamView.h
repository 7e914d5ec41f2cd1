#pragma once
// The troop screen's view: its panels by class name (the tab shell
// TeamPanel, the set-up, marches, repair and defence tabs, the chooser, the
// sweep runner and the task-team detail), the tab shell shown as the view is
// built, and the module's updates handed to the panel
// that shows them. An update for a panel that has not been shown once is
// skipped ("if built"); the panel's own guard drops one for a panel built
// but hidden.
#include "framework/module/BasicPanel.h"
#include "framework/module/BasicView.h"

namespace game {

class TeamPanel;
class TeamSetPanel;

class TeamView : public framework::BasicView {
public:
    explicit TeamView(const engine::RefPtr<engine::Node>& root) : BasicView(root, "TeamView") {}

    static constexpr const char* CHOOSER_PANEL = "UITeamMessPanel";

    void onShowView(const engine::Value& data, std::optional<bool> isInit = std::nullopt,
                    bool refreshShown = false) override;

    TeamPanel* getTeamPanel();
    TeamSetPanel* getTeamSetPanel();

    // The tab shell on the set-up tab, or on the marches.
    void setFirstPanelShow(bool toMarches);
    void updateTeamSet(int mode, const std::string& target);
    void onJumpToWorkPanel();
    void onGetAllWorkResp(const engine::Value& ownTaskTeams);
    void onListenCountResp();
    void badSoldierListUpdate();
    void onAllRepaireList();
    // A sweep answer, or null for a failed one.
    void onSleepRespHandle(const engine::Value& reply);
    void onBuyTimesResp(const engine::Value& reply);
    void updaeEnergyNeedMoney();
    void updateCurrJewel();
    void onReconnect();
    void onGetRunTimeResp(const engine::Value& reply);
    // The close button: the marches' tick stops, then the screen closes.
    void hideModuleHandler();

protected:
    void registerPanels() override;
    void initView() override;

private:
    // The panel when it has been shown once, else null.
    template <class Panel>
    Panel* builtPanel() {
        framework::BasicPanel* panel = getPanel(Panel::NAME);
        return panel && panel->isInitUI() ? static_cast<Panel*>(panel) : nullptr;
    }
};

}  // namespace game
