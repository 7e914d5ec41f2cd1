// The troops' two figures a set-up screen reads most: the best fight and
// load line-ups recomputed for 20 owned soldier types with a hero on every
// slot (goal: median 0.2 ms), and the soldiers still free for a slot beside
// six members (goal: 20 us).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "HeadlessGame.h"
#include "game/manager/ConfigDataManager.h"
#include "game/proxy/SoldierProxy.h"
#include "modules/FakeNeighbours.h"

namespace {

using engine::Value;

constexpr int OWNED_TYPES = 20;
constexpr int64_t EACH = 2500, COMMAND = 500;

// The game after a login with 20 soldier types, the barracks at level 15
// (all six slots open) and a hero on every slot.
struct TroopsOwned : modulesbench::HeadlessGame {
    TroopsOwned() {
        setup.proxies["Hero"] = [this] {
            auto proxy = engine::make<modulestest::FakeHero>(calls);
            Value attrs = Value::list();
            for (int base : {1200, 300, 400, 900, 200, 100})
                attrs.push(Value::map({{"base", base}}));
            for (int slot = 1; slot <= 6; ++slot)
                proxy->onSlot.set(std::to_string(slot), Value::map({{"attrs", attrs}}));
            return engine::RefPtr<framework::BasicProxy>(proxy);
        };
        makeGame();
        Value soldiers = Value::list();
        int owned = 0;
        for (const game::ConfigRow kind : services->configData().getConfigData("ArmKindsConfig")) {
            if (owned++ == OWNED_TYPES) break;
            soldiers.push(Value::map({{"typeid", kind.get("ID")}, {"num", EACH + owned * 37}}));
        }
        Value buildings = Value::list({Value::map({{"buildingType", 9},
                                                   {"index", 2},
                                                   {"level", 15},
                                                   {"levelTime", 0},
                                                   {"productionInfos", Value::list()}})});
        Value attrs = Value::list({Value::map({{"typeid", 106}, {"value", COMMAND}})});
        game->netChannel().deliver(
            2, 20000,
            Value::map({{"actorInfo", Value::map({{"name", "赵云"}, {"attrInfos", attrs}})},
                        {"buildingInfos", buildings},
                        {"soldierList", soldiers}}));
        troops = dynamic_cast<game::SoldierProxy*>(game->getProxy("Soldier"));
    }
    // The stand-in hero writes into `calls`, so the game goes first.
    ~TroopsOwned() { endGame(); }

    std::vector<std::string> calls;
    game::SoldierProxy* troops = nullptr;
};

void BM_BestLineUpsRecomputed(benchmark::State& state) {
    TroopsOwned owned;
    if (!owned.troops || owned.troops->getRealSoldierList().size() != OWNED_TYPES) {
        state.SkipWithError("the soldiers did not arrive");
        return;
    }
    for (auto _ : state) {
        owned.troops->soldierMaxFightChange();
        owned.troops->setMaxFighAndWeight();
        benchmark::DoNotOptimize(owned.troops->getMaxFight());
    }
    state.counters["placed"] = static_cast<double>(owned.troops->getMaxFight().size());
}
BENCHMARK(BM_BestLineUpsRecomputed)
    ->Unit(benchmark::kMillisecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_FreeSoldiersBesideSixMembers(benchmark::State& state) {
    TroopsOwned owned;
    Value members = Value::list();
    const Value real = owned.troops->getRealSoldierList();
    for (int post = 1; post <= 6; ++post)
        members.push(
            Value::map({{"post", post}, {"typeid", real[post * 2]["typeid"]}, {"num", COMMAND}}));
    for (auto _ : state) benchmark::DoNotOptimize(owned.troops->onShowEveryPosCount(members));
}
BENCHMARK(BM_FreeSoldiersBesideSixMembers)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
