#pragma once
// The development server's legion dungeon (module 27) for a role in a
// legion. Each legion's progress through the 25 events of LegionEventConfig
// is shared (DevLegionDungeons, beside DevLegions' legions): an event is
// locked (-1), open (10000) or partly fought, down to passed (0), which
// opens the next place or the next chapter's first event; the online
// scripted members take SCRIPTED_DAMAGE off the open event every
// SCRIPTED_SECONDS of the server clock. A role has CHALLENGES fights a local
// day and one a day at each event.
//
// 270000 answers the chapters, the events with the role's unopened boxes,
// the challenges left and the highest passed event; 270001 and an ask
// (270002 without a line-up) answer rs 0 while the event is open and the
// role may fight it. A fight (270002 with `infos`) goes through the battles
// against the event's group with FightLostConfig's type-6 rates: the
// group's fallen share comes off the event's progress, and the role's
// victory passes it, giving the role the event's box and the legion
// KILL_BUILD build points. Every fight, won or lost, gives the role the
// battles' rewards of type 6, listed in the battle's `reward`. The battle follows as 50000 and the changed
// events as 270004. 270003 opens a box of the role, paying the row's price
// from the contribution and giving BOX_TAEL tael a place. Refusals change
// nothing: -1 a bad request, -2 not allowed, -3 short.
#include <cstdint>
#include <map>
#include <set>
#include <vector>

#include "engine/core/Value.h"
#include "support/devserver/DevModuleRules.h"
#include "support/devserver/DevRuleRegistry.h"
#include "support/devserver/DevStates.h"

namespace testsupport {

class DevBattleRules;
class DevLegions;

// Each legion's events by id: what is left of each, and the highest passed.
class DevLegionDungeons : public DevState {
public:
    static constexpr int64_t EVENTS = 25, PLACES = 5, OPEN = 10000, LOCKED = -1;
    static constexpr double SCRIPTED_SECONDS = 600;
    static constexpr int64_t SCRIPTED_DAMAGE = 1500;

    explicit DevLegionDungeons(DevLegions& legions) : _legions(legions) {}

    struct Progress {
        std::map<int64_t, int64_t> left;  // event id -> curProgress
        int64_t maxPassId = 0;
        double nextScripted = -1;
    };
    Progress& of(uint64_t legionId);
    // Takes `share` (of OPEN) off the event; at 0 it is passed and the next opens.
    // Gives whether this passed it.
    bool damage(Progress& progress, int64_t eventId, int64_t share);
    void settle(double now) override;

private:
    DevLegions& _legions;
    std::map<uint64_t, Progress> _byLegion;
};

// A role's fights and boxes of the legion dungeon.
struct DevLegionDungeonDay : DevState {
    int64_t day = 0;
    std::set<int64_t> fought;  // today's events
    std::set<int64_t> boxes;   // events whose box the role has not opened
};

class DevLegionDungeonRules : public DevModuleRules {
public:
    static constexpr int BAD_REQUEST = -1, NOT_ALLOWED = -2, SHORT = -3;
    static constexpr int64_t CHALLENGES = 5, KILL_BUILD = 10, BOX_TAEL = 10000;

    DevLegionDungeonRules(const DevServices& services, DevBattleRules& battles);

    std::vector<uint32_t> commands() const override { return {270000, 270001, 270002, 270003, 270004}; }
    std::optional<engine::Value> answer(const DevCall& call) override;
    void newRole(DevRole& role, double now) override;

private:
    engine::Value events(const DevLegionDungeons::Progress& progress, const DevLegionDungeonDay& day,
                         const std::vector<int64_t>& ids) const;
    engine::Value summary(const DevLegionDungeons::Progress& progress, const DevLegionDungeonDay& day);
    // 0 when the role may fight the event now, else the refusal.
    int mayFight(const DevLegionDungeons::Progress& progress, const DevLegionDungeonDay& day, int64_t id) const;
    engine::Value fight(const DevCall& call, DevLegionDungeons::Progress& progress, DevLegionDungeonDay& day);
    engine::Value openBox(const DevCall& call, DevLegionDungeonDay& day);

    DevServices _services;
    DevBattleRules& _battles;
    DevLegions& _legions;
    DevLegionDungeons& _dungeons;
};

}  // namespace testsupport
