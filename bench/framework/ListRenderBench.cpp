// A 1,000-row list of item-icon rows filled through renderListView and
// scrolled from its top to its bottom, 40 points a frame, once its first fill
// has completed, headless (frames stepped, not drawn): the processor time of
// a frame and the rows built in a frame. Each row holds an item icon of the
// shipped item table and a name label, made once per list item and updated
// with the row's reward, as the screens do.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <map>
#include <random>
#include <vector>

#include "component/ComponentUtils.h"
#include "component/UIExpandListView.h"
#include "component/UIIcon.h"
#include "component/UiServices.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/core/Log.h"
#include "engine/scene/Director.h"
#include "engine/scene/Scene.h"
#include "engine/text/Graphics.h"
#include "engine/ui/ListView.h"
#include "engine/ui/Text.h"
#include "engine/ui/WidgetPath.h"
#include "game/const/GameConfig.h"
#include "support/TestPaths.h"

namespace {

using engine::Value;

// Row count and scroll distance per frame. Rows are 100 high, so at 40 a frame a new one comes
// into view about every 2.5 frames; without margins, the 800-high view crosses the 100,000 of
// content in about 2,480 frames.
constexpr int ROWS = 1000;
constexpr double STEP = 40;

// The search path is set before the services below read through it.
struct SearchPath {
    // A base class is built before the members of the class derived from it, so the paths are in
    // place before any member of Stage is constructed.
    SearchPath() {
        files.setSearchPaths(
            {testsupport::binaryDir() + "/generated-res", testsupport::sourceDir() + "/res"});
    }
    engine::FileUtils files;
};

// Members are built in the order declared and destroyed in reverse, and later ones take earlier
// ones as arguments, so the order matters: the director comes first and the services, which take
// nearly everything else, last.
struct Stage : SearchPath {
    Stage() {
        director.runWithScene(engine::Scene::create());
        timers.init();
    }
    // Runs before any member is destroyed, so the scheduler the timers were given still exists.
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
    // A fixed seed gives each stage the same random sequence, which keeps passes comparable.
    std::mt19937 random{20261220};
    engine::RefPtr<component::SpineModelPool> spineModels =
        engine::make<component::SpineModelPool>(timers, files, director.getClock());
    engine::RefPtr<component::SpineEffectPool> spineEffects =
        engine::make<component::SpineEffectPool>(timers, files, director.getClock());
    component::UiServices services{reader, textures,     timers,       *utils,
                                   files,  audio,        filterWords,  configData,
                                   random, *spineModels, *spineEffects};
};

// Only the scrolling loop is timed; building the stage, the first fill and the teardown happen
// while timing is paused. The totals run across all iterations.
void BM_ListScrolledEndToEnd(benchmark::State& state) {
    const engine::LogSinkId quiet = engine::addLogSink([](engine::LogLevel, std::string_view) {});
    double frames = 0, built = 0, maxBuilt = 0;
    for (auto _ : state) {
        state.PauseTiming();
        // A new stage for each pass, so no pools, textures or timers carry over from the one
        // before.
        auto stage = std::make_unique<Stage>();
        auto list = engine::ListView::create();
        list->setContentSize({600, 800});
        list->setDirection(engine::ScrollDirection::Vertical);
        auto row = engine::Widget::create();
        row->setContentSize({600, 100});
        auto box = engine::Widget::create();
        // This name and nameTxt below are the paths the render callback looks up, so they must
        // change together with it.
        box->setName("iconBox");
        box->setContentSize({90, 90});
        row->addChild(box);
        auto name = engine::Text::create("row", "", 24);
        name->setName("nameTxt");
        row->addChild(name);
        list->pushBackCustomItem(row);
        stage->director.getRunningScene()->addChild(list);
        const game::ConfigTable& items = stage->configData.getItemConfig();
        std::vector<Value> rows;
        for (int i = 0; i < ROWS; ++i) {
            // Rows cycle through the item table: with 300 items, row 300 would show item 0 again.
            // The table must not be empty, as its size is the divisor.
            rows.push_back(
                Value::map({{"power", 401},
                            {"typeid", items.row(static_cast<std::size_t>(i) % items.size()).key()},
                            {"num", i + 1}}));
        }
        // Counts callback calls, not distinct rows, so a row drawn twice counts twice.
        int drawn = 0;
        std::map<engine::Widget*, engine::RefPtr<component::UIIcon>> icons;
        component::UiServices& services = stage->services;
        // Captures locals of this iteration by reference, so it must not be called after the
        // iteration ends. Argument 1 is the list item to fill, argument 2 the row's reward.
        auto renderFn = engine::Callback::lambda([&drawn, &icons, &services](const Value& a) {
            auto* item = dynamic_cast<engine::Widget*>(a.at(1).asObject());
            const Value reward = a.at(2).clone();
            // The first sight of an item inserts an empty pointer, which the test below finds and
            // the reference then fills; later calls for that item reuse its icon.
            auto& icon = icons[item];
            if (icon) {
                icon->updateData(reward);
            } else {
                icon = engine::make<component::UIIcon>(
                    services, engine::findWidgetByPath(item, "iconBox"), reward);
                // The middle of the 90 by 90 box.
                icon->setPosition(45, 45);
            }
            // Read after the icon has been made or updated, so the name belongs to the current
            // reward.
            dynamic_cast<engine::Text*>(engine::findWidgetByPath(item, "nameTxt"))
                ->setString(icon->getName());
            ++drawn;
        });
        component::ComponentUtils::renderListView(stage->services, list.get(), Value::listOf(rows),
                                                  Value(), renderFn);
        // The first fill completes (a few timer steps) before a finger can drag.
        for (int i = 0; i < 60 && !stage->utils->getExpandListView(list.get())->getInitState(); ++i)
            stage->director.stepFrame(1.0 / 60);
        // The wait above gives up after 60 frames, so a fill still unfinished then would run on
        // into the timed part.
        state.ResumeTiming();
        // Scroll until the last row has been drawn and the list stands at its bottom.
        while (list->getInnerContainerPosition().y < 0 || drawn < ROWS) {
            const int before = drawn;
            // The position is negative above the bottom and 0 at it. The cap stops the last step
            // from overshooting: from -30 it goes to 0, not 10.
            double y = std::min(0.0, list->getInnerContainerPosition().y + STEP);
            list->setInnerContainerPosition({0, y});
            stage->director.stepFrame(1.0 / 60);
            frames += 1;
            built += drawn - before;
            maxBuilt = std::max(maxBuilt, static_cast<double>(drawn - before));
            // Ends the loop if the rows never all get drawn. The count spans iterations, so once
            // past the limit each later pass stops after one frame.
            if (frames > 1e6) break;
        }
        state.PauseTiming();
        // Icons were made from the stage's services, so they are finalized while it still exists.
        // The sweep comes after the stage is gone, so what its destruction leaves in the graveyard
        // is also freed off the clock.
        for (auto& [item, icon] : icons) icon->finalize();
        list = nullptr;
        stage.reset();
        engine::Graveyard::sweep();
        state.ResumeTiming();
    }
    state.counters["frames"] = benchmark::Counter(frames, benchmark::Counter::kAvgIterations);
    // Frames over elapsed time, inverted: 2,480 frames in 0.62 s is 4,000 a second, reported as
    // 0.00025 s each.
    state.counters["seconds_per_frame"] =
        benchmark::Counter(frames, benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
    // The mean over all frames of all passes, while the maximum below is the single worst frame of
    // any pass.
    state.counters["rows_per_frame"] = built / frames;
    state.counters["max_rows_per_frame"] = maxBuilt;
    engine::removeLogSink(quiet);
}
BENCHMARK(BM_ListScrolledEndToEnd)->Unit(benchmark::kMillisecond);

}  // namespace
