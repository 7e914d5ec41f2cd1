// Releasing a long list: a layer of touch-enabled widget rows removed from the
// running scene and freed at the next graveyard phase (the reported time),
// beside the same rows with touch off, alternated inside one benchmark; goal:
// 10,000 touch-enabled rows under 10 ms, time linear in the count.
#include <benchmark/benchmark.h>

#include "bench/engine/LayerTeardown.h"
#include "engine/input/TouchDispatcher.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Widget.h"

namespace {

using namespace engine;

// `count` rows under a fresh layer of the running scene.
RefPtr<Node> buildRows(Scene& scene, int count, bool touchEnabled) {
    auto layer = Node::create();
    scene.addChild(layer);
    for (int i = 0; i < count; ++i) {
        auto row = Widget::create();
        row->setContentSize({600, 100});
        row->setPosition(0, 100.0 * i);
        row->setTouchEnabled(touchEnabled);
        layer->addChild(row);
    }
    return layer;
}

void BM_ReleaseOfTouchEnabledRows(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Director director;
    auto scene = Scene::create();
    director.runWithScene(scene);
    // Listeners that stay through every release, as a screen's own buttons do.
    auto screen = buildRows(*scene, 200, true);
    double withTouch = 0, withoutTouch = 0;
    for (auto _ : state) {
        const double seconds = benchsupport::teardownSeconds(director, buildRows(*scene, count, true));
        state.SetIterationTime(seconds);
        withTouch += seconds;
        withoutTouch += benchsupport::teardownSeconds(director, buildRows(*scene, count, false));
    }
    if (director.getTouchDispatcher().listenerCount() != 200) {
        state.SkipWithError("listeners left behind");
    }
    state.counters["touch_off_ms"] = withoutTouch / double(state.iterations()) * 1e3;
    state.counters["ratio"] = withTouch / withoutTouch;
    state.SetComplexityN(count);
}
BENCHMARK(BM_ReleaseOfTouchEnabledRows)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(30000)
    ->UseManualTime()
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

}  // namespace
