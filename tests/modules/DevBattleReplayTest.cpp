// The development server's battle records replay to their end in the
// client's director, every hit played, whatever the camps and the seed.
#include <gtest/gtest.h>

#include <cstdio>
#include <map>
#include <string>
#include <vector>

#include "BattleFixture.h"
#include "support/devserver/DevBattleResolver.h"
#include "support/devserver/DevTables.h"

namespace {

using testsupport::DevFighter;

// Each battle is measured twice, once from the record's data and once from the lines the stage
// logs while playing it. Equal sums for each camp mean that the director neither dropped nor
// repeated damage.
class DevBattleResolverTest : public modulestest::BattleFixture {
protected:
    testsupport::DevTables tables;
    // Members are built in the order they are declared, so tables has to stay above the resolver
    // that is made from it.
    testsupport::DevBattleResolver resolver{tables};

    // The health the record takes from each camp (1 left, 2 right).
    static std::map<int, int64_t> damageByCamp(const engine::Value& battle) {
        std::map<int, int64_t> damage;
        for (const engine::Value& round : battle["rounds"].items()) {
            for (const engine::Value& target : round["targets"].items()) {
                for (const engine::Value& blood : target["bloods"].items()) {
                    // The tens digit of a target's index is its camp, so 25 belongs to camp 2.
                    // Zero changes are skipped because the lookup would otherwise create an entry
                    // of 0 and make the two maps unequal.
                    if (blood["delta"].asInt() != 0)
                        damage[target["index"].asInt32() / 10] += blood["delta"].asInt();
                }
            }
        }
        return damage;
    }
    // The health the battlefield's camp bars were cut by, from the stage's lines.
    std::map<int, int64_t> cutsByCamp() const {
        std::map<int, int64_t> cuts;
        for (const std::string& line : log.texts()) {
            // %lld needs a long long, which int64_t isn't on every platform.
            long long amount = 0;
            int camp = 0;
            // sscanf returns how many values it read, so lines of another form give less than 2
            // and are passed over.
            if (std::sscanf(line.c_str(), "stage: cut %lld camp %d", &amount, &camp) == 2 &&
                amount != 0)
                cuts[camp] += amount;
        }
        return cuts;
    }
};

TEST_F(DevBattleResolverTest, ItsRecordsReplayToTheirEndInTheDirector) {
    // The cases include an attacker without troops: such a battle has to come to its end as well.
    useShippedArt();
    const struct {
        const char* name;
        std::vector<DevFighter> attackers, defenders;
    } cases[] = {
        {"a won battle", {{1, 105, 40}, {2, 405, 40}}, {{1, 101, 5}, {2, 401, 5}}},
        {"a lost battle", {{1, 101, 3}}, {{1, 108, 50}, {2, 408, 50}}},
        {"twelve stacks for thirty rounds",
         {{1, 108, 900}, {2, 208, 900}, {3, 308, 900}, {4, 408, 900}, {5, 105, 900}, {6, 205, 900}},
         {{1, 108, 900},
          {2, 208, 900},
          {3, 308, 900},
          {4, 408, 900},
          {5, 105, 900},
          {6, 205, 900}}},
        {"no troops", {}, {{1, 101, 5}}},
    };
    for (const auto& c : cases) {
        for (uint64_t seed : {3u, 11u}) {
            const testsupport::DevBattleOutcome outcome =
                resolver.resolve(1, 1, c.attackers, c.defenders, seed);
            // The record's outcome goes in as rc, 0 for a won battle and 1 for a lost one.
            makeBattle().startBattle(engine::Value::map(
                {{"rc", outcome.won ? 0 : 1}, {"battle", outcome.battle}, {"saveTraffic", 0}}));
            // Drops the lines of earlier battles, so that the cuts summed below belong to this
            // run.
            log.clear();
            // The limit makes a replay that gets stuck fail here.
            EXPECT_TRUE(runToEnd(60 * 60 * 3)) << c.name << " " << seed;
            EXPECT_EQ(cutsByCamp(), damageByCamp(outcome.battle))
                << c.name << " " << seed << ": every hit is played";
            // The result must be reported exactly once. The counter then goes back to 0 and the
            // battle is finalized, so the next seed starts from a clean state.
            EXPECT_EQ(field.results, 1) << c.name << " " << seed;
            field.results = 0;
            battle->finalize();
            seconds(3);
        }
    }
}

}  // namespace
