#pragma once
// The development server's teams out on the world map. A team sent (80001
// {team, x, y}; one stack a post, the first member with soldiers) leaves the
// role's soldiers and marches to the tile for
// marchSeconds() (80012 answers the same time): to a city it fights the
// city's garrison with the battle resolver (a city under protection refuses
// the attack, PROTECTED, and nobody leaves) and comes back with its
// survivors; to a resource point it collects the row's `product` a second
// until its load (the members' ArmKindsConfig `load`) is full; a garrison
// (80013) stays on the tile until called back. Coming back takes the march
// time again; the survivors rejoin the role and what they collected goes to
// the role's resource. Every change is pushed as the task team (80104) and
// the end of a team as 80103 {id}. 80004 {id} speeds a marching team up to
// its arrival for one gold a started minute left, or calls a collecting or
// garrisoned team back. Times are the server clock's; settle(now) moves
// every team on, with its pushes in its role's journal.
#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Value.h"
#include "support/devserver/DevBattleResolver.h"
#include "support/devserver/DevStates.h"

namespace testsupport {

class DevRole;
class DevTables;
class DevWorld;

class DevMarches : public DevState {
public:
    using Tile = std::pair<int64_t, int64_t>;
    static constexpr double SECONDS_PER_TILE = 6;
    static constexpr int64_t MIN_SECONDS = 5;
    static constexpr int GOLD = 206;
    static constexpr int NOT_A_TARGET = 1, BAD_TEAM = 2, NOT_OURS = 3, NO_GOLD = 4, PROTECTED = 5;
    // Task team types.
    static constexpr int MARCH = 1, RETURN = 2, COLLECT = 3, TO_GARRISON = 4, GARRISON = 5;
    // The garrison of a city: GARRISON_PER_LEVEL soldiers of the first kind a level.
    static constexpr int64_t GARRISON_PER_LEVEL = 10;

    DevMarches(DevWorld& world, DevTables& tables) : _world(world), _tables(tables), _resolver(tables) {}

    static int64_t marchSeconds(Tile from, Tile to);

    // The replies; `rs` 0 on success.
    engine::Value send(DevRole& role, const engine::Value& request, bool garrison, double now);
    engine::Value speedUpOrRecall(DevRole& role, int64_t id, double now);
    // Ends every team of the role at once, its soldiers home (the city moved).
    void endAll(DevRole& role);

    // The role's task teams as the role data lists them.
    engine::Value taskTeams(const DevRole& role, double now) const;
    void settle(double now) override;

private:
    enum class Phase { Going, Collecting, Staying, Returning };
    struct March {
        int64_t id = 0;
        std::string account;
        bool garrison = false;
        std::vector<DevFighter> team;
        Tile start, target;
        Phase phase = Phase::Going;
        double from = 0, until = 0;  // the phase's start and, for a move, its end
        int resRow = 0;      // the point collected, 0 for none
        int64_t load = 0, product = 0, collected = 0;
        std::string targetName;
        int64_t targetLevel = 0;
    };

    engine::Value record(const March& m, double now) const;
    void push(DevRole& role, const March& m, double now);
    void arrive(March& m, DevRole& role);
    void comeBack(March& m, double at);
    void finish(const March& m, DevRole& role);
    int64_t collectedAt(const March& m, double at) const;

    DevWorld& _world;
    DevTables& _tables;
    DevBattleResolver _resolver;
    std::map<int64_t, March> _marches;  // by id
    int64_t _lastId = 0;
};

}  // namespace testsupport
