// One frame of the engine core: 10,000 nodes, each running an action and a
// scheduled per-frame callback (scheduler, actions and graveyard phases; no render).
// Tearing down a layer of nodes with actions (the reported time), beside the
// same nodes with schedules only, alternated inside one benchmark; goal:
// 30,000 nodes with actions under 30 ms, time linear in the count.
#include <benchmark/benchmark.h>

#include "bench/engine/LayerTeardown.h"
#include "engine/action/ActionManager.h"
#include "engine/action/Actions.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"

namespace {

using namespace engine;

class Ticker : public Node {
public:
    static RefPtr<Ticker> create() { return RefPtr<Ticker>(new Ticker()); }
    void tick(const Value& dt) { _elapsed += dt.asReal(); }
    double elapsed() const { return _elapsed; }

private:
    Ticker() : Node("Ticker") {}
    double _elapsed = 0;
};

void BM_FrameWith10000ActingNodes(benchmark::State& state) {
    Director director;
    auto scene = Scene::create();
    director.runWithScene(scene);
    RefPtr<Action> pattern = RepeatForever::create(RotateBy::create(1, 360));
    RefPtr<Ticker> probe;
    for (int i = 0; i < 10000; ++i) {
        auto node = Ticker::create();
        if (!probe) probe = node;
        node->setPosition(i % 640, i / 640);
        scene->addChild(node);
        node->runAction(pattern->clone());
        node->schedule(Callback::of<&Ticker::tick>(node.get()));
    }
    for (auto _ : state) director.stepFrame(1.0 / 60.0);
    if (probe->elapsed() <= 0 || probe->getRotation() == 0) state.SkipWithError("nothing ran");
    state.counters["nodes"] = 10000;
}
BENCHMARK(BM_FrameWith10000ActingNodes)->Unit(benchmark::kMillisecond);

// `count` nodes under a fresh layer of the scene, each with an action or a schedule.
RefPtr<Node> buildLayer(Scene& scene, int count, bool withActions) {
    auto layer = Node::create();
    scene.addChild(layer);
    RefPtr<Action> pattern = RepeatForever::create(RotateBy::create(1, 360));
    for (int i = 0; i < count; ++i) {
        auto node = Ticker::create();
        layer->addChild(node);
        if (withActions) {
            node->runAction(pattern->clone());
        } else {
            node->schedule(Callback::of<&Ticker::tick>(node.get()));
        }
    }
    return layer;
}

using benchsupport::teardownSeconds;

void BM_TeardownOfNodesWithActions(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Director director;
    auto scene = Scene::create();
    director.runWithScene(scene);
    double schedules = 0;
    for (auto _ : state) {
        state.SetIterationTime(teardownSeconds(director, buildLayer(*scene, count, true)));
        schedules += teardownSeconds(director, buildLayer(*scene, count, false));
    }
    if (director.getActionManager().getNumberOfRunningActions() != 0 ||
        scene->getChildrenCount() != 0) {
        state.SkipWithError("nodes or actions left behind");
    }
    state.counters["schedules_only_ms"] = schedules / double(state.iterations()) * 1e3;
    state.SetComplexityN(count);
}
BENCHMARK(BM_TeardownOfNodesWithActions)
    ->Arg(1000)
    ->Arg(10000)
    ->Arg(30000)
    ->UseManualTime()
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

}  // namespace
