// Opening the bag on its all-items tab with 95, 1,000 and 5,000 kinds of
// item owned (the design table holding as many rows: the shipped rows, then
// copies of them under fresh ids). An iteration starts a fresh game, takes
// the role data, then times the bag's first open and, after a close, a later
// open of the same bag; each open runs from the request to the frame the
// list is shown in. Counters: both opens' mean and the later one's longest,
// in ms. Goal: a later open of 5,000 kinds within 2 ms.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "HeadlessGame.h"
#include "engine/ui/ListView.h"
#include "game/events/AppEvent.h"
#include "game/states/GameBaseState.h"
#include "modules/bag/BagModule.h"
#include "modules/bag/panel/BagItemListPanel.h"
#include "modules/bag/panel/BagPanel.h"
#include "modules/bag/view/BagView.h"
#include "support/TestPaths.h"

namespace {

using engine::Value;
using Clock = std::chrono::steady_clock;

constexpr int64_t MATERIALS_TAB = 4;
constexpr int64_t FIRST_COPY_ID = 900000;

// The shipped item table grown to `kinds` rows the bag lists, written where
// the game looks first; the ids of the rows, in the table's order.
std::vector<int64_t> writeItemTable(const std::filesystem::path& folder, int kinds) {
    std::ifstream in(testsupport::sourceDir() + "/res/excelConfig/ItemConfig.json");
    std::stringstream text;
    text << in.rdbuf();
    Value table = engine::parseJson(text.str());
    const Value shipped = table["rows"];
    // Key, ID, name, ..., ShowType at 7.
    std::vector<Value> listed;
    for (const Value& row : shipped.items())
        if (row.at(7).asInt() != MATERIALS_TAB) listed.push_back(row);
    Value rows = Value::list();
    std::vector<int64_t> ids;
    for (int i = 0; i < kinds; ++i) {
        Value row = listed[static_cast<std::size_t>(i) % listed.size()].clone();
        if (i >= static_cast<int>(listed.size())) {
            row.setAt(0, FIRST_COPY_ID + i);
            row.setAt(1, FIRST_COPY_ID + i);
        }
        ids.push_back(row.at(0).asInt());
        rows.push(row);
    }
    table.set("rows", rows);
    std::filesystem::create_directories(folder / "excelConfig");
    std::ofstream(folder / "excelConfig" / "ItemConfig.json") << table.toJson();
    return ids;
}

struct BagStage : modulesbench::HeadlessGame {
    explicit BagStage(int kinds) {
        const std::vector<int64_t> ids = writeItemTable(tables.path(), kinds);
        files.setSearchPaths({tables.path().string(), testsupport::binaryDir() + "/generated-res",
                              testsupport::sourceDir() + "/res"});
        startInTheScreensState();
        Value items = Value::list();
        for (int64_t id : ids) items.push(Value::map({{"typeid", id}, {"num", 3}}));
        game->netChannel().deliver(
            2, 20000,
            Value::map({{"actorInfo", Value::map({{"name", "赵云"}})}, {"itemList", items}}));
        for (int i = 0; i < 30; ++i) stage.director.stepFrame(1.0 / 60);
    }
    void notify(std::string_view event) {
        game->getMsgCenter().sendNotification(std::string(game::AppEvent::MODULE_EVENT),
                                              std::string(event),
                                              Value::map({{"moduleName", "BagModule"}}));
    }
    engine::ListView* shownList() {
        auto* state = dynamic_cast<game::GameBaseState*>(game->getCurBaseState());
        auto* module = state ? dynamic_cast<game::BagModule*>(state->getModule("BagModule")) : nullptr;
        game::BagView* view = module ? module->getBagView() : nullptr;
        game::BagItemListPanel* tab = view ? view->getBagPanel()->getSelectedTab() : nullptr;
        engine::ListView* list = tab ? tab->getListView() : nullptr;
        return list && list->isVisible() && tab->isVisible() && list->getItemCount() > 0 ? list
                                                                                        : nullptr;
    }
    // From the request to the frame that shows the list, in ms; negative when it never shows.
    double open() {
        const Clock::time_point start = Clock::now();
        notify(game::AppEvent::MODULE_OPEN_EVENT);
        for (int frame = 0; frame < 60 && !shownList(); ++frame) stage.director.stepFrame(1.0 / 60);
        const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
        return shownList() ? ms : -1;
    }
    void close() {
        notify(game::AppEvent::MODULE_CLOSE_EVENT);
        for (int i = 0; i < 30; ++i) stage.director.stepFrame(1.0 / 60);
    }

    testsupport::TempFolder tables;
};

void BM_BagOpen(benchmark::State& state) {
    const int kinds = static_cast<int>(state.range(0));
    double first = 0, later = 0, longestLater = 0;
    int opens = 0;
    for (auto _ : state) {
        state.PauseTiming();
        auto bag = std::make_unique<BagStage>(kinds);
        state.ResumeTiming();
        const double firstOpen = bag->open();
        state.PauseTiming();
        bag->close();
        state.ResumeTiming();
        const double laterOpen = bag->open();
        state.PauseTiming();
        if (firstOpen < 0 || laterOpen < 0) {
            state.SkipWithError("the bag's list was not shown");
            return;
        }
        first += firstOpen;
        later += laterOpen;
        longestLater = std::max(longestLater, laterOpen);
        ++opens;
        bag.reset();
        state.ResumeTiming();
    }
    state.counters["first_open_ms"] = first / opens;
    state.counters["later_open_ms"] = later / opens;
    state.counters["longest_later_open_ms"] = longestLater;
}
BENCHMARK(BM_BagOpen)->Arg(95)->Arg(1000)->Arg(5000)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
