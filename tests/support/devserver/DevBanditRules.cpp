/*
 * Keeps bandit camps on the world map and fights them for the roles. DevBanditCamps holds the
 * camps by id, an index from tile to id and an ordered set of rest ends, and these three must
 * change together. DevBanditRules places camps for a new role's city and answers two commands,
 * each time settling ended rests first. A won attack puts the camp to rest; when the rest is over,
 * settle moves the camp to another tile near its home and pushes the change to the cities close
 * enough to know it.
 */
#include "support/devserver/DevBanditRules.h"

#include <algorithm>
#include <array>
#include <cstdlib>
#include <random>

#include "engine/io/FileUtils.h"
#include "support/TestPaths.h"
#include "support/devserver/DevBattleRules.h"
#include "support/devserver/DevMailbox.h"
#include "support/devserver/DevMapRules.h"
#include "support/devserver/DevRole.h"
#include "support/devserver/DevTables.h"
#include "support/devserver/DevTroops.h"
#include "support/devserver/DevWorld.h"
#include "support/devserver/DevWorldMap.h"

namespace testsupport {
namespace {

using engine::Value;
using Tile = DevBanditCamp::Tile;

constexpr uint32_t REST_ENDED = 340000, ATTACK = 340001, CAMPS_CHANGED = 340002;
constexpr std::size_t MAX_MEMBERS = 6;
// The tiles a camp stands on around where it was placed, in the order it moves.
constexpr std::array<Tile, 4> ROUND = {{{2, 1}, {-3, 2}, {1, -3}, {-2, -2}}};
// Bandits per camp level: infantry and archers.
constexpr int INFANTRY = 101, ARCHERS = 201;
constexpr int ITEM = 401, RESOURCE = 407;

// Measures a square, not a circle: with radius 3 the tile (3, 3) is still within reach of (0, 0).
bool within(Tile a, Tile b, int64_t radius) {
    return std::abs(a.first - b.first) <= radius && std::abs(a.second - b.second) <= radius;
}

}  // namespace

DevBanditCamps::DevBanditCamps(DevWorld& world, const DevWorldMap& map) : _world(world), _map(map) {
    for (const DevBanditSite& site : map.banditSites()) {
        DevBanditCamp camp;
        // Ids count up from 1 in the order of the map's sites. These camps start on their home
        // tile itself, unlike those from placeNear, which start on a tile of ROUND.
        camp.id = static_cast<int64_t>(_byId.size()) + 1;
        camp.home = camp.tile = {site.x, site.y};
        camp.eventId = site.eventId;
        _byTile[camp.tile] = camp.id;
        _byId[camp.id] = camp;
    }
}

// Takes an id one above the highest in use. When none of the four tiles around the home is free,
// it returns null and stores nothing.
const DevBanditCamp* DevBanditCamps::placeNear(Tile home, int round, int64_t eventId) {
    DevBanditCamp camp;
    camp.id = _byId.empty() ? 1 : _byId.rbegin()->first + 1;
    camp.home = home;
    camp.eventId = eventId;
    if (!moveOn(camp, round)) return nullptr;
    return &(_byId[camp.id] = camp);
}

// Tries the offsets of ROUND beginning at from and wrapping: from 3 it tries 3, 0, 1, 2. With home
// (10, 10), round 1 is the tile (7, 12). Offsets count from the home and not from the present
// tile, so a camp never drifts away. If nothing is free the camp keeps its tile and round.
bool DevBanditCamps::moveOn(DevBanditCamp& camp, int from) {
    for (std::size_t k = 0; k < ROUND.size(); ++k) {
        const int round = static_cast<int>((static_cast<std::size_t>(from) + k) % ROUND.size());
        const Tile to{camp.home.first + ROUND[static_cast<std::size_t>(round)].first,
                      camp.home.second + ROUND[static_cast<std::size_t>(round)].second};
        if (!_map.isFree(to.first, to.second)) continue;
        // The old entry goes only if it is this camp's own. A camp just being placed has not stood
        // anywhere yet, and its initial tile may be indexed for another camp.
        if (auto at = _byTile.find(camp.tile); at != _byTile.end() && at->second == camp.id) _byTile.erase(at);
        camp.tile = to;
        camp.round = round;
        _byTile[to] = camp.id;
        return true;
    }
    return false;
}

DevBanditCamp* DevBanditCamps::find(int64_t id) {
    auto found = _byId.find(id);
    return found == _byId.end() ? nullptr : &found->second;
}

// A restEnd of 0 means no rest is running.
bool DevBanditCamps::resting(const DevBanditCamp& camp, double now) const {
    return camp.restEnd > 0 && !DevRole::due(camp.restEnd, now);
}

Value DevBanditCamps::record(const DevBanditCamp& camp, double now) const {
    return Value::map({{"id", camp.id},
                       {"x", camp.tile.first},
                       {"y", camp.tile.second},
                       {"eventId", camp.eventId},
                       {"remainRestTime", resting(camp, now) ? DevRole::secondsLeft(camp.restEnd, now) : 0}});
}

Value DevBanditCamps::around(Tile centre, double now) const {
    Value camps = Value::list();
    // Looks up every tile of the square instead of walking through all camps, so the cost depends
    // on the radius and not on how many camps there are.
    for (int64_t x = centre.first - KNOWN_RADIUS; x <= centre.first + KNOWN_RADIUS; ++x)
        for (int64_t y = centre.second - KNOWN_RADIUS; y <= centre.second + KNOWN_RADIUS; ++y)
            if (auto found = _byTile.find({x, y}); found != _byTile.end())
                camps.push(record(_byId.at(found->second), now));
    return camps;
}

void DevBanditCamps::rest(DevBanditCamp& camp, double seconds, double now, const std::string& attacker) {
    // The set is keyed by end and id, so the old pair must go while camp.restEnd still holds its
    // value. Left behind, it would end the new rest too early.
    if (camp.restEnd > 0) _restEnds.erase({camp.restEnd, camp.id});
    camp.restEnd = now + seconds;
    _restEnds.insert({camp.restEnd, camp.id});
    // The attacker is left out because the answer to its attack already carries the camp's new
    // record.
    tell(camp, {camp.tile}, attacker, now);
}

void DevBanditCamps::settle(double now) {
    std::vector<int64_t> ended;
    // The set is sorted by end time, so the loop can stop at the first rest that is not yet due.
    while (!_restEnds.empty() && DevRole::due(_restEnds.begin()->first, now)) {
        ended.push_back(_restEnds.begin()->second);
        _restEnds.erase(_restEnds.begin());
    }
    // Camps whose rests ended together move in the order of their ids, as
    // their tiles may be each other's next.
    std::sort(ended.begin(), ended.end());
    for (int64_t id : ended) {
        DevBanditCamp& camp = _byId.at(id);
        camp.restEnd = 0;
        // Remembered before the move, so that cities near the tile the camp leaves are told as
        // well as those near the new one.
        const Tile from = camp.tile;
        // A camp on round 3 passes 4, which wraps to 0. The result can be ignored: a camp that
        // finds no free tile stays, and its push then only reports the end of the rest.
        moveOn(camp, camp.round + 1);
        tell(camp, {from, camp.tile}, "", now);
    }
}

void DevBanditCamps::tell(const DevBanditCamp& camp, const std::vector<Tile>& tiles, const std::string& except,
                          double now) {
    const Value push = Value::map({{"infos", Value::list({record(camp, now)})}});
    // Each account gets at most one push, even when it lies near both the old and the new tile.
    for (const auto& [account, city] : _world.states().get<DevCityTiles>().byAccount) {
        if (account == except) continue;
        const bool knows = std::any_of(tiles.begin(), tiles.end(),
                                       [&](Tile tile) { return within(tile, city, KNOWN_RADIUS); });
        if (!knows) continue;
        if (DevRole* role = _world.role(account)) role->journal().push(34, CAMPS_CHANGED, push);
    }
}

DevBanditRules::DevBanditRules(const DevServices& services) : _services(services), _resolver(services.tables) {
    DevStates& states = _services.world.states();
    states.add<DevBanditCamps>(_services.world, states.get<DevWorldMap>());
    std::vector<std::pair<int64_t, int64_t>> rows;
    for (const Value& row : _services.tables.rows("PanditMonsterConfig"))
        rows.push_back({row["lv"].asInt(), row["ID"].asInt()});
    // Pairs sort by level and then by id, so _lowestRows begins with the weakest bandits and rows
    // of equal level keep a fixed order.
    std::sort(rows.begin(), rows.end());
    for (const auto& [lv, id] : rows) _lowestRows.push_back(id);
    _rewardGroups = engine::parseJson(
        engine::FileUtils::readPath(
            testsupport::sourceDir() + "/tests/support/devserver/DevBanditRewards.json", 1u << 20)
            .value_or(""))["groups"];
}

// Camp i gets the i-th weakest row and starts its search at round i, which spreads a city's camps
// over different tiles. There are no more camps than rows, and a camp without a free tile is
// simply not placed. The city's tile must be known by now.
void DevBanditRules::newRole(DevRole& role, double) {
    role.states().add<DevBanditVictories>();
    auto& camps = _services.world.states().get<DevBanditCamps>();
    const Tile home = _services.world.states().get<DevCityTiles>().tileOf(role);
    for (int i = 0; i < CAMPS_PER_CITY && static_cast<std::size_t>(i) < _lowestRows.size(); ++i)
        camps.placeNear(home, i, _lowestRows[static_cast<std::size_t>(i)]);
}

std::vector<uint32_t> DevBanditRules::commands() const { return {REST_ENDED, ATTACK}; }

std::optional<Value> DevBanditRules::answer(const DevCall& call) {
    if (!call.role) return std::nullopt;
    // Nothing here runs on a timer, so rests that have ended are caught up on here. Without it a
    // camp whose time is over would still stand on its old tile.
    _services.world.states().get<DevBanditCamps>().settle(call.now);
    switch (call.cmdId) {
        case REST_ENDED: return restEnded(call.fields["id"].asInt(), call.now);
        case ATTACK: return attack(call.fields, *call.role, call.now, call.serverTime);
        default: return std::nullopt;
    }
}

Value DevBanditRules::restEnded(int64_t id, double now) {
    auto& camps = _services.world.states().get<DevBanditCamps>();
    const DevBanditCamp* camp = camps.find(id);
    if (!camp) return Value::map({{"rs", UNKNOWN}});
    if (camps.resting(*camp, now))
        return Value::map({{"rs", RESTING}, {"id", id}, {"remainRestTime", DevRole::secondsLeft(camp->restEnd, now)}});
    return Value::map({{"rs", 0}, {"banditInfo", camps.record(*camp, now)}});
}

std::vector<DevFighter> DevBanditRules::bandits(int64_t eventId) {
    DevTables& tables = _services.tables;
    const Value row = tables.byId("PanditMonsterConfig", eventId);
    const Value group = tables.byId("MonsterGroupConfig", row["monstergroup"].asInt());
    std::vector<DevFighter> out;
    // Each position column holds a pair of monster id and number; anything else leaves that post
    // empty. The post number is kept, so a group with positions 1 and 4 fights at posts 1 and 4.
    // Without a group the loop does not run.
    for (int post = 1; group.isMap() && post <= static_cast<int>(MAX_MEMBERS); ++post) {
        const Value place = DevTables::json(group["position" + std::to_string(post)]);
        if (place.size() != 2) continue;
        const int type = tables.byId("MonsterConfig", place[0].asInt())["model"].asInt32();
        if (type > 0 && place[1].asInt() > 0) out.push_back({post, type, place[1].asInt()});
    }
    if (!out.empty()) return out;
    // A row without a group of its own: bandits by the camp's level.
    const int64_t level = std::max<int64_t>(1, row["lv"].asInt());
    // Level 5 gives 10 infantry and 5 archers; the level counts as at least 1, so there is always
    // someone to fight.
    return {{1, INFANTRY, level * 2}, {2, ARCHERS, level}};
}

Value DevBanditRules::reward(int64_t eventId, DevRole& role, uint64_t seed) {
    const Value row = _services.tables.byId("PanditMonsterConfig", eventId);
    // Inserting both asks and records: it is true only the first time this role beats this row, no
    // matter which camp carried it. For that reason reward may be called only after a win.
    const bool first = role.state<DevBanditVictories>().rows.insert(eventId).second;
    std::mt19937_64 draws(seed);
    Value given = Value::list();
    for (const char* column : {"firstreward", "fixreward", "randreward"}) {
        if (!first && std::string(column) == "firstreward") continue;
        for (const Value& group : DevTables::json(row[column]).items()) {
            // The groups are keyed by text, so a group id is turned into its JSON form before the
            // lookup.
            for (const Value& drop : _rewardGroups[group.toJson()].items()) {
                // The draw lies between 0 and 99 and the fourth field is a chance in percent: 30
                // passes for draws 0 to 29, 100 always and 0 never. Each drop uses one draw, so
                // adding or reordering drops changes what a given seed yields.
                if (static_cast<int64_t>(draws() % 100) >= drop[3].asInt()) continue;
                const int what = drop[1].asInt32();
                const int64_t num = drop[2].asInt();
                if (drop[0].asInt() == RESOURCE) {
                    role.setAttr(what, role.attr(what) + num);
                } else if (drop[0].asInt() == ITEM) {
                    role.setItem(what, role.item(what) + num);
                    role.journal().made(DevJournal::Ledger::Item, what);
                } else {
                    // Skips the push below, so the list shows only what the role really received.
                    continue;
                }
                given.push(Value::map({{"power", drop[0]}, {"typeid", what}, {"num", num}}));
            }
        }
    }
    return given;
}

// Must be called after the reward has been set in the battle, since it copies the reward from
// there. The soldiers listed are those sent out, not those left, joined as name×number with spaces
// between.
DevFightReport DevBanditRules::report(const DevBanditCamp& camp, const DevBattleOutcome& outcome,
                                      const std::vector<DevFighter>& attackers, const DevRole& role) const {
    const Value row = _services.tables.byId("PanditMonsterConfig", camp.eventId);
    DevFightReport report;
    for (const DevFighter& f : attackers) {
        if (!report.posSoldier.empty()) report.posSoldier += " ";
        report.posSoldier += _services.tables.byId("ArmKindsConfig", f.typeId)["name"].asText() + "×" +
                             std::to_string(f.num);
    }
    report.aim = row["name"].asText();
    report.level = row["lv"].asInt();
    report.posX = camp.tile.first;
    report.posY = camp.tile.second;
    report.won = outcome.won;
    report.battleId = outcome.battle["id"].asInt();
    report.defentIcon = row["icon"].asInt();
    report.attacker = {role.name, outcome.lost};
    report.defender = {report.aim, outcome.defenderLost};
    report.reward = outcome.battle["reward"]["rewardInfo"];
    return report;
}

Value DevBanditRules::attack(const Value& request, DevRole& role, double now, int64_t wallSeconds) {
    auto& camps = _services.world.states().get<DevBanditCamps>();
    DevBanditCamp* camp = camps.find(request["id"].asInt());
    if (!camp) return Value::map({{"rs", UNKNOWN}});
    // All refusals come before the energy is taken and the battle is numbered, so a refused attack
    // leaves the role as it was.
    if (camps.resting(*camp, now)) return Value::map({{"rs", RESTING}});
    if (role.attr(CRUSADE_ENERGY) <= 0) return Value::map({{"rs", NO_ENERGY}});

    const std::vector<DevFighter> attackers = DevTroops::fighters(request["infos"], role);
    // One energy goes whether the attack succeeds or not.
    role.setAttr(CRUSADE_ENERGY, role.attr(CRUSADE_ENERGY) - 1);
    // Role number 2 against camp 5 gives 2 * 7919 + 5 = 15843. The same role and camp always share
    // this seed, while the drops below add the battle id and so differ from fight to fight.
    const uint64_t seed = static_cast<uint64_t>(role.number()) * 7919 + static_cast<uint64_t>(camp->id);
    DevBattleOutcome outcome = _resolver.resolve(++_lastBattleId, BATTLE_TYPE, attackers, bandits(camp->eventId), seed);
    // The losses are replaced by what takeFallen returns, and the report below shows these
    // figures.
    outcome.lost = DevBattleRules::takeFallen(_services.tables, LOSS_TYPE, outcome.lost, role);
    if (outcome.won) {
        ++role.deeds.banditWins;
        const uint64_t drawSeed = seed + static_cast<uint64_t>(_lastBattleId);
        outcome.battle["reward"].set("rewardInfo", reward(camp->eventId, role, drawSeed));
        // Resting does not move the camp, so the report still names the tile of the fight. The
        // record in the answer is taken afterwards and shows the rest that has just begun.
        camps.rest(*camp, REST_SECONDS, now, role.account());
    }
    const Value battle = Value::map({{"rc", outcome.won ? 0 : 1},
                                     {"battle", outcome.battle},
                                     {"saveTraffic", request["saveTraffic"].asInt()}});
    // The same battle value goes to the role as a push and into its mailbox with the report, so
    // both show the same fight and reward.
    role.journal().push(5, 50000, battle);
    role.state<DevMailbox>().deliverReport(role, report(*camp, outcome, attackers, role).infos(wallSeconds),
                                           wallSeconds, battle);
    return Value::map({{"rs", 0}, {"banditInfo", camps.record(*camp, now)}});
}

}  // namespace testsupport
