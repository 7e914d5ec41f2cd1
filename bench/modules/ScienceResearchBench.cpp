// The academy's research list while its tab is shown: an attribute push
// stores the academy's record again, and the list is rebuilt in full, all 17
// sciences with their times, requirements and icons. Measured are the
// rebuild alone and the whole road of one pushed attribute change (role
// proxy, building widget, store, view, list). Goal: 2 ms a rebuild.
#include <benchmark/benchmark.h>

#include <memory>

#include "HeadlessGame.h"
#include "game/events/AppEvent.h"
#include "game/states/GameBaseState.h"
#include "game/proxy/BuildingProxy.h"
#include "modules/scienceMuseum/ScienceMuseumModule.h"
#include "modules/scienceMuseum/panel/ScienceResearchPanel.h"
#include "modules/scienceMuseum/view/ScienceMuseumView.h"

namespace {

using engine::Value;

// The game in the screens' state with the academy open on its research tab.
struct AcademyOpen : modulesbench::HeadlessGame {
    AcademyOpen() {
        startInTheScreensState();
        Value attrs = Value::list();
        for (int id : {77, 118, 201, 203, 204, 518})
            attrs.push(Value::map({{"typeid", id}, {"value", 100}}));
        Value buildings = Value::list();
        for (auto [type, index, level] : {std::tuple{1, 1, 20}, {8, 12, 20}}) {
            buildings.push(Value::map({{"buildingType", type},
                                       {"index", index},
                                       {"level", level},
                                       {"levelTime", 0},
                                       {"productionInfos", Value::list()}}));
        }
        game->netChannel().deliver(
            2, 20000,
            Value::map({{"actorInfo", Value::map({{"name", "赵云"}, {"attrInfos", attrs}})},
                        {"buildingInfos", buildings}}));
        dynamic_cast<game::BuildingProxy*>(game->getProxy("Building"))->setBuildingPos(8, 12);
        game->getMsgCenter().sendNotification(
            std::string(game::AppEvent::MODULE_EVENT),
            std::string(game::AppEvent::MODULE_OPEN_EVENT),
            Value::map({{"moduleName", "ScienceMuseumModule"},
                        {"extraMsg", Value::map({{"panelName", "ScienceResearchPanel"}})}}));
        for (int i = 0; i < 30; ++i) stage.director.stepFrame(1.0 / 60);
        auto* state = dynamic_cast<game::GameBaseState*>(game->getCurBaseState());
        auto* module =
            dynamic_cast<game::ScienceMuseumModule*>(state->getModule("ScienceMuseumModule"));
        research = module->getScienceMuseumView()->getScienceResearchPanel();
    }
    game::ScienceResearchPanel* research = nullptr;
};

void BM_ResearchListRebuild(benchmark::State& state) {
    AcademyOpen academy;
    if (!academy.research || !academy.research->isVisible()) {
        state.SkipWithError("the research tab is not shown");
        return;
    }
    for (auto _ : state) {
        academy.research->onUpdateBuildingInfo(false);
        benchmark::DoNotOptimize(academy.research->getRows());
    }
    state.counters["rows"] = static_cast<double>(academy.research->getRows().size());
}
BENCHMARK(BM_ResearchListRebuild)->Unit(benchmark::kMillisecond);

void BM_AttributePushRebuildsTheList(benchmark::State& state) {
    AcademyOpen academy;
    int64_t silver = 1000;
    for (auto _ : state) {
        Value diffs = Value::list({Value::map({{"typeid", 201}, {"value", ++silver}})});
        academy.game->netChannel().deliver(2, 20002, Value::map({{"diffs", diffs}}));
    }
}
BENCHMARK(BM_AttributePushRebuildsTheList)->Unit(benchmark::kMillisecond);

}  // namespace
