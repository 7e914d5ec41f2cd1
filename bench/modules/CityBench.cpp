// The city screen on the screens' state over the real building store: the
// command centre at level 60, so all 19 in-city buildings and 42 field sites
// have their widgets (61), ten of them upgrading.
//   BM_CityTick: the panel's one-second tick (rings, icons, production, the
//   resource pop). Goal: 0.3 ms.
//   BM_CityDragFrame: one frame of a one-finger drag across the city (the
//   touch, the map's move and clamping, the move report, the frame's
//   actions), without drawing. Goal: 2 ms.
#include <benchmark/benchmark.h>

#include <memory>

#include "engine/input/TouchDispatcher.h"
#include "modules/CityFixture.h"

namespace {

using engine::Value;

struct CityStage : entrytest::CityFixture {
    void TestBody() override {}
    void open() {
        std::vector<Value> records{entrytest::buildingRecord(1, 1, 60, 3000)};
        // Nine more upgrades among the in-city buildings and the fields.
        for (int id : {2, 4, 6, 11, 12}) {
            const int type = id == 2 ? 9 : id == 4 ? 10 : id == 6 ? 13 : id == 11 ? 11 : 8;
            records.push_back(entrytest::buildingRecord(type, id, 5, 2000 + id));
        }
        for (int site = 1; site <= 42; ++site)
            records.push_back(
                entrytest::buildingRecord(2 + site % 5, site, 3, site <= 4 ? 1500 : 0));
        login(records);
        step(1);
    }
};

std::unique_ptr<CityStage> openCity(benchmark::State& state) {
    auto city = std::make_unique<CityStage>();
    city->open();
    int widgets = 0;
    for (int id = 1; id <= 19; ++id) widgets += city->panel().getBuildingWidget(id) != nullptr;
    for (int site = 1; site <= 42; ++site) widgets += city->panel().getFieldWidget(site) != nullptr;
    state.counters["widgets"] = widgets;
    return city;
}

void BM_CityTick(benchmark::State& state) {
    auto city = openCity(state);
    game::MainScenePanel& panel = city->panel();
    for (auto _ : state) panel.update(1000);
}
BENCHMARK(BM_CityTick)->Unit(benchmark::kMicrosecond);

void BM_CityDragFrame(benchmark::State& state) {
    auto city = openCity(state);
    engine::Director& director = city->stage.director;
    engine::TouchDispatcher& touches = director.getTouchDispatcher();
    touches.queueTouches(engine::TouchPhase::Began, {engine::TouchPoint{0, {320, 480}}});
    director.stepFrame(1.0 / 60);
    double x = 320;
    double step = 6;
    for (auto _ : state) {
        x += step;
        if (x > 600 || x < 40) step = -step;
        touches.queueTouches(engine::TouchPhase::Moved, {engine::TouchPoint{0, {x, 480}}});
        director.stepFrame(1.0 / 60);
    }
    touches.queueTouches(engine::TouchPhase::Ended, {engine::TouchPoint{0, {x, 480}}});
    director.stepFrame(1.0 / 60);
}
BENCHMARK(BM_CityDragFrame)->Unit(benchmark::kMicrosecond);

}  // namespace
