// A battle reply arriving at a client in the city: the test game server
// pushes a 50000 of two stacks and 1,000 or 100,000 rounds over its socket,
// and the client's frames (1/60 s each) are stepped until the replay has
// started with it, each frame timed.
//   BM_BattleReplyArrival/100000: counters arrival_ms (the longest of those
//   frames: the one that decoded the reply, or opened the screen) and frames.
//   Goal: 16 ms. Peer: BM_BattleReplyArrival/1000, the reply the record
//   keeps whole.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "modules/BattleScreenFixture.h"

namespace {

using engine::Value;
using Clock = std::chrono::steady_clock;

struct ArrivalStage : entrytest::BattleScreenFixture {
    void TestBody() override {}
    bool started() { return battleModule() && battleModule()->getBattle(); }
};

Value replyOf(int64_t rounds) {
    using modulestest::blood;
    using modulestest::round;
    using modulestest::target;
    std::vector<Value> list;
    list.reserve(static_cast<std::size_t>(rounds));
    for (int64_t r = 0; r < rounds; ++r)
        list.push_back(r % 2 ? round(21, 101, {target(11, 90, {blood(1)})})
                             : round(11, 105, {target(21, 50, {blood(1)})}));
    return modulestest::battleReply({modulestest::puppetEntry(11, 900000, 90, 105),
                                     modulestest::puppetEntry(21, 900000, 50, 101)},
                                    list);
}

void BM_BattleReplyArrival(benchmark::State& state) {
    const Value reply = replyOf(state.range(0));
    constexpr int MAX_FRAMES = 600;
    double arrival = 0;
    int frames = 0;
    bool started = true;
    for (auto _ : state) {
        state.PauseTiming();
        auto stage = std::make_unique<ArrivalStage>();
        stage->enterCity();
        stage->gameServer.push(5, 50000, reply);
        state.ResumeTiming();
        for (frames = 0; frames < MAX_FRAMES && !stage->started(); ++frames) {
            const Clock::time_point start = Clock::now();
            stage->stage.director.stepFrame(testsupport::FramePump::FRAME_SECONDS);
            arrival = std::max(
                arrival, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
        }
        state.PauseTiming();
        started = started && stage->started();
        stage.reset();
        state.ResumeTiming();
    }
    if (!started) state.SkipWithError("the replay never started");
    state.counters["arrival_ms"] = arrival;
    state.counters["frames"] = frames;
}
BENCHMARK(BM_BattleReplyArrival)
    ->Arg(1000)
    ->Arg(100000)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);

}  // namespace
