#pragma once
// The development server's bandit camps (module 34), shared by every
// account. The world starts with the camps DevWorldMap placed; each new role
// also finds CAMPS_PER_CITY camps of the lowest-level PanditMonsterConfig
// rows on free tiles a few tiles from its city. The full role data lists
// the camps within KNOWN_RADIUS of the role's city (banditDungeonInfos).
//
// 340001 {id, infos, saveTraffic} attacks a camp with the troops sent (as
// many of each type as the role holds, one stack a post: DevTroops::fighters;
// the counsellor stays out) for one
// crusade energy: the battle is resolved by DevBattleResolver against the
// camp's bandits (its row's MonsterGroupConfig group, the soldier types of
// their MonsterConfig models; for a row without a group, more bandits the
// higher its level), pushed as 50000 {rc, battle, saveTraffic as sent}, and
// its fallen leave the role and are wounded by FightLostConfig's rates of
// LOSS_TYPE (DevBattleRules::takeFallen); the role's mailbox gets the attack
// report, whose replay sends the battle again. A camp beaten rests REST_SECONDS. The reply is {rs 0, banditInfo} or UNKNOWN,
// RESTING, NO_ENERGY. A won camp gives its row's reward groups, which the
// client's tables leave to the server (DevBanditRewards.json): the
// `firstreward` groups at the role's first victory over that row, the
// `fixreward` groups at every one, and each drop of the `randreward` groups
// with its chance; the battle's `reward.rewardInfo` lists what was given
// {power, typeid, num} in that order, and a defeat gives nothing. When its rest is over a camp breaks up and gathers
// again on the next free tile of its round about where it was placed. 340000
// {id} asks a rest's end: {rs -2, id, remainRestTime} while the camp rests,
// else {rs 0, banditInfo}. Whoever else knows a camp that starts resting or
// moves (its old or new tile within KNOWN_RADIUS of their city) hears 340002
// {infos} with its record.
#include <cstdint>
#include <map>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Value.h"
#include "support/devserver/DevBattleResolver.h"
#include "support/devserver/DevMailbox.h"
#include "support/devserver/DevModuleRules.h"
#include "support/devserver/DevRuleRegistry.h"
#include "support/devserver/DevStates.h"

namespace testsupport {

class DevWorldMap;

struct DevBanditCamp {
    using Tile = std::pair<int64_t, int64_t>;
    int64_t id = 0;
    Tile home;          // where it was placed: its site, or the city it was placed by
    Tile tile;          // where it stands
    int round = -1;     // the tile of its round around home it stands on; -1: home itself
    int64_t eventId = 1;
    double restEnd = 0;  // server clock; 0: not resting
};

// Every camp, by id and by tile.
class DevBanditCamps : public DevState {
public:
    using Tile = DevBanditCamp::Tile;
    static constexpr int KNOWN_RADIUS = 15;

    DevBanditCamps(DevWorld& world, const DevWorldMap& map);

    // A camp near home, on the first free tile of its round from `round`;
    // none when every tile of the round is taken.
    const DevBanditCamp* placeNear(Tile home, int round, int64_t eventId);
    DevBanditCamp* find(int64_t id);
    engine::Value record(const DevBanditCamp& camp, double now) const;
    // The camps within KNOWN_RADIUS of the tile.
    engine::Value around(Tile centre, double now) const;
    bool resting(const DevBanditCamp& camp, double now) const;
    // Starts the camp's rest and tells those who know it, but the attacker.
    void rest(DevBanditCamp& camp, double seconds, double now, const std::string& attacker);
    bool standsOn(Tile tile) const { return _byTile.count(tile) > 0; }
    std::size_t size() const { return _byId.size(); }

    // Camps whose rest is over move on; a poll touches only those.
    void settle(double now) override;

private:
    bool moveOn(DevBanditCamp& camp, int from);
    void tell(const DevBanditCamp& camp, const std::vector<Tile>& tiles, const std::string& except, double now);

    DevWorld& _world;
    const DevWorldMap& _map;
    std::map<int64_t, DevBanditCamp> _byId;
    std::map<Tile, int64_t> _byTile;
    std::set<std::pair<double, int64_t>> _restEnds;  // (end, camp id) of every rest
};

// The PanditMonsterConfig rows a role has beaten, whose first rewards it had.
struct DevBanditVictories : DevState {
    std::set<int64_t> rows;
};

class DevBanditRules : public DevModuleRules {
public:
    static constexpr int CAMPS_PER_CITY = 3;
    static constexpr double REST_SECONDS = 300;
    static constexpr int UNKNOWN = -1, RESTING = -2, NO_ENERGY = -3;
    static constexpr int CRUSADE_ENERGY = 121;
    static constexpr int BATTLE_TYPE = 2;  // fought as an explore battle
    static constexpr int LOSS_TYPE = 9;    // but its fallen are lost and wounded as a camp's

    explicit DevBanditRules(const DevServices& services);

    std::vector<uint32_t> commands() const override;
    std::optional<engine::Value> answer(const DevCall& call) override;
    void newRole(DevRole& role, double now) override;

private:
    engine::Value restEnded(int64_t id, double now);
    engine::Value attack(const engine::Value& request, DevRole& role, double now, int64_t wallSeconds);
    DevFightReport report(const DevBanditCamp& camp, const DevBattleOutcome& outcome,
                          const std::vector<DevFighter>& attackers, const DevRole& role) const;
    std::vector<DevFighter> bandits(int64_t eventId);
    // Gives the role a won camp's rewards and lists them as the battle's rewardInfo.
    engine::Value reward(int64_t eventId, DevRole& role, uint64_t seed);

    DevServices _services;
    DevBattleResolver _resolver;
    std::vector<int64_t> _lowestRows;  // PanditMonsterConfig ids, lowest level first
    engine::Value _rewardGroups;       // group id -> drops [power, typeid, num, percent]
    int64_t _lastBattleId = 0;
};

}  // namespace testsupport
