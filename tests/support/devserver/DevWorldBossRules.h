#pragma once
// The development server's world boss (module 32) on the world's
// DevWorldBoss and DevBattleActivities' schedule. 320000 {activityId 1}
// gives the boss record: the phase and its countdowns, the role's attack
// cool-down, inspire levels, boss team (team type 4), damage and automatic
// attacking, the boss's hit points and kill list. 320001 attacks while the
// boss fights, for a role of level MIN_LEVEL with a boss team and no
// cool-down: the team fights the boss's troops through DevBattleResolver
// (battle type 7, pushed as 50000), the hit points the boss's troops lose,
// raised by the damage inspire (kind 3) by a quarter a level, come off the
// shared boss, the cool-down of COOL_DOWN seconds starts, every other role
// with the screen open hears of it (320004) and, when the boss falls, every
// such role and the attacker hear its kill list (320005). 320002 {typeId}
// buys the next inspire level of an InspireConfig kind for goldneed x
// (level + 1) gold; 320003 {members} saves the boss team and answers the
// model group of its first stack; 320006 ranks the damage; 320007 {type}
// opens (1) or closes (2) the screen; 320008 {type} switches automatic
// attacking; 320009 clears the cool-down for a gold a started minute.
// Refusals change nothing: -1 a bad request, -2 not now, -3 short of gold.
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/Value.h"
#include "support/devserver/DevBattleResolver.h"
#include "support/devserver/DevModuleRules.h"
#include "support/devserver/DevRuleRegistry.h"
#include "support/devserver/DevStates.h"

namespace testsupport {

class DevWorldBoss;

// What a role keeps of the boss: its inspire levels, cool-down and switch.
struct DevBossFighter : DevState {
    std::map<int64_t, int64_t> inspire;  // InspireConfig ID -> level
    double coolDownEnd = 0;
    int64_t autoFight = 0;
};

class DevWorldBossRules : public DevModuleRules {
public:
    static constexpr int BAD_REQUEST = -1, NOT_NOW = -2, SHORT = -3;
    static constexpr int64_t MIN_LEVEL = 30;
    static constexpr double COOL_DOWN = 60;
    static constexpr int BOSS_TEAM = 4, BOSS_BATTLE = 7;
    static constexpr int64_t BOSS_ICON = 901, BOSS_SOLDIER = 101, BOSS_STACK = 200000;
    static constexpr int64_t DAMAGE_INSPIRE = 3;

    explicit DevWorldBossRules(const DevServices& services);

    std::vector<uint32_t> commands() const override {
        return {320000, 320001, 320002, 320003, 320006, 320007, 320008, 320009};
    }
    std::optional<engine::Value> answer(const DevCall& call) override;
    void newRole(DevRole& role, double now) override;

private:
    engine::Value bossInfo(DevRole& role, const DevCall& call);
    engine::Value attack(DevRole& role, const DevCall& call);
    engine::Value inspire(DevRole& role, const DevCall& call);
    engine::Value saveTeam(DevRole& role, const DevCall& call);
    engine::Value clearCoolDown(DevRole& role, const DevCall& call);
    void tellViewers(const DevRole& attacker, int64_t damage, int64_t icon);

    DevServices _services;
    DevWorldBoss& _boss;
    DevBattleResolver _resolver;
    int64_t _lastBattleId = 0;
};

}  // namespace testsupport
