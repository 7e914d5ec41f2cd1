// Releasing a long list: a layer of touch-enabled widget rows removed from the
// running scene and freed at the next graveyard phase (the reported time),
// beside the same rows with touch off, alternated inside one benchmark; goal:
// 10,000 touch-enabled rows under 10 ms, time linear in the count.
//
// A Moved event on a scene of 1,000 to 100,000 nodes with 20 listeners (one
// claimed the finger), beside the same listeners on a scene of only their
// own nodes, alternated inside one benchmark; goal: 0.05 ms at 100,000 nodes,
// flat in the scene's size.
#include <benchmark/benchmark.h>

#include <chrono>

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

// A scene of `bulk` plain nodes (a hundred per layer) and 20 touch-enabled
// widgets spread through it; a finger is down on them.
struct TouchScene {
    Director director;
    RefPtr<Scene> scene = Scene::create();

    explicit TouchScene(int bulk) {
        director.runWithScene(scene);
        RefPtr<Node> layer;
        for (int i = 0; i < bulk; ++i) {
            if (i % 100 == 0) {
                layer = Node::create();
                scene->addChild(layer, i % 7 - 3);
            }
            auto leaf = Node::create();
            layer->addChild(leaf, i % 5 - 2);
        }
        for (int i = 0; i < 20; ++i) {
            auto holder = Node::create();
            scene->addChild(holder, i % 3);
            auto button = Widget::create();
            button->setContentSize({640, 960});
            button->setTouchEnabled(true);
            holder->addChild(button);
        }
        director.getTouchDispatcher().queueTouches(TouchPhase::Began, {TouchPoint{0, {320, 480}}});
        director.stepFrame(1.0 / 60.0);
    }

    double moveSeconds(double x) {
        TouchDispatcher& touches = director.getTouchDispatcher();
        touches.queueTouches(TouchPhase::Moved, {TouchPoint{0, {x, 480}}});
        auto t0 = std::chrono::steady_clock::now();
        touches.dispatchQueued();
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    }
};

void BM_TouchMovedOnALargeScene(benchmark::State& state) {
    const int bulk = static_cast<int>(state.range(0));
    TouchScene large(bulk);
    TouchScene bare(0);
    double x = 320, bareSeconds = 0;
    for (auto _ : state) {
        x = x > 600 ? 40 : x + 3;
        state.SetIterationTime(large.moveSeconds(x));
        bareSeconds += bare.moveSeconds(x);
    }
    state.counters["bare_us"] = bareSeconds / double(state.iterations()) * 1e6;
    state.counters["nodes"] = bulk;
    state.SetComplexityN(bulk);
}
BENCHMARK(BM_TouchMovedOnALargeScene)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(100000)
    ->UseManualTime()
    ->Complexity(benchmark::o1)
    ->Unit(benchmark::kMicrosecond);

}  // namespace
