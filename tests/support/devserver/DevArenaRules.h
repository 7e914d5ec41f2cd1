#pragma once
// The development server's answers to the arena (module 20) of a logged-in
// role, on the world's DevArena. 200000 gives the arena record: the
// cool-down and the seconds to the next midnight, challenges left, the
// price of the next challenge bought (ArenaPriceConfig), the rank reward,
// the wins, and the ladder's slice from five ranks above the role down to
// its own. 200001 {rank} challenges a higher rank: it spends a challenge,
// starts the cool-down of COOL_DOWN seconds and fights the role's arena
// team (team type 3) against the rival's team through DevBattleResolver;
// the arena loses no soldiers. The battle answers the arena's battle
// request (50000 of type 3) and is kept in DevReplays for the reports'
// replay (160005); a win takes the rival's rank and gives
// WIN_POINTS arena points. Every fight leaves a report for the attacker and
// one for an attacked role, each pushed to its role as 200104, and one in
// the all-report list.
// 200003 buys a challenge for gold, 200005 claims a claimable rank reward,
// 200006 buys off the cool-down at one gold a started minute, 200004 {id}
// buys ArenaShopConfig goods for arena points, 200100 lists the reports,
// 200101 {type, id} reads one, 200102 {id} deletes personal reports and
// 200105 gives the all-report list. The first request of a new day (by the
// wall clock) settles the day before: the role's rank then becomes its last
// rank, claimable when ArenaRewardConfig has a range for it, and the
// challenges are five again, none bought. The claim gives the range's
// fixed rewards. Refusals change nothing: -1 a bad
// request, -2 not now (no challenges, cool-down, nothing to claim), -3 short
// of gold or points.
#include <cstdint>
#include <map>
#include <optional>
#include <vector>

#include "engine/core/Value.h"
#include "support/devserver/DevBattleResolver.h"
#include "support/devserver/DevModuleRules.h"
#include "support/devserver/DevReplays.h"
#include "support/devserver/DevRuleRegistry.h"

namespace testsupport {

class DevArena;
class DevRole;

class DevArenaRules : public DevModuleRules {
public:
    static constexpr int BAD_REQUEST = -1, NOT_NOW = -2, SHORT = -3;
    static constexpr int64_t COOL_DOWN = 600;
    static constexpr int64_t WIN_POINTS = 20;
    static constexpr int ARENA_TEAM = 3;

    explicit DevArenaRules(const DevServices& services);

    std::vector<uint32_t> commands() const override;
    std::optional<engine::Value> answer(const DevCall& call) override;
    void newRole(DevRole& role, double now) override;

private:
    engine::Value record(DevRole& role, const DevCall& call);
    engine::Value challenge(const engine::Value& request, DevRole& role, const DevCall& call);
    engine::Value buyChallenge(DevRole& role);
    engine::Value buyCoolDown(DevRole& role, double now);
    engine::Value claim(DevRole& role);
    void settleDay(DevRole& role, int64_t serverTime);
    engine::Value rewardRow(int64_t rank);
    engine::Value buyGoods(const engine::Value& request, DevRole& role);
    engine::Value read(const engine::Value& request, DevRole& role);
    engine::Value remove(const engine::Value& request, DevRole& role);
    std::vector<DevFighter> teamOf(int rank);
    struct Fight {
        int attacker, defender;  // ranks before the fight
        bool won;
        int64_t battleId, time;
        std::map<int, int64_t> attackLost, protectLost;
        engine::Value given;
    };
    engine::Value side(int rank, const std::map<int, int64_t>& lost);
    void report(const Fight& fight);

    DevServices _services;
    DevArena& _arena;
    DevReplays& _replays;
    DevBattleResolver _resolver;
};

}  // namespace testsupport
