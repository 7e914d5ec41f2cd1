/*
 * Answers the boss screen's requests by joining three states: the world's one boss, the role's own
 * fighter record and its saved troops. answer first brings the boss to the current round, then
 * hands the request to a helper. A team goes in through saveTeam, attack turns its duel into
 * damage on the shared boss, and tellViewers spreads the result through the other roles' journals.
 * The helpers make their checks before they change anything, so a refusal leaves gold, team and
 * cool-down as they were.
 */
#include "support/devserver/DevWorldBossRules.h"

#include <cmath>
#include <set>

#include "support/devserver/DevBattleActivities.h"
#include "support/devserver/DevRole.h"
#include "support/devserver/DevTables.h"
#include "support/devserver/DevTroops.h"
#include "support/devserver/DevWorld.h"
#include "support/devserver/DevWorldBoss.h"

namespace testsupport {

using engine::Value;

namespace {

constexpr int GOLD = 206, LEVEL = 110;
constexpr int64_t VICTORY = 1, DEFEAT = 2;
constexpr double INSPIRE_DAMAGE_STEP = 0.25;

Value refused(int rs) { return Value::map({{"rs", rs}}); }

DevWorldBoss& bossOf(DevStates& world, DevTables& tables) {
    // The boss lives in the world's states, so one that is already there is used again with its
    // hit points and ledger; only the first caller reads the configured hit points.
    if (DevWorldBoss* boss = world.find<DevWorldBoss>()) return *boss;
    return world.add<DevWorldBoss>(tables.byId("BossMonsterConfig", 1)["bossHp"].asInt());
}

// A role without a saved boss team gets an empty list, which attack refuses and bossInfo shows
// with a teamIcon of 0.
Value bossTeam(DevRole& role) {
    const auto& teams = role.state<DevTroops>().teams;
    const auto it = teams.find(DevWorldBossRules::BOSS_TEAM);
    return it == teams.end() ? Value::list() : it->second;
}

}  // namespace

DevWorldBossRules::DevWorldBossRules(const DevServices& services)
    : _services(services), _boss(bossOf(services.world.states(), services.tables)), _resolver(services.tables) {}

void DevWorldBossRules::newRole(DevRole& role, double /*now*/) { role.states().add<DevBossFighter>(); }

std::optional<Value> DevWorldBossRules::answer(const DevCall& call) {
    if (!call.role) return std::nullopt;
    DevRole& role = *call.role;
    // Settled before the switch, so that even the first request after a round change reads and
    // hits the new round's boss.
    _boss.settle(call.now);
    DevBossFighter& fighter = role.state<DevBossFighter>();
    switch (call.cmdId) {
        case 320000:
            if (call.fields["activityId"].asInt() != DevBattleActivities::WORLD_BOSS) return refused(BAD_REQUEST);
            return bossInfo(role, call);
        case 320001: return attack(role, call);
        case 320002: return inspire(role, call);
        case 320003: return saveTeam(role, call);
        case 320006:
            return Value::map({{"rs", 0}, {"rankId", _boss.rankOf(role.account())}, {"ranks", _boss.ranks()}});
        case 320007:
            // Any type but 1 closes the screen. viewers is a set, so opening or closing twice
            // changes nothing more.
            if (call.fields["type"].asInt() == 1) {
                _boss.viewers.insert(role.account());
            } else {
                _boss.viewers.erase(role.account());
            }
            return Value::map({{"rs", 0}});
        case 320008: {
            const int64_t type = call.fields["type"].asInt();
            if (type != 0 && type != 1) return refused(BAD_REQUEST);
            fighter.autoFight = type;
            return Value::map({{"rs", 0}, {"type", type}});
        }
        case 320009: return clearCoolDown(role, call);
        default: return std::nullopt;
    }
}

Value DevWorldBossRules::bossInfo(DevRole& role, const DevCall& call) {
    DevBossFighter& fighter = role.state<DevBossFighter>();
    Value inspire = Value::list();
    for (const auto& [kind, level] : fighter.inspire)
        inspire.push(Value::map({{"inSpireId", kind}, {"level", level}}));
    // The boss team is read once, for both the member list and teamIcon, which is the typeid of
    // its first stack.
    const Value team = bossTeam(role);
    return Value::map(
        {{"rs", 0},
         {"info", Value::map({{"activityId", DevBattleActivities::WORLD_BOSS},
                              {"state", DevBattleActivities::bossState(call.now)},
                              {"readTime", DevBattleActivities::bossReadTime(call.now)},
                              {"endTime", DevBattleActivities::bossEndTime(call.now)},
                              {"coldDownTime", DevRole::secondsLeft(fighter.coolDownEnd, call.now)},
                              {"inSpireinfos", inspire},
                              {"members", team},
                              {"myDamage", _boss.damageOf(role.account())},
                              {"autoFight", fighter.autoFight},
                              {"monsterId", 1},
                              {"bossIcon", BOSS_ICON},
                              {"name", "蛮王"},
                              {"killerName", _boss.killerName()},
                              {"totalHp", _boss.totalHp()},
                              {"nowHp", _boss.nowHp},
                              {"teamIcon", team.empty() ? Value(0) : team.at(0)["typeid"]},
                              {"endActivityTime", static_cast<int64_t>(DevBattleActivities::BOSS_FIGHT)}})}});
}

Value DevWorldBossRules::attack(DevRole& role, const DevCall& call) {
    DevBossFighter& fighter = role.state<DevBossFighter>();
    std::vector<DevFighter> attackers;
    for (const Value& member : bossTeam(role).items())
        attackers.push_back({member["post"].asInt32(), member["typeid"].asInt32(), member["num"].asInt()});
    if (attackers.empty() || role.attr(LEVEL) < MIN_LEVEL) return refused(BAD_REQUEST);
    // bossState is given only the time and can't tell that the boss has fallen, so nowHp needs its
    // own check.
    if (DevBattleActivities::bossState(call.now) != 2 || _boss.nowHp <= 0 ||
        DevRole::secondsLeft(fighter.coolDownEnd, call.now) > 0)
        return refused(NOT_NOW);
    std::vector<DevFighter> troops;
    // Each duel meets full stacks on every post, however much the shared boss has lost; its
    // remaining hit points play no part in the duel itself.
    for (int post = DevBattleResolver::FIRST_POST; post <= DevBattleResolver::LAST_POST; ++post)
        troops.push_back({post, static_cast<int>(BOSS_SOLDIER), BOSS_STACK});
    // Counted up only after the checks, so a refused attack uses no battle id. The id also goes
    // into the seed: a role's next duel gets a different one, while the same order of attacks
    // gives the same seeds again.
    const int64_t battleId = ++_lastBattleId;
    DevBattleOutcome outcome = _resolver.resolve(battleId, BOSS_BATTLE, attackers, troops,
                                                 static_cast<uint64_t>(battleId) * 7919 + role.playerId());
    int64_t lostHp = 0;
    // Losses count as hit points, not heads: 100 fallen soldiers with an hpmax of 50 make 5000.
    for (const auto& [type, num] : outcome.defenderLost)
        lostHp += num * _services.tables.byId("ArmKindsConfig", type)["hpmax"].asInt();
    // A role that never bought this kind counts as level 0, a factor of 1. At level 2 the factor
    // is 1.5, so 5000 lost hit points become 7500.
    const auto inspired = fighter.inspire.find(DAMAGE_INSPIRE);
    const double raised =
        1 + INSPIRE_DAMAGE_STEP * static_cast<double>(inspired == fighter.inspire.end() ? 0 : inspired->second);
    // hit gives back what the boss really lost, so a final blow of 7500 against 2000 remaining is
    // told to the viewers as 2000. The lines below rely on nowHp being lowered already.
    const int64_t damage =
        _boss.hit(role.account(), role.name, role.attr(LEVEL), static_cast<int64_t>(std::llround(lostHp * raised)));
    fighter.coolDownEnd = call.now + COOL_DOWN;
    // The result code follows the shared boss, not the duel: a team that beats all the troops
    // still gets DEFEAT while the boss has hit points left.
    role.journal().push(5, 50000, Value::map({{"rc", _boss.nowHp == 0 ? VICTORY : DEFEAT},
                                              {"battle", outcome.battle},
                                              {"saveTraffic", 0}}));
    tellViewers(role, damage, attackers.front().typeId);
    return Value::map({{"rs", 0},
                       {"activityId", DevBattleActivities::WORLD_BOSS},
                       {"state", _boss.nowHp == 0 ? 0 : 2},
                       {"myDamage", _boss.damageOf(role.account())},
                       {"coldDownTime", DevRole::secondsLeft(fighter.coolDownEnd, call.now)}});
}

void DevWorldBossRules::tellViewers(const DevRole& attacker, int64_t damage, int64_t icon) {
    const Value attack = Value::list({Value::map({{"name", attacker.name}, {"icon", icon}, {"damage", damage}})});
    // A copy, so that adding the attacker doesn't open the screen for it. The set also keeps an
    // attacker who is a viewer from hearing of the kill twice.
    std::set<std::string> told = _boss.viewers;
    told.insert(attacker.account());
    for (const std::string& account : told) {
        DevRole* viewer = _services.world.role(account);
        if (!viewer) continue;
        // The attacker has its damage from attack's own answer, so only the others get this push.
        // Each viewer's rank is worked out afresh, because the hit may have moved it.
        if (account != attacker.account())
            viewer->journal().push(32, 320004, Value::map({{"myRank", _boss.rankOf(account)},
                                                           {"nowHp", _boss.nowHp},
                                                           {"infos", attack}}));
        // Runs for the attacker too, whether or not its screen is open.
        if (_boss.nowHp == 0)
            viewer->journal().push(32, 320005, Value::map({{"killerName", _boss.killerName()}, {"isKill", 1}}));
    }
}

Value DevWorldBossRules::inspire(DevRole& role, const DevCall& call) {
    const int64_t kind = call.fields["typeId"].asInt();
    const Value row = _services.tables.byId("InspireConfig", kind);
    if (row.isNull()) return refused(BAD_REQUEST);
    DevBossFighter& fighter = role.state<DevBossFighter>();
    const auto held = fighter.inspire.find(kind);
    // A kind not bought yet is level 0, so its first level costs goldneed once.
    const int64_t level = held == fighter.inspire.end() ? 0 : held->second;
    if (level >= row["maxlv"].asInt()) return refused(NOT_NOW);
    // The price grows with the level bought: with a goldneed of 10, going from level 2 to 3 costs
    // 30.
    const int64_t price = row["goldneed"].asInt() * (level + 1);
    if (role.attr(GOLD) < price) return refused(SHORT);
    role.setAttr(GOLD, role.attr(GOLD) - price);
    fighter.inspire[kind] = level + 1;
    return Value::map({{"rs", 0}});
}

Value DevWorldBossRules::saveTeam(DevRole& role, const DevCall& call) {
    Value members = Value::list();
    for (const Value& member : call.fields["members"].items()) {
        const int64_t post = member["post"].asInt();
        // One bad member refuses the whole request. The members are gathered in a list of their
        // own, so the team saved before stays in place until all of them have passed.
        if (post < DevBattleResolver::FIRST_POST || post > DevBattleResolver::LAST_POST || member["num"].asInt() <= 0 ||
            member["num"].asInt() > role.soldier(member["typeid"].asInt32()))
            return refused(BAD_REQUEST);
        members.push(member);
    }
    if (members.empty()) return refused(BAD_REQUEST);
    // Replaces the former team as a whole; posts missing from the request are not carried over.
    role.state<DevTroops>().teams[BOSS_TEAM] = members;
    return Value::map({{"rs", 0}, {"icon", members.at(0)["typeid"]}});
}

Value DevWorldBossRules::clearCoolDown(DevRole& role, const DevCall& call) {
    DevBossFighter& fighter = role.state<DevBossFighter>();
    const int64_t left = DevRole::secondsLeft(fighter.coolDownEnd, call.now);
    if (left <= 0) return refused(NOT_NOW);
    // Rounds up to whole minutes: 1 to 60 seconds cost 1 gold, 61 would cost 2.
    const int64_t price = (left + 59) / 60;
    if (role.attr(GOLD) < price) return refused(SHORT);
    role.setAttr(GOLD, role.attr(GOLD) - price);
    fighter.coolDownEnd = 0;
    return Value::map({{"rs", 0}});
}

}  // namespace testsupport
