#pragma once
// The world boss screen's view: the boss panel, the inspire dialog and the
// boss team set-up, and the battle activity record the screen was opened
// with. Each store event goes to the panel it concerns; a panel not on show
// ignores it (its guard), as a hidden panel must.
#include "engine/core/Value.h"
#include "framework/module/BasicView.h"

namespace game {

class InspirePanel;
class WorldBossPanel;
class WorldBossTeamSetPanel;

class WorldBossView : public framework::BasicView {
public:
    explicit WorldBossView(const engine::RefPtr<engine::Node>& root) : BasicView(root, "WorldBossView") {}

    WorldBossPanel* getWorldBossPanel();
    InspirePanel* getInspirePanel();
    WorldBossTeamSetPanel* getWorldBossTeamSetPanel();

    void saveCurActivityData(const engine::Value& record) { _curActivityData = record; }
    const engine::Value& getCurActivityData() const { return _curActivityData; }
    void showWorldBoss();
    void hideModuleHandler();

    void showView(const engine::Value& failed);
    void updateBossInfo(const engine::Value& push);
    void showMyAttack(const engine::Value& reply);
    void updateAutoBattleState(const engine::Value& reply);
    void updateRankView(const engine::Value& reply);
    void setTeamIcon(const engine::Value& icon);
    void bossDied(const engine::Value& push);
    void cancelColdDown();
    void activityEnd();
    void updateInspireView();

protected:
    void registerPanels() override;

private:
    engine::Value _curActivityData;
};

}  // namespace game
