/*
 * Answers the arena commands by combining two kinds of state: the ladder, all-report list and
 * details shared through DevArena, and the DevArenaDay each role holds. Every request of a role
 * first passes settleDay, so the handlers can take the day's counters as current. A challenge
 * reads both teams from the ladder, resolves the fight, pays a winner, keeps the battle, writes
 * the reports and only then moves ranks. The other handlers check their refusals before they
 * change anything, then write straight to the role's attributes, items or day.
 */
#include "support/devserver/DevArenaRules.h"

#include <algorithm>

#include "support/devserver/DevArena.h"
#include "support/devserver/DevHeroes.h"
#include "support/devserver/DevRole.h"
#include "support/devserver/DevTables.h"
#include "support/devserver/DevTroops.h"
#include "support/devserver/DevWorld.h"

namespace testsupport {
namespace {

using engine::Value;

constexpr int GOLD = 206, ARENA_POINTS = 108, VIP_LEVEL = 114;
constexpr int ITEM = 401, RESOURCE = 407, HERO = 409;
constexpr int ARENA_BATTLE = 3;
constexpr int SLICE = 5;
constexpr int64_t DAY = 86400;
// The price row asked for never goes beyond this id, so later purchases cost the same as the
// hundredth.
constexpr int64_t LAST_PRICED = 100;
constexpr int64_t CAPACITY_PER_SOLDIER = 10;
constexpr int WIN_ITEM = 4045;
constexpr int64_t WIN_ITEMS = 2;
constexpr int VICTORY = 0, DEFEAT = 1;

Value refused(int rs) { return Value::map({{"rs", rs}}); }

// Three posts of 55 soldiers give 165 * 10 = 1650. An empty team gives 0.
int64_t capacityOf(const std::vector<DevFighter>& team) {
    int64_t sum = 0;
    for (const DevFighter& f : team) sum += f.num;
    return sum * CAPACITY_PER_SOLDIER;
}

Value lostList(const std::map<int, int64_t>& lost) {
    Value list = Value::list();
    for (const auto& [type, num] : lost) list.push(Value::map({{"typeid", type}, {"num", num}}));
    return list;
}

}  // namespace

// The arena and the replays live in the world's states and are held here by reference, so every
// role's request works on the same ladder. What belongs to one role is added in newRole, which has
// to run before answer asks for that role's DevArenaDay.
DevArenaRules::DevArenaRules(const DevServices& services)
    : _services(services),
      _arena(services.world.states().add<DevArena>()),
      _replays(DevReplays::of(services.world.states())),
      _resolver(services.tables) {}

std::vector<uint32_t> DevArenaRules::commands() const {
    return {200000, 200001, 200003, 200004, 200005, 200006, 200100, 200101, 200102, 200105};
}

void DevArenaRules::newRole(DevRole& role, double /*now*/) { role.states().add<DevArenaDay>(); }

std::optional<Value> DevArenaRules::answer(const DevCall& call) {
    if (!call.role) return std::nullopt;
    DevRole& role = *call.role;
    DevArenaDay& day = role.state<DevArenaDay>();
    // Has to come before the switch: a challenge or a claim would otherwise be judged by
    // yesterday's counters.
    settleDay(role, call.serverTime);
    switch (call.cmdId) {
        case 200000: return record(role, call);
        case 200001: return challenge(call.fields, role, call);
        case 200003: return buyChallenge(role);
        case 200004: return buyGoods(call.fields, role);
        case 200005: return claim(role);
        case 200006: return buyCoolDown(role, call.now);
        case 200100: {
            Value per = Value::list(), all = Value::list();
            for (const Value& r : day.reports) per.push(r);
            for (const Value& r : _arena.allReports()) all.push(r);
            return Value::map({{"rs", 0}, {"perInfos", per}, {"allInfos", all}});
        }
        case 200101: return read(call.fields, role);
        case 200102: return remove(call.fields, role);
        case 200105: {
            Value all = Value::list();
            for (const Value& r : _arena.allReports()) all.push(r);
            return Value::map({{"rs", 0}, {"allInfos", all}});
        }
        default: return std::nullopt;
    }
}

// A scripted rival brings the team stored on the ladder, while a role's team is looked up in its
// DevTroops at each call, so a change of team counts from the next fight or record. A role that
// cannot be found or has no arena team gives an empty list, which challenge refuses for the
// attacker.
std::vector<DevFighter> DevArenaRules::teamOf(int rank) {
    const DevArenaRival& rival = _arena.at(rank);
    if (rival.account.empty()) return rival.team;
    DevRole* role = _services.world.role(rival.account);
    if (!role) return {};
    const auto& teams = role->state<DevTroops>().teams;
    auto team = teams.find(ARENA_TEAM);
    return team == teams.end() ? std::vector<DevFighter>{} : DevTroops::fighters(team->second, *role);
}

Value DevArenaRules::record(DevRole& role, const DevCall& call) {
    DevArenaDay& day = role.state<DevArenaDay>();
    const int own = _arena.join(role);
    Value fights = Value::list();
    // A role at rank 10 sees ranks 5 to 10, its own included; at rank 3 the lower bound is held at
    // 1 and it sees three rows.
    for (int rank = std::max(1, own - SLICE); rank <= own; ++rank) {
        const DevArenaRival& rival = _arena.at(rank);
        DevRole* player = rival.account.empty() ? nullptr : _services.world.role(rival.account);
        fights.push(Value::map({{"rank", rank},
                                {"name", player ? player->name : rival.name},
                                {"level", player ? player->attr(110) : rival.level},
                                {"capity", capacityOf(teamOf(rank))},
                                {"playerId", DevRole::idBytes(rival.playerId)}}));
    }
    // The row id is the number of the next purchase: with none bought it is row 1, with 100 or
    // more bought it stays at row 100.
    const int64_t times = std::min(day.bought + 1, LAST_PRICED);
    return Value::map({{"rs", 0},
                       {"remainTime", DevRole::secondsLeft(day.coolDownEnd, call.now)},
                       {"nextRefreshTime", DAY - call.serverTime % DAY},
                       {"challengetimes", day.challenges},
                       {"money", _services.tables.byId("ArenaPriceConfig", times)["goldprice"]},
                       {"buytimes", day.bought},
                       {"lastReward", day.lastReward},
                       {"lasttimes", day.lastRank},
                       {"wintimes", day.wins},
                       {"fightInfos", fights}});
}

Value DevArenaRules::challenge(const Value& request, DevRole& role, const DevCall& call) {
    DevArenaDay& day = role.state<DevArenaDay>();
    // Joining first gives the role a valid rank, which teamOf and the ladder lookups below need.
    const int own = _arena.join(role);
    const int64_t rank = request["rank"].asInt();
    const std::vector<DevFighter> attackers = teamOf(own);
    // The target must stand strictly above the challenger, which also rules out fighting oneself.
    // The role at rank 1 therefore has nobody to challenge.
    if (rank < 1 || rank >= own || attackers.empty()) return refused(BAD_REQUEST);
    if (day.challenges <= 0 || DevRole::secondsLeft(day.coolDownEnd, call.now) > 0) return refused(NOT_NOW);
    const int defender = static_cast<int>(rank);
    const int64_t battleId = _replays.nextId();
    DevBattleOutcome outcome = _resolver.resolve(battleId, ARENA_BATTLE, attackers, teamOf(defender),
                                                 static_cast<uint64_t>(battleId) * 7919 + own);
    // The challenge and the cool-down are spent whether the fight is won or lost; only the points,
    // the items and the rank depend on winning.
    --day.challenges;
    day.coolDownEnd = call.now + COOL_DOWN;
    Value given = Value::list();
    if (outcome.won) {
        ++day.wins;
        role.setAttr(ARENA_POINTS, role.attr(ARENA_POINTS) + WIN_POINTS);
        role.setItem(WIN_ITEM, role.item(WIN_ITEM) + WIN_ITEMS);
        role.journal().made(DevJournal::Ledger::Item, WIN_ITEM);
        given.push(Value::map({{"power", ITEM}, {"typeid", WIN_ITEM}, {"num", WIN_ITEMS}}));
    }
    // The reward goes in before the battle is wrapped, so the stored answer and the kept replay
    // both show it. After a defeat the list is empty.
    outcome.battle["reward"].set("rewardInfo", given);
    // The arena loses nobody: its fallen stand again.
    day.battle = Value::map({{"rc", outcome.won ? VICTORY : DEFEAT}, {"battle", outcome.battle}, {"saveTraffic", 0}});
    _replays.keep(battleId, *day.battle);
    // Reports find names and accounts by rank, so they must be written while both sides still
    // stand at their old ranks. After the swap these numbers would point to other rivals.
    report({own, defender, outcome.won, battleId, call.serverTime, outcome.lost, outcome.defenderLost, given});
    if (outcome.won) _arena.swap(own, defender);
    return Value::map({{"rs", 0}});
}

Value DevArenaRules::side(int rank, const std::map<int, int64_t>& lost) {
    const DevArenaRival& rival = _arena.at(rank);
    DevRole* player = rival.account.empty() ? nullptr : _services.world.role(rival.account);
    return Value::map({{"name", player ? player->name : rival.name},
                       {"vip", player ? player->attr(VIP_LEVEL) : 0},
                       {"team", ""},
                       {"boss", ""},
                       {"bossSkill", ""},
                       {"lost", lostList(lost)}});
}

// Stores up to three copies of one fight, each with its own report id and its own detail but the
// same battleId. Because the copies are separate, a role that deletes its own does not touch the
// one in the shared list.
void DevArenaRules::report(const Fight& fight) {
    const DevArenaRival& a = _arena.at(fight.attacker);
    const DevArenaRival& d = _arena.at(fight.defender);
    DevRole* attacking = _services.world.role(a.account);
    DevRole* attacked = d.account.empty() ? nullptr : _services.world.role(d.account);
    const std::string attackName = attacking ? attacking->name : a.name;
    const std::string protectName = attacked ? attacked->name : d.name;
    // The result is told from the attacker's side in every copy: an attacked role also reads 1
    // when the attacker won.
    const int64_t result = fight.won ? 1 : 2;
    // The attacker's own report carries what the fight gave it.
    auto keep = [&](int64_t type, std::vector<Value>& list) {
        const int64_t id = _arena.nextReportId();
        const Value summary = Value::map({{"id", id}, {"type", type}, {"time", fight.time}, {"isRead", 2},
                                          {"attack", attackName}, {"protect", protectName}, {"result", result}});
        _arena.addReport(list, summary);
        _arena.details()[id] = Value::map(
            {{"id", id}, {"type", type}, {"result", result}, {"time", fight.time}, {"first", 0},
             {"battleId", fight.battleId}, {"attack", side(fight.attacker, fight.attackLost)},
             {"protect", side(fight.defender, fight.protectLost)},
             {"reward", type == 1 ? fight.given : Value::list()}});
        return summary;
    };
    // Type 3 is the shared copy, 2 the attacked role's and 1 the attacker's. A scripted defender
    // has no role, so its copy and its push are left out.
    keep(3, _arena.allReports());
    if (attacked) {
        const Value summary = keep(2, attacked->state<DevArenaDay>().reports);
        attacked->journal().push(20, 200104, Value::map({{"rs", 0}, {"perInfos", summary}}));
    }
    if (attacking) {
        const Value summary = keep(1, attacking->state<DevArenaDay>().reports);
        attacking->journal().push(20, 200104, Value::map({{"rs", 0}, {"perInfos", summary}}));
    }
}

Value DevArenaRules::buyChallenge(DevRole& role) {
    DevArenaDay& day = role.state<DevArenaDay>();
    const int64_t times = std::min(day.bought + 1, LAST_PRICED);
    const int64_t price = _services.tables.byId("ArenaPriceConfig", times)["goldprice"].asInt();
    if (role.attr(GOLD) < price) return refused(SHORT);
    role.setAttr(GOLD, role.attr(GOLD) - price);
    // The price was read before this count goes up. The answer then quotes the row after it: the
    // first purchase pays row 1 and returns the price of row 2.
    ++day.bought;
    ++day.challenges;
    const int64_t next = std::min(day.bought + 1, LAST_PRICED);
    return Value::map({{"rs", 0},
                       {"challengetimes", day.challenges},
                       {"money", _services.tables.byId("ArenaPriceConfig", next)["goldprice"]}});
}

Value DevArenaRules::buyCoolDown(DevRole& role, double now) {
    DevArenaDay& day = role.state<DevArenaDay>();
    const int64_t left = DevRole::secondsLeft(day.coolDownEnd, now);
    if (left <= 0) return refused(NOT_NOW);
    // Rounds up to whole minutes: 60 seconds left cost 1, 61 cost 2 and a full cool-down of 600
    // costs 10.
    const int64_t price = (left + 59) / 60;
    if (role.attr(GOLD) < price) return refused(SHORT);
    role.setAttr(GOLD, role.attr(GOLD) - price);
    day.coolDownEnd = 0;
    return Value::map({{"rs", 0}});
}

// Both ends of a range belong to it, and the first row that fits wins. A null value means the rank
// earns nothing, which settleDay uses to decide whether there is anything to claim.
Value DevArenaRules::rewardRow(int64_t rank) {
    for (const Value& row : _services.tables.rows("ArenaRewardConfig")) {
        if (row["rankmin"].asInt() <= rank && rank <= row["ranmax"].asInt()) return row;
    }
    return Value();
}

void DevArenaRules::settleDay(DevRole& role, int64_t serverTime) {
    DevArenaDay& day = role.state<DevArenaDay>();
    const int64_t today = serverTime / DAY;
    // The very first request has day.day at -1 and only records the day. After that any change of
    // day settles once, however many days went by, and a reward left unclaimed is replaced by the
    // new result.
    if (day.day >= 0 && day.day != today) {
        // Uses rankOf and not join, so a role that never asked for the arena is not put on the
        // ladder by settling; it gets rank -1 and no reward.
        const int rank = _arena.rankOf(role.account());
        day.lastRank = rank > 0 ? rank : -1;
        day.lastReward = rank > 0 && !rewardRow(rank).isNull() ? 1 : 0;
        day.challenges = DevArenaDay::CHALLENGES;
        day.bought = 0;
    }
    day.day = today;
}

Value DevArenaRules::claim(DevRole& role) {
    DevArenaDay& day = role.state<DevArenaDay>();
    if (day.lastReward != 1) return refused(NOT_NOW);
    // Marked before the goods are handed out; a second claim meets 2 and is refused until another
    // day is settled.
    day.lastReward = 2;
    // The reward is resolved in two steps: the range's row lists group ids, and each group's row
    // lists triples of kind, id and number. Kinds other than items and resources are passed over.
    // The row is found from lastRank, so later moves on the ladder do not change what is claimed.
    for (const Value& group : DevTables::json(rewardRow(day.lastRank)["fixreward"]).items()) {
        for (const Value& triple : DevTables::json(_services.tables.byId("FixRewardConfig", group.asInt())["reward"]).items()) {
            const int id = triple[1].asInt32();
            const int64_t num = triple[2].asInt();
            if (triple[0].asInt() == ITEM) {
                role.setItem(id, role.item(id) + num);
                role.journal().made(DevJournal::Ledger::Item, id);
            } else if (triple[0].asInt() == RESOURCE) {
                role.setAttr(id, role.attr(id) + num);
            }
        }
    }
    return Value::map({{"rs", 0}});
}

Value DevArenaRules::buyGoods(const Value& request, DevRole& role) {
    const Value row = _services.tables.byId("ArenaShopConfig", request["id"].asInt());
    if (row.isNull()) return refused(BAD_REQUEST);
    const int64_t price = row["scoreprice"].asInt();
    if (role.attr(ARENA_POINTS) < price) return refused(SHORT);
    const int type = row["type"].asInt32(), goods = row["typeID"].asInt32();
    DevHeroes* heroes = role.states().find<DevHeroes>();
    // The kind is checked before the points are taken, so goods that cannot be handed over cost
    // nothing. A hero also needs the role to have DevHeroes.
    if (type != ITEM && !(type == HERO && heroes)) return refused(BAD_REQUEST);
    role.setAttr(ARENA_POINTS, role.attr(ARENA_POINTS) - price);
    if (type == ITEM) {
        // A row without a number counts as one item. The hero branch gives a single hero and does
        // not read the number.
        role.setItem(goods, role.item(goods) + row["num"].asInt(1));
        role.journal().made(DevJournal::Ledger::Item, goods);
    } else {
        heroes->addHero(goods);
        heroes->tell();
    }
    return Value::map({{"rs", 0}});
}

Value DevArenaRules::read(const Value& request, DevRole& role) {
    const int64_t id = request["id"].asInt();
    const std::vector<Value>& list =
        request["type"].asInt() == 1 ? role.state<DevArenaDay>().reports : _arena.allReports();
    // Membership is tested first because details() is a map: indexing it with an unknown id would
    // add an empty entry. A report that was deleted or pushed off the list by newer ones is
    // refused too.
    const bool listed = std::any_of(list.begin(), list.end(), [id](const Value& r) { return r["id"].asInt() == id; });
    if (!listed) return refused(BAD_REQUEST);
    return Value::map({{"rs", 0}, {"infos", _arena.details()[id]}});
}

Value DevArenaRules::remove(const Value& request, DevRole& role) {
    std::vector<Value>& list = role.state<DevArenaDay>().reports;
    // Ids that are not in the list remove nothing and the answer is still rs 0. Only the personal
    // list shrinks; the shared list and the details stay.
    for (const Value& id : request["id"].items())
        std::erase_if(list, [&id](const Value& r) { return r["id"].asInt() == id.asInt(); });
    return Value::map({{"rs", 0}});
}

}  // namespace testsupport
