// Filling a list: rows pushed one by one into a vertical list of the running
// scene, then the frame after (the reported time), beside the same rows added
// to a plain container, alternated inside one benchmark; goal: 1,000 rows
// under 5 ms, time linear in the count.
#include <benchmark/benchmark.h>

#include <chrono>
#include <vector>

#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"

namespace {

using namespace engine;

std::vector<RefPtr<Widget>> makeRows(int count) {
    std::vector<RefPtr<Widget>> rows;
    rows.reserve(static_cast<std::size_t>(count));
    for (int i = 0; i < count; ++i) {
        auto row = Widget::create();
        row->setContentSize({600, 100});
        auto name = Text::create("row", "", 24);
        name->setPosition(300, 50);
        row->addChild(name);
        rows.push_back(row);
    }
    return rows;
}

template <class Fill>
double fillSeconds(Director& director, const RefPtr<Widget>& container, Fill fill) {
    auto t0 = std::chrono::steady_clock::now();
    fill();
    director.stepFrame(1.0 / 60.0);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    container->removeFromParent();
    director.stepFrame(1.0 / 60.0);
    return seconds;
}

void BM_ListFill(benchmark::State& state) {
    const int count = static_cast<int>(state.range(0));
    Director director;
    auto scene = Scene::create();
    director.runWithScene(scene);
    double filled = 0, plain = 0;
    for (auto _ : state) {
        auto rows = makeRows(count);
        auto list = ListView::create();
        list->setContentSize({600, 800});
        list->setItemsMargin(4);
        scene->addChild(list);
        const double seconds = fillSeconds(director, list, [&] {
            for (const auto& row : rows) list->pushBackCustomItem(row);
        });
        state.SetIterationTime(seconds);
        filled += seconds;

        rows = makeRows(count);
        auto box = Widget::create();
        box->setContentSize({600, 800});
        scene->addChild(box);
        plain += fillSeconds(director, box, [&] {
            for (const auto& row : rows) box->addChild(row);
        });
    }
    state.counters["plain_container_ms"] = plain / double(state.iterations()) * 1e3;
    state.counters["ratio"] = filled / plain;
    state.SetComplexityN(count);
}
BENCHMARK(BM_ListFill)
    ->Arg(1000)
    ->Arg(3000)
    ->Arg(10000)
    ->UseManualTime()
    ->Complexity(benchmark::oN)
    ->Unit(benchmark::kMillisecond);

}  // namespace
