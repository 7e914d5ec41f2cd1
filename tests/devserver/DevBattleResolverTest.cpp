// The development server's battle resolver: what it writes is a record a
// replay can trust (health never below 0, a stack's soldiers never rising,
// totals that add up, at most MAX_ROUNDS rounds), the same seed fights alike,
// members that cannot fight are left out, and what one attack takes (the
// attack by the soldiers, half again on a crit, nothing on a dodge, never
// more than the target has).
#include "support/devserver/DevBattleResolver.h"

#include <gtest/gtest.h>

#include <cmath>
#include <fstream>
#include <map>

#include "support/TempFolder.h"
#include "support/devserver/DevTables.h"

namespace {

using engine::Value;
using testsupport::DevBattleOutcome;
using testsupport::DevBattleResolver;
using testsupport::DevFighter;

// The resolver is built from the tables, so the tables must stay declared before it.
struct DevBattleResolverTest : ::testing::Test {
    testsupport::DevTables tables;
    DevBattleResolver resolver{tables};

    // Replays the record as a client would, checking each round against the last.
    static void expectReplayable(const DevBattleOutcome& outcome) {
        const Value& battle = outcome.battle;
        // Health and soldiers left, by slot. A slot is the camp's ten plus the post: attackers
        // stand from 11, defenders from 21, so slot < 20 means an attacker and slot / 10 gives the
        // camp.
        std::map<int64_t, int64_t> hp, num;
        int64_t attackingSoldiers = 0;
        for (const Value& puppet : battle["puppets"].items()) {
            const Value attr = puppet["attr"];
            hp[attr["index"].asInt()] = attr["hp"].asInt();
            num[attr["index"].asInt()] = attr["num"].asInt();
            if (attr["index"].asInt() < 20) attackingSoldiers += attr["num"].asInt();
        }
        // A failed ASSERT returns from this helper alone; the calling test goes on with its next
        // line.
        ASSERT_LE(battle["rounds"].size(), std::size_t(DevBattleResolver::MAX_ROUNDS));
        for (const Value& round : battle["rounds"].items()) {
            const int64_t attacker = round["index"].asInt();
            // Checked before hp[attacker] is read, since operator[] on a map would quietly add an
            // unknown slot with health 0.
            ASSERT_TRUE(hp.count(attacker));
            EXPECT_GT(hp[attacker], 0) << "a fallen stack attacks";
            for (const Value& target : round["targets"].items()) {
                const int64_t slot = target["index"].asInt();
                ASSERT_TRUE(hp.count(slot));
                EXPECT_NE(slot / 10, attacker / 10) << "a stack strikes its own camp";
                // A delta is the health taken, as a positive number, and one target may carry
                // several.
                for (const Value& blood : target["bloods"].items())
                    hp[slot] -= blood["delta"].asInt();
                EXPECT_GE(hp[slot], 0);
                EXPECT_LE(target["num"].asInt(), num[slot]);
                // Soldiers and health must reach 0 together: a stack with health left still counts
                // at least one soldier, and a fallen one counts none.
                EXPECT_EQ(target["num"].asInt() == 0, hp[slot] == 0);
                num[slot] = target["num"].asInt();
            }
        }
        // outcome.lost is kept by soldier type and covers the attackers alone, so its sum is held
        // against the attacking slots. A victory needs attackers standing and no defender left; if
        // both camps still stand, it is no victory.
        int64_t lost = 0, attackersLeft = 0, defendersLeft = 0;
        for (const auto& [slot, n] : num) (slot < 20 ? attackersLeft : defendersLeft) += n;
        for (const auto& [type, n] : outcome.lost) lost += n;
        EXPECT_EQ(battle["totalSoldierNum"].asInt(), attackingSoldiers);
        EXPECT_EQ(lost, attackingSoldiers - attackersLeft);
        EXPECT_EQ(outcome.won, attackersLeft > 0 && defendersLeft == 0);
        // With both camps standing, the round limit is the one accepted reason for the record to
        // end.
        if (attackersLeft > 0 && defendersLeft > 0) {
            EXPECT_EQ(battle["rounds"].size(), std::size_t(DevBattleResolver::MAX_ROUNDS));
        }
        // The share is taken of the soldiers fielded, with 0 for an empty camp to avoid dividing
        // by zero. Losing 4 of 15 gives 26.67, written as 27.
        EXPECT_DOUBLE_EQ(battle["loseSoldierPercent"].asReal(),
                         attackingSoldiers ? std::round(100.0 * lost / attackingSoldiers) : 0.0)
            << "whole percents";
    }
};

TEST_F(DevBattleResolverTest, EveryRecordReplaysToItsEnd) {
    // The camps are so uneven, or so evenly large, that the result must hold under each seed
    // tried, whatever the rolls.
    struct Case {
        const char* name;
        std::vector<DevFighter> attackers, defenders;
        bool won;
    };
    const std::vector<Case> cases = {
        {"a strong camp wins", {{1, 105, 40}, {2, 405, 40}}, {{1, 101, 5}, {2, 401, 5}}, true},
        {"a weak camp loses", {{1, 101, 3}}, {{1, 108, 50}, {2, 408, 50}}, false},
        {"twelve stacks fight all thirty rounds",
         {{1, 108, 900}, {2, 208, 900}, {3, 308, 900}, {4, 408, 900}, {5, 108, 900}, {6, 208, 900}},
         {{1, 108, 900}, {2, 208, 900}, {3, 308, 900}, {4, 408, 900}, {5, 108, 900}, {6, 208, 900}},
         false},
        {"no troops", {}, {{1, 101, 5}}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (uint64_t seed : {1u, 7u, 12345u}) {
            const DevBattleOutcome outcome = resolver.resolve(9, 1, c.attackers, c.defenders, seed);
            expectReplayable(outcome);
            EXPECT_EQ(outcome.won, c.won);
        }
    }
    // Index 2 is the twelve-stack stalemate, so a case put in ahead of it would change what is
    // checked here. expectReplayable() accepts a shorter record once a camp has fallen; this
    // demands the full length.
    EXPECT_EQ(
        resolver.resolve(9, 1, cases[2].attackers, cases[2].defenders, 3).battle["rounds"].size(),
        std::size_t(DevBattleResolver::MAX_ROUNDS));
}

TEST_F(DevBattleResolverTest, TheSameSeedFightsAlike) {
    const std::vector<DevFighter> attackers = {{1, 103, 30}, {3, 403, 30}};
    const std::vector<DevFighter> defenders = {{1, 104, 20}, {2, 404, 20}};
    // Comparing the rounds as JSON text covers attackers, targets, deltas and soldier counts at
    // once.
    auto rounds = [&](uint64_t seed) {
        return resolver.resolve(1, 1, attackers, defenders, seed).battle["rounds"].toJson();
    };
    const std::string first = rounds(42);
    EXPECT_EQ(rounds(42), first);
    bool differs = false;
    // Another seed may happen to roll the same fight, so up to ten are tried, 43 to 52, and the
    // first that differs ends the search.
    for (uint64_t seed = 43; seed < 53 && !differs; ++seed) differs = rounds(seed) != first;
    EXPECT_TRUE(differs) << "the crit rolls follow the seed";
}

TEST_F(DevBattleResolverTest, MembersThatCannotFightAreLeftOut) {
    // Four of the five attackers drop out: posts 9 and 7 are not fighting posts, type 999 is not
    // fielded, and one stack has 0 soldiers. The stack on post 4 remains, in slot 14, with 6
    // soldiers of 185 health each, 1110 in all. The total counts those 6 and none of the dropped.
    const DevBattleOutcome outcome = resolver.resolve(
        1, 1, {{9, 101, 1}, {2, 999, 10}, {3, 101, 0}, {7, 101, 5}, {4, 201, 6}}, {{1, 101, 1}}, 5);
    ASSERT_EQ(outcome.battle["puppets"].size(), 2u);
    EXPECT_EQ(outcome.battle["puppets"][0]["attr"]["index"], Value(14));
    EXPECT_EQ(outcome.battle["puppets"][0]["attr"]["num"], Value(6));
    EXPECT_EQ(outcome.battle["puppets"][0]["attr"]["hp"], Value(6 * 185));
    EXPECT_EQ(outcome.battle["puppets"][0]["attr"]["name"], Value("骑兵"));
    EXPECT_EQ(outcome.battle["puppets"][1]["attr"]["index"], Value(21));
    EXPECT_EQ(outcome.battle["totalSoldierNum"], Value(6));
}

// A replay draws one puppet a slot: a second stack named on a post would be
// a second puppet on that slot, whose soldiers the camp bar never sees fall.
TEST_F(DevBattleResolverTest, APostNamedTwiceFightsItsFirstStackOnly) {
    // A stack of 0 does not claim its post, so post 1 goes to the 10 soldiers behind it and the 30
    // of type 401 are dropped. Post 2 keeps the first of two equal stacks, which makes 10 + 5 = 15
    // soldiers.
    const DevBattleOutcome outcome = resolver.resolve(
        1, 2, {{1, 101, 0}, {1, 101, 10}, {1, 401, 30}, {2, 201, 5}, {2, 201, 5}},
        {{1, 108, 50}, {2, 408, 50}}, 7);
    std::map<int64_t, int> puppets;
    for (const Value& puppet : outcome.battle["puppets"].items()) ++puppets[puppet["attr"]["index"].asInt()];
    EXPECT_EQ(puppets, (std::map<int64_t, int>{{11, 1}, {12, 1}, {21, 1}, {22, 1}}));
    EXPECT_EQ(outcome.battle["puppets"][0]["attr"]["num"], Value(10)) << "the first stack with soldiers";
    EXPECT_EQ(outcome.battle["totalSoldierNum"], Value(15));
    int64_t lost = 0;
    for (const auto& [type, n] : outcome.lost) lost += n;
    // Type 401 never fought, so it must not even appear among the losses.
    EXPECT_EQ(outcome.lost.count(401), 0u);
    EXPECT_LE(lost, 15);
    expectReplayable(outcome);
}

// Soldier kinds whose rolls cannot go two ways: a rate of 10000 always comes.
struct SureRollKinds {
    // These are the IDs of the rows written below and must change with them.
    static constexpr int PLAIN = 1, CRITTING = 2, DODGING = 3, WALL = 4;

    SureRollKinds() {
        // Both members are constructed before this body runs, so the folder exists by now. The
        // unnamed stream closes at the end of the statement, which puts the whole file on disk
        // before a test looks up a kind. Rows hold one value more than there are columns: a
        // leading number stands before the ID.
        std::ofstream(folder.file("ArmKindsConfig.json")) << R"({
            "columns": ["ID", "name", "hpmax", "atk", "dodgeRate", "critRate", "model"],
            "rows": [[1, 1, "plain", 100, 10, 0, 0, 101],
                     [2, 2, "critting", 100, 10, 0, 10000, 101],
                     [3, 3, "dodging", 100, 10, 10000, 0, 101],
                     [4, 4, "wall", 100000, 1, 0, 0, 101]]})";
    }

