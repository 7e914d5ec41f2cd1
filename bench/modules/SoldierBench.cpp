// The troops' two figures a set-up screen reads most: the best fight and
// load line-ups recomputed for 20 owned soldier types with a hero on every
// slot (goal: median 0.2 ms), and the soldiers still free for a slot beside
// six members (goal: 20 us).
#include <benchmark/benchmark.h>

#include <memory>
#include <vector>

#include "engine/audio/AudioEngine.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/io/FileUtils.h"
#include "game/Game.h"
#include "game/GameSetup.h"
#include "game/manager/ConfigDataManager.h"
#include "game/manager/Services.h"
#include "game/proxy/GameProxyRegistry.h"
#include "game/proxy/SoldierProxy.h"
#include "modules/FakeNeighbours.h"
#include "modules/GameModuleRegistry.h"
#include "support/HeadlessRender.h"
#include "support/RecordingHost.h"
#include "support/TempFolder.h"

namespace {

using engine::Value;

constexpr int OWNED_TYPES = 20;
constexpr int64_t EACH = 2500, COMMAND = 500;

// The game after a login with 20 soldier types, the barracks at level 15
// (all six slots open) and a hero on every slot.
struct TroopsOwned {
    TroopsOwned() {
        files.setWritablePath(temp.path().string());
        files.setSearchPaths({GC_BINARY_DIR "/generated-res", GC_SOURCE_DIR "/res"});
        stage.graphics.setFileUtils(files);
        game::registerGameProxies(setup.proxies);
        game::registerGameModules(setup);
        setup.proxies["Hero"] = [this] {
            auto proxy = engine::make<modulestest::FakeHero>(calls);
            Value attrs = Value::list();
            for (int base : {1200, 300, 400, 900, 200, 100})
                attrs.push(Value::map({{"base", base}}));
            for (int slot = 1; slot <= 6; ++slot)
                proxy->onSlot.set(std::to_string(slot), Value::map({{"attrs", attrs}}));
            return engine::RefPtr<framework::BasicProxy>(proxy);
        };
        services = std::make_unique<game::Services>(
            stage.director.getClock(), stage.director.getScheduler(), host, files, build);
        game = engine::make<game::Game>(
            *services, setup, game::GameEngine{stage.director, stage.graphics, audio, {}, {}});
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
    ~TroopsOwned() {
        game->finalize();
        game = nullptr;
        engine::Graveyard::sweep();
    }

    testsupport::HeadlessRender stage;
    testsupport::TempFolder temp;
    testsupport::RecordingHost host{engine::Platform::Desktop};
    engine::FileUtils files;
    engine::AudioEngine audio{files, stage.director.getMainQueue(),
                              std::make_unique<engine::NullAudioBackend>()};
    game::GameBuildSettings build;
    game::GameSetup setup;
    std::vector<std::string> calls;
    std::unique_ptr<game::Services> services;
    engine::RefPtr<game::Game> game;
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
