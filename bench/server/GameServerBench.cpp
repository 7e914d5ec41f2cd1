// The simulation's local answer to a resource-paid upgrade (module 10,
// command 100001) on the shipped city: every building of BuildOpenConfig and
// a building on each of the 42 plots of BuildBlankConfig, and six production
// orders. The answer is the rule, the spent-attribute report, a timer pass
// over every timer, the reward push and the reply with its fresh building
// record; the replies reach a channel that drops them.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Clock.h"
#include "engine/io/FileUtils.h"
#include "engine/scene/Scheduler.h"
#include "framework/module/NetChannelInterface.h"
#include "framework/module/NetSender.h"
#include "game/manager/Services.h"
#include "server/core/GameServer.h"
#include "support/RecordingHost.h"
#include "support/TempFolder.h"
#include "support/TestPaths.h"
#include "support/devserver/DevTables.h"

namespace {

using engine::Value;

constexpr int64_t NOW = 1797763992;
// The command centre opens every plot at this level; the other buildings
// stand at 10, the plots at 5.
constexpr int COMMAND_LEVEL = 60;
constexpr int CITY_LEVEL = 10;
constexpr int PLOT_LEVEL = 5;
// The plot whose building the timed upgrade is asked for.
constexpr int UPGRADED_PLOT = 8;

// Keeps only the upgrade reply's result, so a refused upgrade is not timed as an answer.
class DroppingChannel : public framework::NetChannelInterface {
public:
    void onSend(const Value&) override {}
    void errorCodeHandler(int64_t, const Value&) override {}
    void showLoading() override {}
    void hideLoading() override {}
    void deliver(int, int64_t cmdId, const Value& record) override {
        if (cmdId == 100001) upgradeRs = record["rs"].asInt(-99);
    }
    int64_t upgradeRs = -99;
};

class DroppingSender : public framework::NetSender {
public:
    void send(const std::string&) override {}
};

Value building(int type, int index, int level) {
    return Value::map(
        {{"buildingType", type}, {"index", index}, {"level", level}, {"levelTime", 0}});
}

// The shipped city, every building standing: the in-city ones at their
// BuildOpenConfig places, each plot with the first type it can hold.
Value roleData() {
    testsupport::DevTables tables;
    std::vector<Value> buildings;
    for (const Value& row : tables.rows("BuildOpenConfig")) {
        const int type = row["type"].asInt32();
        const int level = type == 1                                 ? COMMAND_LEVEL
                          : tables.level(type, CITY_LEVEL).isNull() ? 0
                                                                    : CITY_LEVEL;
        buildings.push_back(building(type, row["ID"].asInt32(), level));
    }
    for (const Value& row : tables.rows("BuildBlankConfig")) {
        const Value kinds = testsupport::DevTables::json(row["canbulid"]);
        buildings.push_back(building(kinds[0].asInt32(), row["ID"].asInt32(), PLOT_LEVEL));
    }
    std::vector<Value> attrs;
    for (int id : {201, 202, 203, 204, 205}) {
        attrs.push_back(Value::map({{"typeid", id}, {"value", 100000000}}));
    }
    for (auto [id, value] : std::vector<std::pair<int, int64_t>>{
             {206, 5000}, {120, 4}, {110, 30}, {114, 3}, {118, 5}, {82, 10}}) {
        attrs.push_back(Value::map({{"typeid", id}, {"value", value}}));
    }
    return Value::map({{"actorInfo", Value::map({{"attrInfos", Value::listOf(attrs)}})},
                       {"buildingInfos", Value::listOf(buildings)},
                       {"itemList", Value::list()},
                       {"soldierList", Value::list()}});
}

// The type standing on the upgraded plot.
int upgradedType() {
    testsupport::DevTables tables;
    return testsupport::DevTables::json(
               tables.byId("BuildBlankConfig", UPGRADED_PLOT)["canbulid"])[0]
        .asInt32();
}

// Two orders on each barracks (places 2 and 3), a refit on the drill
// ground (4) and a make in the workshop (11).
Value timerNotify() {
    std::vector<Value> entries;
    auto order = [&](int plot, int place, int64_t end, int product) {
        entries.push_back(Value::map({{"bigtype", 10},
                                      {"smalltype", plot},
                                      {"othertype", place},
                                      {"lasttime", end},
                                      {"lestime", end - NOW},
                                      {"num", 10},
                                      {"attr1", product},
                                      {"attr2", 300}}));
    };
    for (int plot : {2, 3}) {
        order(plot, 1, NOW + 300, 101);
        order(plot, 2, NOW + 600, 201);
    }
    order(4, 1, NOW + 400, 102);
    order(11, 1, NOW + 500, 3031);
    return Value::map({{"type", 0}, {"timeInfos", Value::listOf(entries)}});
}

void BM_LocalUpgradeAnswer(benchmark::State& state) {
    testsupport::TempFolder folder;
    engine::Clock clock{engine::Clock::Mode::Manual};
    clock.setWallTime(static_cast<double>(NOW));
    engine::Scheduler scheduler;
    testsupport::RecordingHost host{engine::Platform::Desktop};
    engine::FileUtils files;
    files.setWritablePath(folder.path().string());
    files.addSearchPath(testsupport::sourceDir() + "/res");
    game::Services services(clock, scheduler, host, files);
    services.timerManager().init();
    services.gameConfig().serverTime = static_cast<double>(NOW);
    DroppingChannel channel;
    DroppingSender sender;
    auto server = engine::make<server::GameServer>(services);
    server->setNetChannel(&channel);
    server->setTransceiver(&sender);
    const Value m20000 = roleData();
    const Value m30000 = timerNotify();
    const Value upgrade = Value::map(
        {{"mId", 10},
         {"cmdId", 100001},
         {"obj",
          Value::map({{"buildingType", upgradedType()}, {"index", UPGRADED_PLOT}, {"type", 1}})},
         {"data", std::string("bytes")}});
    for (auto _ : state) {
        state.PauseTiming();
        // The second-send timer of the last answer goes with its model.
        services.timerManager().finalize();
        services.timerManager().init();
        server->launch(m20000, m30000);
        state.ResumeTiming();
        server->onSendNetMsg(upgrade);
    }
    server->finalize();
    if (channel.upgradeRs != 0) state.SkipWithError("the upgrade was not answered with rs 0");
}
BENCHMARK(BM_LocalUpgradeAnswer)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace
