// The battle core on the test battlefield, headless, without drawing.
//   BM_BattleReplayFrames: a forty-round replay of twelve stacks stepped frame
//   by frame (1/60 s) at time scale 2, each frame's processor time taken.
//   Goal: median frame at most 1 ms, no frame above 4 ms (counters
//   median_ms, max_ms; frames per replay).
//   BM_BattleCreation: the director and its twelve stacks of seven models
//   made from warm pools. Goal: 2 ms.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <vector>

#include "modules/BattleFixture.h"

namespace {

double threadSeconds() {
    timespec now{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

struct BattleBench : modulestest::BattleFixture {
    void TestBody() override {}
    using BattleFixture::FRAME;
    using BattleFixture::battle;
    using BattleFixture::clock;
    using BattleFixture::makeBattle;
    using BattleFixture::seconds;
    using BattleFixture::stage;

    // Fills the pools with a finished battle's models.
    void warm(const engine::Value& reply) {
        makeBattle().startBattle(reply);
        runToEnd();
        battle->finalize();
        seconds(3);
    }
};

void BM_BattleReplayFrames(benchmark::State& state) {
    BattleBench bench;
    const engine::Value reply = modulestest::twelveStackReply();
    bench.warm(reply);
    std::vector<double> frames;
    for (auto _ : state) {
        bench.clock().setTimeScale(2);
        bench.makeBattle().startBattle(reply);
        bench.clock().setTimeScale(2);
        while (!bench.battle->isEnded()) {
            const double before = threadSeconds();
            bench.stage.director.stepFrame(BattleBench::FRAME);
            frames.push_back((threadSeconds() - before) * 1000);
        }
        state.PauseTiming();
        bench.battle->finalize();
        bench.seconds(3);
        state.ResumeTiming();
    }
    std::sort(frames.begin(), frames.end());
    state.counters["median_ms"] = frames[frames.size() / 2];
    state.counters["max_ms"] = frames.back();
    state.counters["frames"] = static_cast<double>(frames.size()) / static_cast<double>(state.iterations());
}
BENCHMARK(BM_BattleReplayFrames)->Unit(benchmark::kMillisecond)->Iterations(3);

void BM_BattleCreation(benchmark::State& state) {
    BattleBench bench;
    const engine::Value reply = modulestest::twelveStackReply();
    bench.warm(reply);
    const battleCore::BattleRecord record = battleCore::BattleRecord::read(reply);
    for (auto _ : state) {
        battleCore::Battle& battle = bench.makeBattle();
        for (const battleCore::PuppetRecord& entry : record.puppets) {
            battleCore::PuppetRecord seven = entry;
            seven.modelList = entry.index % 2 ? 101 : 401;
            battle.createPuppet(seven);
        }
        state.PauseTiming();
        battle.finalize();
        bench.seconds(2.5);
        state.ResumeTiming();
    }
}
BENCHMARK(BM_BattleCreation)->Unit(benchmark::kMillisecond);

}  // namespace
