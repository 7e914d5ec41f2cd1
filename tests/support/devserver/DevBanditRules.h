#pragma once
// The development server's bandit camps (module 34), shared by every
// account: each new role finds CAMPS_PER_CITY camps a few tiles from its
// city, of PanditMonsterConfig rows 1 to ROWS in turn, and the full role data
// lists every camp (banditDungeonInfos).
//
// 340001 {id, infos, saveTraffic} attacks a camp with the troops sent (as
// many of each type as the role holds; the counsellor stays out) for one
// crusade energy: the battle is resolved by DevBattleResolver against the
// camp's bandits (more of them the higher its level), pushed as 50000 {rc,
// battle, saveTraffic as sent} and its losses leave the role; a camp beaten
// rests REST_SECONDS. The reply is {rs 0, banditInfo} or UNKNOWN, RESTING,
// NO_ENERGY. 340000 {id} asks a rest's end: {rs -2, id, remainRestTime}
// while the camp rests, else {rs 0, banditInfo}, a camp that has rested
// having moved on to the next tile of its round.
#include <cstdint>
#include <map>
#include <utility>
#include <vector>

#include "engine/core/Value.h"
#include "support/devserver/DevBattleResolver.h"
#include "support/devserver/DevModuleRules.h"
#include "support/devserver/DevRuleRegistry.h"
#include "support/devserver/DevStates.h"

namespace testsupport {

struct DevBanditCamp {
    int64_t id = 0;
    std::pair<int64_t, int64_t> home;  // the city tile it was placed by
    int round = 0;                     // which of its tiles around home it stands on
    int64_t eventId = 1;
    double restEnd = 0;                // server clock; 0: never rested
};

// Every camp, by id.
struct DevBanditCamps : DevState {
    std::map<int64_t, DevBanditCamp> byId;

    std::pair<int64_t, int64_t> tileOf(const DevBanditCamp& camp) const;
    engine::Value record(const DevBanditCamp& camp, double now) const;
    engine::Value list(double now) const;
};

class DevBanditRules : public DevModuleRules {
public:
    static constexpr int CAMPS_PER_CITY = 3;
    static constexpr int ROWS = 7;
    static constexpr double REST_SECONDS = 300;
    static constexpr int UNKNOWN = -1, RESTING = -2, NO_ENERGY = -3;
    static constexpr int CRUSADE_ENERGY = 121;
    static constexpr int BATTLE_TYPE = 2;  // fought as an explore battle

    explicit DevBanditRules(const DevServices& services);

    std::optional<engine::Value> answer(const DevCall& call) override;
    void newRole(DevRole& role, double now) override;

private:
    engine::Value restEnded(int64_t id, double now);
    engine::Value attack(const engine::Value& request, DevRole& role, double now);
    static std::vector<DevFighter> bandits(int64_t eventId);

    DevServices _services;
    DevBattleResolver _resolver;
    int64_t _lastBattleId = 0;
};

}  // namespace testsupport
