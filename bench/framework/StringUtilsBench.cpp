// JSON cells read through the shared memo against decoding each read, and the
// table quicksort on already sorted input (its slowest case).
#include <benchmark/benchmark.h>

#include <string>

#include "engine/core/Log.h"
#include "framework/utils/JsonMemo.h"
#include "framework/utils/StringUtils.h"
#include "framework/utils/TableUtils.h"

namespace {

using engine::Value;

const std::string REWARD_CELL = "[[401,1001,2],[407,201,500],[406,10102,30],[409,3,1]]";

void BM_JsonCellThroughMemo(benchmark::State& state) {
    framework::JsonMemo memo;
    for (auto _ : state) benchmark::DoNotOptimize(framework::StringUtils::jsonDecode(REWARD_CELL));
}
BENCHMARK(BM_JsonCellThroughMemo);

void BM_JsonCellDecodedEachRead(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(engine::parseJson(REWARD_CELL));
}
BENCHMARK(BM_JsonCellDecodedEachRead);

void BM_QuicksortSortedItems(benchmark::State& state) {
    const auto n = static_cast<int>(state.range(0));
    framework::TableUtils::Less less = [](const Value& a, const Value& b) {
        return a["k"].asInt() < b["k"].asInt();
    };
    for (auto _ : state) {
        state.PauseTiming();
        Value list = Value::list();
        for (int i = 0; i < n; ++i) list.push(Value::map({{"k", i}}));
        state.ResumeTiming();
        framework::TableUtils::quicksort(list, 0, n - 1, less);
        benchmark::DoNotOptimize(list);
    }
}
BENCHMARK(BM_QuicksortSortedItems)->Arg(500)->Arg(5000)->Unit(benchmark::kMillisecond);

}  // namespace
