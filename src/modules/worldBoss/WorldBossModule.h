#pragma once
// The world boss screen, opened by the battle activity list with the boss's
// activity record. It tells the server when the player enters and leaves
// the boss scene (30105, scene 1), prepares the best line-ups the boss team
// set-up offers, and hands every world boss event of the battle activity
// store to its view, which passes it on to the panel it concerns. All data
// and requests are the store's; the screen keeps display state only.
#include <cstdint>

#include "engine/core/Value.h"
#include "framework/module/BasicModule.h"

namespace game {

class WorldBossView;

class WorldBossModule : public framework::BasicModule {
public:
    static constexpr int BOSS_SCENE = 1;
    static constexpr int SCENE_ENTER = 0, SCENE_LEAVE = 1;

    explicit WorldBossModule(const std::string& stateName);
    void initModule() override;
    void onOpenModule(const engine::Value& data) override;
    void onHideSelfHandler() override;
    WorldBossView* getWorldBossView() const;
    int64_t getActivityId() const { return _activityId; }

private:
    void sendScene(int type);
    void onShowView(const engine::Value& failed);
    void onUpdateBossInfo(const engine::Value& push);
    void onShowMyAttack(const engine::Value& reply);
    void onUpdateAutoBattle(const engine::Value& reply);
    void onUpdateRankView(const engine::Value& reply);
    void onSetTeam(const engine::Value& icon);
    void onBossDied(const engine::Value& push);
    void onCancelColdDown();
    void onActivityEnd();
    void onUpdateInspireView();

    int64_t _activityId = 0;
};

}  // namespace game
