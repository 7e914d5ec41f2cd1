// Design-table loading beside a bare SAX pass over the same file, alternated
// inside one benchmark, the heap the loaded table holds, and the cost of
// lookups by key and by two columns.
#include <benchmark/benchmark.h>
#include <malloc.h>

#include <chrono>
#include <cstdio>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "game/manager/ConfigDataManager.h"

namespace {

constexpr int ROWS = 5000;
constexpr int COLUMNS = 20;

// ID, 8 whole-number columns, 3 reals, 6 texts and 2 JSON-text cells: the mix
// of the item and quest tables.
const std::string& generatedTable() {
    static const std::string text = [] {
        std::string t = "{\n  \"columns\": [\"ID\"";
        for (int c = 1; c < COLUMNS; ++c) t += ", \"c" + std::to_string(c) + "\"";
        t += "],\n  \"rows\": [\n";
        char buf[512];
        for (int r = 1; r <= ROWS; ++r) {
            std::snprintf(
                buf, sizeof buf,
                "    [%d, %d, %d, %d, %d, %d, %d, %d, %d, %d, %.2f, %.3f, %.1f, "
                "\"物品%d\", \"这是第%d号物品的说明\", \"icon_%d\", \"类型%d\", \"%d号\", "
                "\"描述文字\", \"[[401,%d,%d]]\", \"[%d,%d]\"]%s\n",
                r, r, r % 7, r % 3, r * 10, r % 100, r % 5, 1000 + r, r % 11, r % 2, r * 0.25,
                r / 3.0, r * 1.5, r, r, r, r % 9, r, 1000 + r % 50, r % 90 + 1, r % 4, r % 6,
                r == ROWS ? "" : ",");
            t += buf;
        }
        t += "  ]\n}\n";
        return t;
    }();
    return text;
}

struct NullSax {
    bool null() { return true; }
    bool boolean(bool) { return true; }
    bool number_integer(int64_t) { return true; }
    bool number_unsigned(uint64_t) { return true; }
    bool number_float(double, const std::string&) { return true; }
    bool string(std::string&) { return true; }
    bool binary(std::vector<std::uint8_t>&) { return true; }
    bool start_object(std::size_t) { return true; }
    bool key(std::string&) { return true; }
    bool end_object() { return true; }
    bool start_array(std::size_t) { return true; }
    bool end_array() { return true; }
    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception&) {
        return false;
    }
};

game::ConfigTableSource generatedSource() {
    return [](std::string_view) -> std::optional<std::string> { return generatedTable(); };
}

bool bareSaxPass(std::string_view text) {
    NullSax sax;
    return nlohmann::json::sax_parse(text.begin(), text.end(), &sax);
}

// The load and the bare pass over the same text, alternated in every
// iteration so that both see the same machine load; goal: ratio <= 1.5.
void BM_ConfigDataManagerLoad(benchmark::State& state) {
    const std::string& text = generatedTable();
    std::size_t heap = 0;
    double loadSeconds = 0, saxSeconds = 0;
    for (auto _ : state) {
        std::size_t before = mallinfo2().uordblks;
        auto t0 = std::chrono::steady_clock::now();
        game::ConfigDataManager config(generatedSource());
        const game::ConfigTable& table = config.getConfigData("GeneratedConfig");
        benchmark::DoNotOptimize(table.size());
        auto t1 = std::chrono::steady_clock::now();
        // The table alone: the source's copy of the text is gone by now.
        heap = mallinfo2().uordblks - before;
        auto t2 = std::chrono::steady_clock::now();
        bool ok = bareSaxPass(text);
        benchmark::DoNotOptimize(ok);
        auto t3 = std::chrono::steady_clock::now();
        const double load = std::chrono::duration<double>(t1 - t0).count();
        state.SetIterationTime(load);
        loadSeconds += load;
        saxSeconds += std::chrono::duration<double>(t3 - t2).count();
    }
    state.SetBytesProcessed(static_cast<int64_t>(state.iterations() * text.size()));
    state.counters["bare_sax_ms"] = saxSeconds / double(state.iterations()) * 1e3;
    state.counters["ratio"] = loadSeconds / saxSeconds;
    state.counters["table_heap_MB"] = static_cast<double>(heap) / (1024.0 * 1024.0);
    state.counters["file_MB"] = static_cast<double>(text.size()) / (1024.0 * 1024.0);
}
BENCHMARK(BM_ConfigDataManagerLoad)->UseManualTime()->Unit(benchmark::kMillisecond);

void BM_ConfigDataManagerLookupByKey(benchmark::State& state) {
    game::ConfigDataManager config(generatedSource());
    config.getConfigData("GeneratedConfig");
    int key = 1;
    for (auto _ : state) {
        game::ConfigRow row = config.getConfigById("GeneratedConfig", key);
        benchmark::DoNotOptimize(row);
        key = key == ROWS ? 1 : key + 1;
    }
}
BENCHMARK(BM_ConfigDataManagerLookupByKey);

void BM_ConfigDataManagerLookupByTwoColumns(benchmark::State& state) {
    game::ConfigDataManager config(generatedSource());
    config.getConfigData("GeneratedConfig");
    int n = 0;
    for (auto _ : state) {
        // 21 distinct (c1, c2) pairs, as a screen repeating its finds on refresh.
        game::ConfigRow row =
            config.getInfoFindByTwoKey("GeneratedConfig", "c1", n % 7, "c2", n % 3);
        benchmark::DoNotOptimize(row);
        n = (n + 1) % 21;
    }
}
BENCHMARK(BM_ConfigDataManagerLookupByTwoColumns);

}  // namespace