    // Must stay above tables, which takes its path from this folder; members are built in order of
    // declaration and destroyed in reverse.
    testsupport::TempFolder folder;
    testsupport::DevTables tables{folder.path().string()};
};

TEST_F(DevBattleResolverTest, AnAttackTakesTheSoldiersAttackHalfAgainOnACritNoneOnADodge) {
    using K = SureRollKinds;
    K kinds;
    DevBattleResolver sure(kinds.tables);
    // Attack is 10 a soldier: 7 soldiers take 70, or 105 on a crit. The wall's 100000 health keeps
    // the cap out of those cases. Two plain defenders have 2 * 100 health, so blows of 300 and, on
    // a crit, 225 both stop at 200. The expected state is 1 for a plain hit, 3 for a crit and 4
    // for a dodge.
    struct Case {
        const char* name;
        DevFighter attacker, defender;
        int64_t delta;
        int state;
    };
    const Case cases[] = {
        {"normal: 10 a soldier", {1, K::PLAIN, 7}, {1, K::WALL, 1}, 70, 1},
        {"crit: half as much again", {1, K::CRITTING, 7}, {1, K::WALL, 1}, 105, 3},
        {"dodge: nothing", {1, K::PLAIN, 7}, {1, K::DODGING, 1}, 0, 4},
        {"a dodge beats a crit", {1, K::CRITTING, 7}, {1, K::DODGING, 1}, 0, 4},
        {"capped at the target's health", {1, K::PLAIN, 30}, {1, K::PLAIN, 2}, 200, 1},
        {"a crit capped too", {1, K::CRITTING, 15}, {1, K::PLAIN, 2}, 200, 3},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        for (uint64_t seed : {1u, 99u}) {
            const Value rounds =
                sure.resolve(1, 1, {c.attacker}, {c.defender}, seed).battle["rounds"];
            ASSERT_GE(rounds.size(), 1u);
            // Taking the first round as the attacker's blow relies on the attacking camp striking
            // first. If the defender opened, the delta would be its own, such as 1 from the wall.
            const Value blood = rounds[0]["targets"][0]["bloods"][0];
            EXPECT_EQ(blood["delta"], Value(c.delta));
            EXPECT_EQ(blood["state"], Value(c.state));
        }
    }
}

}  // namespace
