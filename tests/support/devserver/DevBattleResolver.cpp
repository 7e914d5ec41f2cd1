/*
 * Fights a battle out in full and writes it down as a record to replay. Both lists of fighters
 * become camps of stacks, whose starting values go into the shared puppet list; the loop then
 * alternates attacks, changing the stacks' health and adding one round entry for each. Losses,
 * stars and percentages are read from the stacks only after the loop. The reward list is left
 * empty for the caller to fill, and no role is touched here.
 */
#include "support/devserver/DevBattleResolver.h"

#include <algorithm>
#include <cmath>
#include <random>
#include <set>

#include "support/devserver/DevTables.h"

namespace testsupport {
namespace {

using engine::Value;

constexpr int ATTACKER_SLOTS = 10, DEFENDER_SLOTS = 20;
constexpr int FIRST_POST = DevBattleResolver::FIRST_POST, LAST_POST = DevBattleResolver::LAST_POST;
constexpr int64_t RATE = 10000;
constexpr int NORMAL_HURT = 1, CRIT_HURT = 3, DODGE_HURT = 4;

struct Stack {
    int slot = 0;
    int typeId = 0;
    int64_t startNum = 0;
    int64_t hpEach = 0;
    int64_t hp = 0;
    int64_t atk = 0;
    int64_t crit = 0;
    int64_t dodge = 0;

    // Rounds up, so a wounded soldier still counts: 250 health at 100 each is 3 soldiers, 200 is
    // 2. hpEach must be positive.
    int64_t num() const { return (hp + hpEach - 1) / hpEach; }
    bool alive() const { return hp > 0; }
};

struct Camp {
    std::vector<Stack> stacks;
    std::size_t turn = 0;  // the stack whose attack comes next

