// One role data of 100,000 buildings of one kind and 100,000 items taken by
// every proxy of the Game, its lists a share a frame: an iteration hands the
// record to the Game and runs its steps until it is whole, timing each
// frame. Counters: the longest frame of all iterations and the last whole
// pass (what one frame cost when the lists were taken at once), in ms, and
// the frames it took.
// Goal: the longest frame under 16 ms.
//   BM_HundredThousandEntryRoleDataLongestFrame: the proxies alone.
//   BM_HundredThousandEntryRoleDataWithTheToolbarLongestFrame: the toolbar
//   open in the screens' state, its listeners hearing the building store as
//   in the client.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>

#include "framework/utils/StringUtils.h"
#include "game/proxy/BuildingProxy.h"
#include "game/proxy/GameProxyRegistry.h"
#include "game/proxy/ItemProxy.h"
#include "modules/BuildingRecord.h"
#include "modules/ToolbarFixture.h"
#include "shell/ShellFixture.h"

namespace {

using engine::Value;
using Clock = std::chrono::steady_clock;

constexpr int COUNT = 100000;

Value roleData() {
    Value buildings = Value::list();
    Value items = Value::list();
    for (int i = 1; i <= COUNT; ++i) {
        buildings.push(entrytest::buildingRecord(11, i, 3));
        items.push(Value::map({{"typeid", 100000 + i}, {"num", i % 50 + 1}}));
    }
    return Value::map(
        {{"actorInfo", Value::map({{"name", "曹操"},
                                   {"playerId", framework::StringUtils::int32ToFixed64(7)},
                                   {"crusadeEnergyTime", -1}})},
         {"buildingInfos", buildings},
         {"itemList", items},
         {"autoUpgradeInfo", Value::map({{"type", 0}, {"autoRemainTime", 0}})}});
}

struct Stage : shelltest::ShellFixture {
    Stage() { game::registerGameProxies(setup.proxies); }
    void TestBody() override {}
};

double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

struct ToolbarStage : entrytest::ToolbarFixture {
    void TestBody() override {}
};

// Hands the role data to the game and takes it a frame at a time: the longest
// frame and the whole pass in ms, and the frames.
struct Pass {
    double longest = 0;
    double whole = 0;
    int frames = 1;
};
Pass takeRoleData(game::Game& game, const Value& data) {
    Pass pass;
    const Clock::time_point passStart = Clock::now();
    game.recvNet(20000, data);
    pass.longest = millisecondsSince(passStart);
    while (game.isRecvPending()) {
        const Clock::time_point frameStart = Clock::now();
        game.takeRecvStep();
        pass.longest = std::max(pass.longest, millisecondsSince(frameStart));
        ++pass.frames;
    }
    pass.whole = millisecondsSince(passStart);
    return pass;
}

bool buildingsArrived(game::Game& game) {
    auto* buildings = dynamic_cast<game::BuildingProxy*>(game.getProxy("Building"));
    const auto* kind = buildings ? buildings->getOneTypeBuildingInfo(11) : nullptr;
    return kind && kind->size() == COUNT;
}

void BM_HundredThousandEntryRoleDataLongestFrame(benchmark::State& state) {
    const Value data = roleData();
    double longest = 0;
    double whole = 0;
    int frames = 0;
    bool arrived = true;
    for (auto _ : state) {
        // A fresh client each time: a second role data would first free the first.
        state.PauseTiming();
        auto stage = std::make_unique<Stage>();
        game::Game& game = stage->makeGame();
        state.ResumeTiming();
        const Pass pass = takeRoleData(game, data);
        longest = std::max(longest, pass.longest);
        whole = pass.whole;
        frames = pass.frames;
        state.PauseTiming();
        // A pass that left something out would make the figure meaningless.
        auto* items = dynamic_cast<game::ItemProxy*>(game.getProxy("Item"));
        arrived = arrived && buildingsArrived(game) && items &&
                  items->getItemNum().size() == COUNT;
        stage.reset();
        state.ResumeTiming();
    }
    if (!arrived) state.SkipWithError("the role data did not arrive whole");
    state.counters["longest_ms"] = longest;
    state.counters["whole_ms"] = whole;
    state.counters["frames"] = frames;
}
BENCHMARK(BM_HundredThousandEntryRoleDataLongestFrame)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_HundredThousandEntryRoleDataWithTheToolbarLongestFrame(benchmark::State& state) {
    const Value data = roleData();
    Pass pass;
    double longest = 0;
    bool arrived = true;
    for (auto _ : state) {
        state.PauseTiming();
        auto stage = std::make_unique<ToolbarStage>();
        stage->proxy<game::ItemProxy>("Item");
        stage->start();
        state.ResumeTiming();
        pass = takeRoleData(*stage->game, data);
        longest = std::max(longest, pass.longest);
        state.PauseTiming();
        arrived = arrived && stage->module() && buildingsArrived(*stage->game);
        stage.reset();
        state.ResumeTiming();
    }
    if (!arrived) state.SkipWithError("the role data did not reach the open toolbar whole");
    state.counters["longest_ms"] = longest;
    state.counters["whole_ms"] = pass.whole;
    state.counters["frames"] = pass.frames;
}
BENCHMARK(BM_HundredThousandEntryRoleDataWithTheToolbarLongestFrame)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
