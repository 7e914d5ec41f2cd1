// One frame of the engine core: 10,000 nodes, each running an action and a
// scheduled per-frame callback (scheduler, actions and graveyard phases; no render).
#include <benchmark/benchmark.h>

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

}  // namespace
