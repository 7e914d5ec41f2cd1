// JSON cells read through the shared memo against decoding each read, and the
// table quicksort on sorted input (the reported time) beside reversed and
// shuffled input of the same items, alternated inside one benchmark.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <numeric>
#include <random>
#include <string>
#include <vector>

#include "engine/core/Log.h"
#include "framework/utils/JsonMemo.h"
#include "framework/utils/StringUtils.h"
#include "framework/utils/TableUtils.h"

namespace {

using engine::Value;

// Times two separate jobs: decoding one short JSON cell by two routes, and sorting keyed lists
// with TableUtils::quicksort. The sort benchmark passes a key function to quicksortSeconds, which
// builds a list, times the sort alone and returns seconds. Those seconds go to the library as
// manual time or into totals that become counters.
const std::string REWARD_CELL = "[[401,1001,2],[407,201,500],[406,10102,30],[409,3,1]]";

void BM_JsonCellThroughMemo(benchmark::State& state) {
    // Lives outside the loop, so one memo spans all iterations.
    framework::JsonMemo memo;
    for (auto _ : state) benchmark::DoNotOptimize(framework::StringUtils::jsonDecode(REWARD_CELL));
}
BENCHMARK(BM_JsonCellThroughMemo);

void BM_JsonCellDecodedEachRead(benchmark::State& state) {
    for (auto _ : state) benchmark::DoNotOptimize(engine::parseJson(REWARD_CELL));
}
BENCHMARK(BM_JsonCellDecodedEachRead);

// The seconds one quicksort of `n` items takes, keyed by `key(i)`.
template <class KeyFn>
double quicksortSeconds(int n, KeyFn key) {
    framework::TableUtils::Less less = [](const Value& a, const Value& b) {
        return a["k"].asInt() < b["k"].asInt();
    };
    Value list = Value::list();
    // The list is filled before the clock is read, so building it stays out of the result.
    for (int i = 0; i < n; ++i) list.push(Value::map({{"k", key(i)}}));
    auto t0 = std::chrono::steady_clock::now();
    // The last argument before the comparator is an index, not a length: 500 items are sorted from
    // 0 to 499.
    framework::TableUtils::quicksort(list, 0, n - 1, less);
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
    benchmark::DoNotOptimize(list);
    return seconds;
}

void BM_QuicksortSortedItems(benchmark::State& state) {
    const auto n = static_cast<int>(state.range(0));
    std::vector<int> shuffled(static_cast<std::size_t>(n));
    std::iota(shuffled.begin(), shuffled.end(), 0);
    // The constant seed gives every run of this binary the same permutation of 0 to n - 1.
    std::shuffle(shuffled.begin(), shuffled.end(), std::mt19937(20261227));
    double sorted = 0, reversed = 0, random = 0;
    for (auto _ : state) {
        const double seconds = quicksortSeconds(n, [](int i) { return i; });
        // UseManualTime() below needs this call in each iteration; the reversed and shuffled sorts
        // are left out of the reported time.
        state.SetIterationTime(seconds);
        sorted += seconds;
        // Keys fall from n to 1, so 500 items start at 500 and end at 1.
        reversed += quicksortSeconds(n, [n](int i) { return n - i; });
        random += quicksortSeconds(n, [&](int i) { return shuffled[static_cast<std::size_t>(i)]; });
    }
    const double runs = double(state.iterations());
    state.counters["reversed_ms"] = reversed / runs * 1e3;
    state.counters["shuffled_ms"] = random / runs * 1e3;
    // Each total covers the same number of runs, so dividing totals equals dividing means: 0.2 s
    // over 0.1 s gives 2.
    state.counters["sorted_to_shuffled"] = sorted / random;
    state.counters["reversed_to_shuffled"] = reversed / random;
}
BENCHMARK(BM_QuicksortSortedItems)
    ->Arg(500)
    ->Arg(5000)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace
