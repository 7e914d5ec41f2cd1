// The battle core on the test battlefield, headless.
//   BM_BattleReplayFrames: a forty-round replay of twelve stacks of the
//   shipped models and effects stepped frame by frame (1/60 s) at time scale
//   2, each step followed by the frame's vertex pass, each frame's processor
//   time on the main thread taken. The first iteration is the first replay of
//   a fresh battlefield: no picture of it decoded yet, and no skeleton parsed
//   but the ones the city's loading parses. Goal: median frame at most 1 ms,
//   no frame above 4 ms, the first replay's included (counters median_ms,
//   max_ms, first_max_ms; frames per replay).
//   BM_BattleCreation: the director and its twelve stacks of seven models
//   made from warm pools. Goal: 2 ms.
#include <benchmark/benchmark.h>

#include <time.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <vector>

#include "engine/render/Renderer.h"
#include "game/states/SceneState.h"
#include "modules/BattleFixture.h"

namespace {

// The frames from the replay's start to its entry run (about 27), and some.
constexpr int INTRO_FRAMES = 60;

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
    using BattleFixture::useShippedArt;

    // Fills the pools with a finished battle's models.
    void warm(const engine::Value& reply) {
        makeBattle().startBattle(reply);
        runToEnd();
        battle->finalize();
        seconds(3);
    }
    // The city's loading parses the skeletons of the player's troops and of
    // the battle effects; their pictures wait for a battle.
    void preloadAsTheCityDoes(const engine::Value& reply) {
        for (const battleCore::PuppetRecord& entry : battleCore::BattleRecord::read(reply).puppets)
            services.spineModels.preLoad(std::to_string(entry.modelList));
        for (const std::string& effect : game::SceneState::battleEffects())
            services.spineEffects.preLoad(effect);
    }
};

void BM_BattleReplayFrames(benchmark::State& state) {
    BattleBench bench;
    bench.useShippedArt();
    const engine::Value reply = modulestest::twelveStackReply();
    bench.preloadAsTheCityDoes(reply);
    engine::Renderer& renderer = bench.stage.host->renderer();
    const engine::AffineTransform toWindow = engine::designToWindowTransform(bench.stage.director);
    std::vector<double> frames;
    double firstMax = 0;
    for (auto _ : state) {
        bench.clock().setTimeScale(2);
        bench.makeBattle().startBattle(reply);
        bench.clock().setTimeScale(2);
        double worst = 0;
        for (int frame = 0; !bench.battle->isEnded(); ++frame) {
            const auto due = std::chrono::steady_clock::now() + std::chrono::microseconds(16667);
            const double before = threadSeconds();
            bench.stage.director.stepFrame(BattleBench::FRAME);
            renderer.buildVertexList(*bench.stage.scene, toWindow);
            frames.push_back((threadSeconds() - before) * 1000);
            worst = std::max(worst, frames.back());
            // The intro's frames keep the display's pace, as in the game, so
            // the texture thread has the time it has there.
            if (frame < INTRO_FRAMES) std::this_thread::sleep_until(due);
        }
        if (firstMax == 0) firstMax = worst;
        state.PauseTiming();
        bench.battle->finalize();
        bench.seconds(3);
        state.ResumeTiming();
    }
    std::sort(frames.begin(), frames.end());
    state.counters["median_ms"] = frames[frames.size() / 2];
    state.counters["max_ms"] = frames.back();
    state.counters["first_max_ms"] = firstMax;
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
