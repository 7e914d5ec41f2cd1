// The simulation's local answer to a resource-paid upgrade (module 10,
// command 100001) on a full city: 19 in-city buildings, 23 field plots and
// 10 production orders. The answer is the rule, the spent-attribute report,
// a timer pass over every timer, the reward push and the reply with its
// fresh building record; the replies reach a channel that drops them.
#include <benchmark/benchmark.h>

#include <filesystem>
#include <fstream>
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

namespace {

using engine::Value;

constexpr int64_t NOW = 1797763992;
const std::vector<int> CITY_TYPES = {1,  7,  8,  9,  9,  9,  9,  10, 10, 11,
                                     13, 14, 15, 16, 17, 13, 14, 15, 16};
constexpr int FIELD_PLOTS = 23;
constexpr int TOP_LEVEL = 30;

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

// A table file: each row is keyed by its first cell, the ID.
std::string table(const std::string& columns, const std::vector<std::string>& rows) {
    std::string text = "{\"columns\": [" + columns + "], \"rows\": [";
    for (std::size_t i = 0; i < rows.size(); ++i) {
        text += (i ? ",[" : "[") + rows[i].substr(0, rows[i].find(',')) + "," + rows[i] + "]";
    }
    return text + "]}";
}

std::string q(const std::string& json) { return "\"" + json + "\""; }

// The city's design tables: every level of every type costs three resources.
void writeTables(const std::filesystem::path& folder) {
    std::filesystem::create_directories(folder / "excelConfig");
    auto write = [&](const std::string& name, const std::string& text) {
        std::ofstream(folder / "excelConfig" / (name + ".json")) << text;
    };
    std::vector<std::string> open;
    for (std::size_t i = 0; i < CITY_TYPES.size(); ++i) {
        open.push_back(std::to_string(i + 1) + "," + std::to_string(CITY_TYPES[i]) + ",0,1");
    }
    write("BuildOpenConfig", table(R"("ID","type","condition","initlevel")", open));
    std::vector<std::string> blank;
    for (int id = 1; id <= FIELD_PLOTS; ++id) {
        blank.push_back(std::to_string(id) + ",0," + q("[2,3,4,5,6]"));
    }
    write("BuildBlankConfig", table(R"("ID","openlv","canbulid")", blank));
    std::vector<std::string> sheet;
    for (int type = 1; type <= 17; ++type) {
        const std::string power = type == 8    ? "[77]"
                                  : type == 9  ? "[82]"
                                  : type == 10 ? "[83]"
                                               : "[]";
        sheet.push_back(std::to_string(type) + "," + std::to_string(type) + "," + q(power) + "," +
                        q("[]") + "," + (type <= 7 ? "1" : "0"));
    }
    write("BuildSheetConfig", table(R"("ID","type","power","prospeeditem","typesheet")", sheet));
    std::vector<std::string> resource, function;
    int id = 1;
    for (int type = 1; type <= 17; ++type) {
        for (int lv = 0; lv <= TOP_LEVEL; ++lv) {
            (type <= 7 ? resource : function)
                .push_back(std::to_string(id++) + "," + std::to_string(type) + "," +
                           std::to_string(lv) + ",0," + q("[[201,100],[202,100],[203,100]]") +
                           ",50," + std::to_string(60 * (lv + 1)));
        }
    }
    const std::string levels = R"("ID","type","lv","commandlv","need","gold","time")";
    write("BuildResourceConfig", table(levels, resource));
    write("BuildFunctionConfig", table(levels, function));
    std::vector<std::string> products;
    for (int p = 101; p <= 110; ++p) {
        products.push_back(std::to_string(p) + "," + q("[9,1]") + ",0," + q("[[202,10]]") + "," +
                           q("[]") + ",3");
    }
    write("ArmProductConfig",
          table(R"("ID","Lvneed","commanderLv","need","itemneed","timeneed")", products));
    write("ArmRemouldConfig",
          table(R"("ID","Lvneed","commanderLv","need","itemneed","tankneed","timeneed")",
                {"201," + q("[9,1]") + ",0," + q("[[202,20]]") + "," + q("[]") + "," +
                 q("[[101,1]]") + ",6"}));
    write("ItemMadeConfig",
          table(R"("ID","Lvneed","commanderLv","need","itemneed","timeneed")",
                {"3031," + q("[11,1]") + ",0," + q("[[201,100]]") + "," + q("[]") + ",50"}));
    std::vector<std::string> museum, science;
    for (int s = 1; s <= 17; ++s) {
        museum.push_back(std::to_string(s) + "," + std::to_string(s) + ",1");
        science.push_back(std::to_string(s) + "," + std::to_string(s) + ",0,60," +
                          q("[[407,201,10]]") + ",0,0");
    }
    write("MuseumConfig", table(R"("ID","scienceType","reqSCenterLv")", museum));
    write("ScienceLvConfig",
          table(R"("ID","scienceType","level","time","need","reqPrestigeLv","reqSCenterLv")",
                science));
    write("VipDataConfig", table(R"("ID","level","waitqueue","bulidqueue")",
                                 {"1,0,1,2", "2,1,1,2", "3,2,1,3", "4,3,1,4"}));
}

Value building(int type, int index, int level) {
    return Value::map(
        {{"buildingType", type}, {"index", index}, {"level", level}, {"levelTime", 0}});
}

Value roleData() {
    std::vector<Value> buildings;
    for (std::size_t i = 0; i < CITY_TYPES.size(); ++i) {
        buildings.push_back(building(CITY_TYPES[i], static_cast<int>(i) + 1, 10));
    }
    for (int plot = 1; plot <= FIELD_PLOTS; ++plot)
        buildings.push_back(building(2 + plot % 5, plot, 5));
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

// Two orders on each of the four barracks, one on each drill ground.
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
    for (int plot = 4; plot <= 7; ++plot) {
        order(plot, 1, NOW + 300, 100 + plot);
        order(plot, 2, NOW + 600, 100 + plot);
    }
    order(8, 1, NOW + 400, 201);
    order(9, 1, NOW + 500, 201);
    return Value::map({{"type", 0}, {"timeInfos", Value::listOf(entries)}});
}

void BM_LocalUpgradeAnswer(benchmark::State& state) {
    testsupport::TempFolder folder;
    writeTables(folder.path());
    engine::Clock clock{engine::Clock::Mode::Manual};
    clock.setWallTime(static_cast<double>(NOW));
    engine::Scheduler scheduler;
    testsupport::RecordingHost host{engine::Platform::Desktop};
    engine::FileUtils files;
    files.setWritablePath(folder.path().string());
    files.addSearchPath(folder.path().string());
    files.addSearchPath(std::string(GC_SOURCE_DIR) + "/res");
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
    const Value upgrade =
        Value::map({{"mId", 10},
                    {"cmdId", 100001},
                    {"obj", Value::map({{"buildingType", 3}, {"index", 1}, {"type", 1}})},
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
