#pragma once
// What the development server keeps of a role's timed events, the limited
// activities of module 23 it runs beside the VIP ones: the daily turntable
// (TURNTABLE, 230022), the emperor award (EMPEROR, 230023) and the limited
// recruit (RECRUIT, 230024 and 230025), each of CorGra/EmperorEnfeoffs/
// Theleague effect group 1. Draws come from a generator seeded with the
// account's number, so a run repeats exactly. A new local day gives the
// turntable's draws again (against the gold spent from then on), empties the
// award's claims and today's recharge, and gives the recruit its free draw.
// Costs go out as attribute changes (20002), rewards as goods (20007).
#include <cstdint>
#include <map>
#include <random>
#include <set>

#include "engine/core/Value.h"
#include "support/devserver/DevStates.h"

namespace testsupport {

class DevRole;
class DevTables;

class DevTimedEvents : public DevState {
public:
    static constexpr int64_t TURNTABLE = 2001, EMPEROR = 2002, RECRUIT = 2003;
    static constexpr int64_t EFFECT_GROUP = 1;
    static constexpr int GOLD = 206, SPENT = 215, VIP_LEVEL = 114, TODAY_CHARGE = 217;
    static constexpr int BAD_REQUEST = -1, NO_GOLD = -2, NOT_REACHED = -3, CLAIMED = -6;
    static constexpr int64_t WHEEL_GROUP = 4001;

    DevTimedEvents(DevRole& role, DevTables& tables, uint64_t seed);

    void dayOf(int64_t wallSeconds);

    // The login data's records of each event.
    engine::Value turntableInfos() const;
    engine::Value kindreward() const;
    engine::Value theleague() const;

    engine::Value turn(const engine::Value& request);
    engine::Value claimTier(const engine::Value& request);
    engine::Value recruit(const engine::Value& request);
    engine::Value train(const engine::Value& request);

    // Draws the turntable allows today.
    int64_t turnsLeft() const;
    int64_t fragments(int64_t kind) const;

private:
    int64_t pay(int64_t gold);
    void grant(const engine::Value& triple);

    DevRole& _role;
    DevTables& _tables;
    std::mt19937_64 _draws;
    int64_t _today = 0;
    int64_t _spentBefore = 0;  // gold spent before today
    int64_t _turns = 0;
    int64_t _points = 0;
    std::set<int64_t> _tiers;                              // claimed today
    std::map<int64_t, engine::Value> _picks;               // by tier, today
    int64_t _free = 1;
    std::map<int64_t, int64_t> _fragments;                 // by kind
};

}  // namespace testsupport
