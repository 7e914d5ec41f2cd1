/*
 * Runs the legion melee in repeating rounds worked out from the clock. settle() must be called to
 * move it on: it opens a round, signs up the scripted legions, notices phase changes and fights
 * the stages that have come due. Roles enter and leave through signUp() and cancel() in phase 1;
 * fightStage() then works on the same sides and entries, marking fighters out and ranking legions.
 * Reports, rankings and progress are read from that shared state, which lasts until the next round
 * starts.
 */
#include "support/devserver/DevMelee.h"

#include <algorithm>

#include "support/devserver/DevBattleActivities.h"
#include "support/devserver/DevLegions.h"
#include "support/devserver/DevRole.h"
#include "support/devserver/DevTables.h"
#include "support/devserver/DevTroops.h"
#include "support/devserver/DevWorld.h"

namespace testsupport {

using engine::Value;

namespace {

// Matched by name against DevLegions; a name it does not hold is simply skipped.
constexpr const char* SCRIPTED_LEGIONS[] = {"西凉铁骑", "虎豹骑"};
// Report types. fightStage() starts with DUEL and raises it when the duel also knocks out a legion
// or decides the round.
constexpr int64_t DUEL = 1, ELIMINATED = 2, WON = 3;

// The share of a camp's soldiers left after a battle, in percent.
int64_t percentLeft(const std::vector<DevFighter>& camp, const std::map<int, int64_t>& lost) {
    int64_t total = 0, gone = 0;
    for (const DevFighter& f : camp) total += f.num;
    for (const auto& [type, num] : lost) gone += num;
    // Rounds down: 200 soldiers with 1 lost give 99, with 50 lost 75. A camp with no soldiers
    // gives 0 instead of dividing by zero.
    return total > 0 ? std::max<int64_t>(0, (total - gone) * 100 / total) : 0;
}

// Turns a stored line-up back into fighters, dropping posts outside the resolver's range and
// stacks without soldiers.
std::vector<DevFighter> stacks(const Value& fightInfos) {
    std::vector<DevFighter> out;
    for (const Value& m : fightInfos.items()) {
        const int post = m["post"].asInt32();
        if (post < DevBattleResolver::FIRST_POST || post > DevBattleResolver::LAST_POST || m["num"].asInt() <= 0)
            continue;
        out.push_back({post, m["typeid"].asInt32(), m["num"].asInt()});
    }
    return out;
}

}  // namespace

DevMelee::DevMelee(DevWorld& world, DevTables& tables) : _world(world), _tables(tables), _resolver(tables) {}

int64_t DevMelee::state(double now) const { return DevBattleActivities::meleeState(now); }

void DevMelee::settle(double now) {
    const int64_t round = static_cast<int64_t>(std::max(now, 0.0) / DevBattleActivities::MELEE_PERIOD);
    // Read before the round change below resets _phase to -1. Until some phase has been seen,
    // changes are taken in silently; later ones are pushed.
    const bool announce = _phase >= 0;
    if (round != _round) {
        _round = round;
        // No real phase equals -1, so the phase block below runs for the new round even if it
        // opens in the same phase number as before.
        _phase = -1;
        startRound();
        // Scripted fighters are dated to the start of the round in server time, however late this
        // call comes.
        signScripted(static_cast<int64_t>(static_cast<double>(round) * DevBattleActivities::MELEE_PERIOD + _wallOffset));
    }
    const int64_t phase = state(now);
    if (phase != _phase) {
        _phase = phase;
        const double roundStart = static_cast<double>(round) * DevBattleActivities::MELEE_PERIOD;
        if (phase == 3) {
            int64_t legions = 0;
            // A legion whose members have all cancelled keeps its side with no entries, so only
            // sides with entries count. Fewer than two means there is no fight this round.
            for (const Side& side : _sides) legions += side.entries.empty() ? 0 : 1;
            _failed = legions < 2;
            // Taken once, before the first duel, so it stays fixed as the total while _stagesDone
            // counts up.
            _allStages = _failed ? 0 : duelsLeft();
            _stagesDone = 0;
            // A fight first seen late still has its stages at their times.
            _nextStage = roundStart + DevBattleActivities::MELEE_SIGN_UP + DevBattleActivities::MELEE_WAIT;
        }
        if (announce) pushAll(33, 330100, Value::map({{"activityState", phase}}));
    }
    // Catches up on all stages already due, each dated to its own time and not to `now`. If the
    // first was due 2.5 intervals ago, this fights three in a row, unless the duels run out first.
    while (_phase == 3 && !_failed && now >= _nextStage && duelsLeft() > 0) {
        fightStage(static_cast<int64_t>(_nextStage + _wallOffset));
        _nextStage += STAGE_SECONDS;
    }
}

// Clears what belongs to one round. Cool-downs and the battle counter are kept, so a cool-down can
// reach into the next round and battle ids do not repeat.
void DevMelee::startRound() {
    _failed = false;
    _sides.clear();
    _reports.clear();
    _battles.clear();
    _stagesDone = _allStages = 0;
}

void DevMelee::signScripted(int64_t serverTime) {
    auto* legions = _world.states().find<DevLegions>();
    if (!legions) return;
    for (const char* name : SCRIPTED_LEGIONS) {
        DevLegions::Legion* legion = legions->legionNamed(name);
        if (!legion) continue;
        Side* side = sideOf(legion->id);
        if (!side) {
            _sides.push_back({legion->id, legion->name, legion->level, {}, 0});
            side = &_sides.back();
        }
        for (const DevLegions::Member& member : legion->members) {
            // Members with an account belong to roles, who must sign up themselves; only the
            // scripted ones are entered here.
            if (!member.account.empty()) continue;
            Entry entry;
            entry.playerId = member.playerId;
            entry.name = member.name;
            entry.level = SCRIPTED_LEVEL;
            entry.capacity = member.capacity;
            entry.enrollTime = serverTime;
            entry.fightInfos = Value::list({Value::map({{"post", 1}, {"typeid", SCRIPTED_SOLDIER}, {"num", SCRIPTED_STACK}})});
            side->entries.push_back(entry);
        }
    }
}

DevMelee::Side* DevMelee::sideOf(uint64_t legionId) {
    for (Side& side : _sides)
        if (side.legionId == legionId) return &side;
    return nullptr;
}

// Searches all legions, so a player who is signed up counts as signed up whichever legion is
// asking.
const DevMelee::Entry* DevMelee::entryOf(uint64_t playerId) const {
    for (const Side& side : _sides)
        for (const Entry& entry : side.entries)
            if (entry.playerId == playerId) return &entry;
    return nullptr;
}

// Seconds of cool-down remaining, 0 for an account that never cancelled or whose time has passed.
double DevMelee::coolLeft(const std::string& account, double now) const {
    const auto it = _coolEnd.find(account);
    return it == _coolEnd.end() ? 0 : std::max(0.0, it->second - now);
}

int DevMelee::signUp(DevRole& role, uint64_t legionId, const std::string& legionName, int64_t legionLevel,
                     const Value& fightInfos, double now, int64_t serverTime) {
    constexpr int BAD = -1, NOT_NOW = -2, COOLING = -3;
    // The phase and an existing entry are checked before the cool-down, so outside sign-up a
    // cooling player gets NOT_NOW.
    if (state(now) != 1 || entryOf(role.playerId())) return NOT_NOW;
    if (coolLeft(role.account(), now) > 0) return COOLING;
    const std::vector<DevFighter> held = DevTroops::fighters(fightInfos, role);
    if (held.empty()) return BAD;
    // The stored line-up is rebuilt from the fighters that DevTroops gave back, not copied from
    // the request.
    Value line = Value::list();
    int64_t capacity = 0;
    for (const DevFighter& f : held) {
        line.push(Value::map({{"post", f.post}, {"typeid", f.typeId}, {"num", f.num}}));
        const Value kind = _tables.byId("ArmKindsConfig", f.typeId);
        // Strength is each soldier's hpmax plus atk: 10 soldiers with 20 and 5 add 250.
        capacity += f.num * (kind["hpmax"].asInt() + kind["atk"].asInt());
    }
    Side* side = sideOf(legionId);
    // The first member to sign up creates the legion's side. The order of sides matters later, as
    // fightStage() pairs the first two still in.
    if (!side) {
        _sides.push_back({legionId, legionName, legionLevel, {}, 0});
        side = &_sides.back();
    }
    Entry entry;
    entry.account = role.account();
    entry.playerId = role.playerId();
    entry.name = role.name;
    entry.level = role.attr(110);
    entry.capacity = capacity;
    entry.enrollTime = serverTime;
    entry.fightInfos = line;
    side->entries.push_back(entry);
    return 0;
}

int DevMelee::cancel(DevRole& role, uint64_t legionId, double now) {
    Side* side = sideOf(legionId);
    // Wrong phase, a legion without a side and a player without an entry all give the same -2.
    if (state(now) != 1 || !side) return -2;
    auto& entries = side->entries;
    const auto it = std::find_if(entries.begin(), entries.end(),
                                 [&](const Entry& e) { return e.playerId == role.playerId(); });
    if (it == entries.end()) return -2;
    entries.erase(it);
    // The cool-down starts only on a real cancellation, and signUp() refuses the account until it
    // ends.
    _coolEnd[role.account()] = now + ENROLL_COOL;
    return 0;
}

int64_t DevMelee::duelsLeft() const {
    int64_t fighters = 0, legions = 0;
    for (const Side& side : _sides) {
        int64_t in = 0;
        for (const Entry& e : side.entries) in += e.out ? 0 : 1;
        fighters += in;
        legions += in > 0 ? 1 : 0;
    }
    // Each duel knocks out one fighter, so this is the most that can still be fought: legions with
    // 3 and 2 fighters left give 4. The fight can end sooner, because with a single legion
    // standing the result is 0 however many of its fighters remain.
    return legions >= 2 ? fighters - 1 : 0;
}

void DevMelee::fightStage(int64_t serverTime) {
    // Holds pointers into _sides, so no side may be added while a stage is fought.
    std::vector<Side*> in;
    for (Side& side : _sides)
        if (std::any_of(side.entries.begin(), side.entries.end(), [](const Entry& e) { return !e.out; }))
            in.push_back(&side);
    if (in.size() < 2) return;
    // The first entry not yet out fights. A winner therefore stays at the front and fights again
    // in the next stage if its legion is still among the first two.
    auto front = [](Side& side) -> Entry& {
        return *std::find_if(side.entries.begin(), side.entries.end(), [](const Entry& e) { return !e.out; });
    };
    Entry& attacker = front(*in[0]);
    Entry& defender = front(*in[1]);
    // Line-ups are read from the entries, which losses never change, so a winner enters its next
    // duel at full strength.
    const std::vector<DevFighter> a = stacks(attacker.fightInfos), d = stacks(defender.fightInfos);
    const int64_t battleId = ++_lastBattle;
    // The battle id alone sets the seed, as id * 7919, and also files the battle record for
    // replay.
    DevBattleOutcome outcome = _resolver.resolve(battleId, DUEL_BATTLE, a, d, static_cast<uint64_t>(battleId) * 7919);
    _battles[battleId] = outcome.battle;
    Entry& winner = outcome.won ? attacker : defender;
    Entry& loser = outcome.won ? defender : attacker;
    Side& losingSide = outcome.won ? *in[1] : *in[0];
    loser.out = true;
    winner.wins += 1;
    winner.bestWins = std::max(winner.bestWins, winner.wins);
    auto team = [](const Side& side, const Entry& e, int64_t percent) {
        return Value::map({{"legionName", side.name}, {"playerName", e.name},
                           {"playerId", DevRole::idBytes(e.playerId)}, {"percent", percent}});
    };
    Report report;
    report.info = Value::map({{"type", DUEL},
                              {"fightInfo", Value::map({{"attackTeam", team(*in[0], attacker, percentLeft(a, outcome.lost))},
                                                        {"defendTeam", team(*in[1], defender, percentLeft(d, outcome.defenderLost))},
                                                        {"time", serverTime},
                                                        {"wins", winner.wins},
                                                        {"battleId", battleId}})}});
    report.legions = {in[0]->legionId, in[1]->legionId};
    report.players = {attacker.playerId, defender.playerId};
    if (std::all_of(losingSide.entries.begin(), losingSide.entries.end(), [](const Entry& e) { return e.out; })) {
        // `in` was counted before this duel, so it includes the losing legion: with three legions
        // still in, the one knocked out is third.
        losingSide.rank = static_cast<int64_t>(in.size());
        report.info.set("type", ELIMINATED);
        report.info.set("eliminateInfo", Value::map({{"legionName", losingSide.name}, {"playerName", winner.name},
                                                     {"rank", losingSide.rank}, {"time", serverTime}}));
        // With only two legions in, the other has won the round. The report becomes WON but keeps
        // its eliminateInfo as well.
        if (in.size() == 2) {
            Side& won = outcome.won ? *in[0] : *in[1];
            won.rank = 1;
            report.info.set("type", WON);
            report.info.set("winnerLegionInfo", Value::map({{"legionName", won.name}, {"time", serverTime}}));
        }
    }
    // Newest first, the order in which reports() lists them.
    _reports.insert(_reports.begin(), report);
    // Counted before the push below, so the progress sent includes this stage. Passing 0 as the
    // time is enough, because combatProgress() uses it only in phase 2.
    ++_stagesDone;
    tell(report);
    pushAll(33, 330101, Value::map({{"combatProgress", combatProgress(0)}}));
}

void DevMelee::tell(const Report& report) {
    auto* legions = _world.states().find<DevLegions>();
    for (DevRole* role : _world.roles()) {
        const DevLegions::Legion* legion = legions ? legions->legionOf(role->playerId()) : nullptr;
        // The closest relation wins: 1 for an onlooker, 2 if the role's legion fought, 3 if the
        // role itself fought. The later test overrides the earlier one, so a fighter gets 3 and
        // not 2.
        int64_t type = 1;
        if (legion && std::count(report.legions.begin(), report.legions.end(), legion->id)) type = 2;
        if (std::count(report.players.begin(), report.players.end(), role->playerId())) type = 3;
        role->journal().push(33, 330006, Value::map({{"type", type}, {"reportInfos", report.info}}));
    }
}

void DevMelee::pushAll(int moduleId, int cmdId, const Value& record) {
    for (DevRole* role : _world.roles()) role->journal().push(moduleId, cmdId, record);
}

Value DevMelee::reports(int list, uint64_t legionId, uint64_t playerId) const {
    Value out = Value::list();
    for (const Report& r : _reports) {
        // List 2 keeps the duels of one legion and list 3 those of one player; other values filter
        // nothing.
        if (list == 2 && !std::count(r.legions.begin(), r.legions.end(), legionId)) continue;
        if (list == 3 && !std::count(r.players.begin(), r.players.end(), playerId)) continue;
        out.push(r.info);
    }
    return out;
}

Value DevMelee::combatProgress(double now) const {
    // While duels remain, roundTime is 0. The second form covers the rest: in phase 2 it shows
    // state 2 and the time to the next phase, otherwise state 1 and no wait, as after the last
    // duel or in a failed round.
    if (_phase == 3 && !_failed && duelsLeft() > 0)
        return Value::map({{"showState", 1}, {"totalRound", _stagesDone}, {"allRound", _allStages}, {"roundTime", 0}});
    const int64_t wait = _phase == 2 ? DevBattleActivities::meleeNextStateTime(now) : 0;
    return Value::map({{"showState", _phase == 2 ? 2 : 1}, {"totalRound", _stagesDone}, {"allRound", _allStages},
                       {"roundTime", wait}});
}

Value DevMelee::memberRanks() const {
    std::vector<std::pair<const Side*, const Entry*>> all;
    for (const Side& side : _sides)
        for (const Entry& e : side.entries) all.push_back({&side, &e});
    // The stable sort leaves equal fighters in side and sign-up order. They still get separate
    // ranks: best wins of 3, 3 and 1 become ranks 1, 2 and 3.
    std::stable_sort(all.begin(), all.end(), [](auto& x, auto& y) { return x.second->bestWins > y.second->bestWins; });
    Value out = Value::list();
    int64_t rank = 0;
    for (const auto& [side, e] : all) {
        // The list is sorted downwards, so the first fighter without a win ends it.
        if (e->bestWins <= 0) break;
        out.push(Value::map({{"rank", ++rank}, {"name", e->name}, {"legionName", side->name}, {"level", e->level},
                             {"wins", e->bestWins}, {"capacity", e->capacity}}));
    }
    return out;
}

Value DevMelee::legionRanks() const {
    std::vector<const Side*> placed;
    for (const Side& side : _sides)
        if (side.rank > 0) placed.push_back(&side);
    std::sort(placed.begin(), placed.end(), [](auto* x, auto* y) { return x->rank < y->rank; });
    Value out = Value::list();
    for (const Side* side : placed) {
        int64_t capacity = 0;
        // Fighters already knocked out count too, in both capacity and memberNum.
        for (const Entry& e : side->entries) capacity += e.capacity;
        out.push(Value::map({{"rank", side->rank}, {"name", side->name}, {"level", side->level},
                             {"memberNum", static_cast<int64_t>(side->entries.size())}, {"capacity", capacity}}));
    }
    return out;
}

// The pointer leads into _battles, which startRound() empties, so it must not be held across a new
// round. An unknown id gives null.
const Value* DevMelee::battle(int64_t id) const {
    const auto it = _battles.find(id);
    return it == _battles.end() ? nullptr : &it->second;
}

}  // namespace testsupport