    // A camp without stacks counts as beaten.
    bool alive() const {
        return std::any_of(stacks.begin(), stacks.end(), [](const Stack& s) { return s.alive(); });
    }
    // Call only while the camp is alive, as the search for a living stack would not end otherwise.
    // The turn counter grows on and is wrapped at each use, so with the second of three stacks
    // dead the order is first, third, first.
    Stack& nextAttacker() {
        while (!stacks[turn % stacks.size()].alive()) ++turn;
        return stacks[turn++ % stacks.size()];
    }
    // Needs a living camp too: without one it would dereference the end iterator.
    Stack& firstAlive() {
        return *std::find_if(stacks.begin(), stacks.end(),
                             [](const Stack& s) { return s.alive(); });
    }
};

Camp campOf(DevTables& tables, const std::vector<DevFighter>& fighters, int slotBase,
            Value& puppets) {
    Camp camp;
    std::set<int> posts;
    for (const DevFighter& f : fighters) {
        const Value kind = tables.byId("ArmKindsConfig", f.typeId);
        const int64_t hpEach = kind["hpmax"].asInt() + f.hpBonus;
        // Checked before the post is claimed, so a member that cannot fight does not block a later
        // one on the same post.
        if (f.post < FIRST_POST || f.post > LAST_POST || f.num <= 0 || kind["hpmax"].asInt() <= 0) continue;
        // Two stacks on one slot would be one puppet replayed twice.
        if (!posts.insert(f.post).second) continue;
        Stack s{slotBase + f.post,
                f.typeId,
                f.num,
                hpEach,
                hpEach * f.num,
                kind["atk"].asInt() + f.atkBonus,
                kind["critRate"].asInt() + f.critBonus,
                kind["dodgeRate"].asInt() + f.dodgeBonus};
        // Written before any attack, so the record holds the starting health and count.
        puppets.push(Value::map({{"attr", Value::map({{"index", s.slot},
                                                      {"hp", s.hp},
                                                      {"num", s.startNum},
                                                      {"name", kind["name"]},
                                                      {"heroId", f.heroId},
                                                      {"modelList", kind["model"]},
                                                      {"buffs", Value::list()}})}}));
        camp.stacks.push_back(s);
    }
    // Turn order and choice of target both go by position in this vector, so the slots must be
    // sorted whatever order the fighters came in.
    std::sort(camp.stacks.begin(), camp.stacks.end(),
              [](const Stack& a, const Stack& b) { return a.slot < b.slot; });
    return camp;
}

// Whole percents, as a result screen shows them.
double percent(int64_t part, int64_t whole) {
    return whole > 0 ? std::round(100.0 * static_cast<double>(part) / static_cast<double>(whole)) : 0.0;
}

}  // namespace

DevBattleOutcome DevBattleResolver::resolve(int64_t id, int type,
                                            const std::vector<DevFighter>& attackers,
                                            const std::vector<DevFighter>& defenders,
                                            uint64_t seed) {
    // minstd_rand's sequence is fixed by the standard, so a seed replays alike everywhere.
    std::minstd_rand random(static_cast<std::minstd_rand::result_type>(seed % 2147483646 + 1));
    // Each call uses up one random number, so adding, dropping or reordering rolls changes the
    // battles that existing seeds give. A rate of 0 never succeeds, and one of 10000 or more
    // always does.
    auto roll = [&](int64_t rate) { return static_cast<int64_t>(random() % RATE) < rate; };

    Value puppets = Value::list();
    Camp camps[2] = {campOf(_tables, attackers, ATTACKER_SLOTS, puppets),
                     campOf(_tables, defenders, DEFENDER_SLOTS, puppets)};
    Value rounds = Value::list();
    int64_t hits = 0, crits = 0, received = 0, dodges = 0;  // the attacking camp's
    for (int round = 0; round < MAX_ROUNDS && camps[0].alive() && camps[1].alive(); ++round) {
        const int side = round % 2;
        Stack& attacker = camps[side].nextAttacker();
        Stack& target = camps[1 - side].firstAlive();
        // Uses the soldiers the attacker has left now, so a stack strikes more weakly as it
        // shrinks.
        int64_t damage = attacker.atk * attacker.num();
        int state = NORMAL_HURT;
        // The dodge is rolled first, and a dodged attack makes no crit roll.
        if (roll(target.dodge)) {
            damage = 0;
            state = DODGE_HURT;
        } else if (roll(attacker.crit)) {
            // Integer halves round down: 15 becomes 22.
            damage += damage / 2;
            state = CRIT_HURT;
        }
        // Health stops at exactly zero, and the record's delta shows what was really taken, not
        // the full strength of the blow.
        damage = std::min(damage, target.hp);
        target.hp -= damage;
        if (side == 0) {
            // Dodged attacks count as well, so the crit percentage is of all attacks made.
            ++hits;
            crits += state == CRIT_HURT;
        } else {
            ++received;
            dodges += state == DODGE_HURT;
        }
        const bool shown = _tables.byId("FightShowConfig", attacker.typeId).isMap();
        rounds.push(Value::map(
            {{"index", attacker.slot},
             {"skillId", shown ? attacker.typeId : 0},
             {"targets", Value::list({Value::map(
                             {{"index", target.slot},
                              {"num", target.num()},
                              {"bloods", Value::list({Value::map(
                                             {{"delta", damage}, {"state", state}})})}})})}}));
    }

    DevBattleOutcome outcome;
    // Running out of rounds with defenders left is a defeat; a defending camp that is empty from
    // the start is a victory for any living attacker.
    outcome.won = camps[0].alive() && !camps[1].alive();
    int64_t total = 0, lostTotal = 0;
    for (const Stack& s : camps[0].stacks) {
        total += s.startNum;
        if (s.startNum > s.num()) {
            // Added up, as stacks on different posts may share a type.
            outcome.lost[s.typeId] += s.startNum - s.num();
            lostTotal += s.startNum - s.num();
        }
    }
    for (const Stack& s : camps[1].stacks)
        if (s.startNum > s.num()) outcome.defenderLost[s.typeId] += s.startNum - s.num();
    // Of 100 soldiers, losing none gives 3 stars, 49 gives 2 (98 < 100) and 50 gives 1.
    const int star = !outcome.won ? 0 : lostTotal == 0 ? 3 : lostTotal * 2 < total ? 2 : 1;
    outcome.battle =
        Value::map({{"id", id},
                    {"type", type},
                    {"bgIcon", FIRST_BACKGROUND + static_cast<int>(seed % BACKGROUNDS)},
                    {"puppets", puppets},
                    {"rounds", rounds},
                    {"reward", Value::map({{"rewardInfo", Value::list()}, {"star", star}})},
                    {"totalSoldierNum", total},
                    {"loseSoldierPercent", percent(lostTotal, total)},
                    {"dodgePercent", percent(dodges, received)},
                    {"critPercent", percent(crits, hits)}});
    return outcome;
}

}  // namespace testsupport
