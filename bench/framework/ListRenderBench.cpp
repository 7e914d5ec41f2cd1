// A 1,000-row list filled through renderListView and scrolled from its top to
// its bottom, 40 points a frame, headless (frames stepped, not drawn): the
// processor time of a frame and the rows built in a frame. Rows are plain
// widgets with a name label's worth of content: the cost measured is the
// list's own (loader, pools, row drawing), not that of a row's contents.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <random>
#include <vector>

#include "component/ComponentUtils.h"
#include "component/UiServices.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Graphics.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "game/const/GameConfig.h"

namespace {

using engine::Value;

constexpr int ROWS = 1000;
constexpr double STEP = 40;

// The search path is set before the services below read through it.
struct SearchPath {
    SearchPath() { files.setSearchPaths({GC_BINARY_DIR "/generated-res", GC_SOURCE_DIR "/res"}); }
    engine::FileUtils files;
};

struct Stage : SearchPath {
    Stage() {
        director.runWithScene(engine::Scene::create());
        timers.init();
    }
    ~Stage() { timers.finalize(); }
    engine::Director director;
    engine::Graphics graphics{director.getMainQueue()};
    engine::AudioEngine audioEngine{files, director.getMainQueue(),
                                    std::make_unique<engine::NullAudioBackend>()};
    game::GameConfig config{0, "desktop"};
    game::AudioManager audio{audioEngine, config, director.getClock()};
    game::TimerManager timers{director.getScheduler()};
    engine::LayoutReader reader{files};
    game::TextureManager textures{files, graphics, timers};
    engine::RefPtr<component::ComponentUtils> utils =
        engine::make<component::ComponentUtils>(timers, audio, config, reader.animations());
    game::ConfigDataManager configData{game::tablesOnSearchPath(files)};
    game::FilterWordManager filterWords{configData};
    std::mt19937 random{20261220};
    engine::RefPtr<component::SpineModelPool> spineModels =
        engine::make<component::SpineModelPool>(timers, files, director.getClock());
    engine::RefPtr<component::SpineEffectPool> spineEffects =
        engine::make<component::SpineEffectPool>(timers, files, director.getClock());
    component::UiServices services{reader, textures,     timers,       *utils,
                                   files,  audio,        filterWords,  configData,
                                   random, *spineModels, *spineEffects};
};

void BM_ListScrolledEndToEnd(benchmark::State& state) {
    engine::setLogSink([](engine::LogLevel, std::string_view) {});
    double frames = 0, built = 0, maxBuilt = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto stage = std::make_unique<Stage>();
        auto list = engine::ListView::create();
        list->setContentSize({600, 800});
        list->setDirection(engine::ScrollDirection::Vertical);
        auto row = engine::Widget::create();
        row->setContentSize({600, 100});
        row->addChild(engine::Text::create("row", "", 24));
        list->pushBackCustomItem(row);
        stage->director.getRunningScene()->addChild(list);
        std::vector<Value> rows;
        for (int i = 0; i < ROWS; ++i) rows.push_back(Value::map({{"id", Value(i)}}));
        int drawn = 0;
        auto renderFn = engine::Callback::lambda([&drawn](const Value&) { ++drawn; });
        component::ComponentUtils::renderListView(stage->services, list.get(), Value::listOf(rows),
                                                  Value(), renderFn);
        state.ResumeTiming();
        // Scroll until the last row has been drawn and the list stands at its bottom.
        while (list->getInnerContainerPosition().y < 0 || drawn < ROWS) {
            const int before = drawn;
            double y = std::min(0.0, list->getInnerContainerPosition().y + STEP);
            list->setInnerContainerPosition({0, y});
            stage->director.stepFrame(1.0 / 60);
            frames += 1;
            built += drawn - before;
            maxBuilt = std::max(maxBuilt, static_cast<double>(drawn - before));
            if (frames > 1e6) break;
        }
        state.PauseTiming();
        list = nullptr;
        stage.reset();
        engine::Graveyard::sweep();
        state.ResumeTiming();
    }
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    state.counters["seconds_per_frame"] =
        benchmark::Counter(frames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    state.counters["rows_per_frame"] = built / frames;
    state.counters["max_rows_per_frame"] = maxBuilt;
}
BENCHMARK(BM_ListScrolledEndToEnd)->Unit(benchmark::kMillisecond);

}  // namespace
