#pragma once
// The troop screen: the formation set-up, the marches, the repair of
// wounded soldiers and the defence team, each a tab, with the sweep runner
// and the task-team detail over them. The module alone talks to the
// server: its panels raise TeamEvent on the view, it sends the request and
// routes each reply through the view to the panel that shows it; a reply
// with a non-zero rs changes nothing on the screen.
//
// Each opening's extraMsg chooses the set-up mode and the first tab:
// "fight" and "limitExp" (event fight, 8) and "sleep" (sweep, 5) clear the
// campaign's explore flag; a world record {type "world", tileX, tileY,
// otherCityStr} (world attack, 0) becomes the attack target and asks the
// march time; "workTarget" shows the marches and leaves the set-up tab as it
// was; nothing or {panelName} sets up the attack team (2) and slides in from
// the left, then the view selects the panel named. Only that last opening
// slides; every opening first forgets the previous world target.
//
// A fight with a world target goes out as the attack M8 C80001 (text 7073
// when every march queue is out); any other is kept as the pending fight
// and asked about first (M6 C60002, or M27 C270001 for the legion dungeon),
// and the answer starts it as a battle and closes the screen.
#include <optional>

#include "framework/module/BasicModule.h"

namespace game {

class TeamView;

class TeamModule : public framework::BasicModule {
public:
    static constexpr int FULL_QUEUES_TEXT = 7073;
    enum SetUpMode { WORLD_ATTACK = 0, ATTACK_TEAM = 2, SWEEP = 5, EVENT_FIGHT = 8 };

    explicit TeamModule(const std::string& stateName);

    void initModule() override;
    void onOpenModule(const engine::Value& extraMsg) override;

    TeamView* getTeamView() const;
    const engine::Value& getWorldTarget() const { return _worldTarget; }
    const engine::Value& getPendingFight() const { return _pendingFight; }

    void onFightReq(const engine::Value& record);
    void onKeepTeamReq(const engine::Value& record);
    void onRepairReq(const engine::Value& record);
    void onAddSpeedReq(const engine::Value& record);
    void onSleepReq(const engine::Value& record);
    void onBuyTimesReq(const engine::Value& kind);

    void onPreFightResp(const engine::Value& reply);
    void onRunTimeResp(const engine::Value& reply);
    void onRepairResp(const engine::Value& reply);
    void onSleepResp(const engine::Value& reply);
    void onWoundedListResp(const engine::Value& reply);
    void onTaskTeamUpdate();

private:
    void refreshMarches();

    engine::Value _worldTarget;
    engine::Value _pendingFight;
};

}  // namespace game
