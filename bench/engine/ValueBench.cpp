// Map lookups by size (linear below the index threshold, hashed above), and
// JSON in and out for a table-sized document.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "engine/core/Value.h"

using engine::Value;

namespace {

// Makes the distinct keys, field_0 up to field_(n-1), before timing starts, so neither map
// benchmark pays for string formatting. A key's position in the vector is also the value the
// lookup benchmark stores under it.
std::vector<std::string> keysOf(int n) {
    std::vector<std::string> keys;
    for (int i = 0; i < n; ++i) keys.push_back(std::string("field_").append(std::to_string(i)));
    return keys;
}

// Each lookup hits, in insertion order and wrapping at the end. The size must be at least 1, since
// keys[0] is read before the wrap test.
void BM_ValueMapGet(benchmark::State& state) {
    const auto keys = keysOf(static_cast<int>(state.range(0)));
    Value m = Value::map();
    for (std::size_t i = 0; i < keys.size(); ++i) m.set(keys[i], static_cast<int>(i));
    std::size_t i = 0;
    for (auto _ : state) {
        benchmark::DoNotOptimize(m.get(keys[i]));
        if (++i == keys.size()) i = 0;
    }
}
BENCHMARK(BM_ValueMapGet)->Arg(4)->Arg(8)->Arg(64)->Arg(10000);

// Each pass starts from an empty map and also times its destruction. The item count is keys set,
// so the rate is per insertion at both sizes.
void BM_ValueMapBuild(benchmark::State& state) {
    const auto keys = keysOf(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        Value m = Value::map();
        for (const std::string& k : keys) m.set(k, 1);
        benchmark::DoNotOptimize(m);
    }
    state.SetItemsProcessed(state.iterations() * state.range(0));
}
BENCHMARK(BM_ValueMapBuild)->Arg(8)->Arg(10000);

// 2,000 rows of 10 fields: about the size of a large design table.
std::string tableJson() {
    Value rows = Value::list();
    for (int r = 0; r < 2000; ++r) {
        Value row = Value::map();
        for (int f = 0; f < 10; ++f) {
            const std::string key = 'f' + std::to_string(f);
            // Fields 0, 3, 6 and 9 hold text, 1, 4 and 7 integers, 2, 5 and 8 reals. In row 1, f1
            // is 32 and f2 is 0.142857..., a long fraction to print and parse.
            if (f % 3 == 0) {
                // The space after the last escape also ends it: a hex escape takes in every hex
                // digit that follows.
                std::string name = "name \xE4\xB8\xAD ";
                name += std::to_string(r);
                row.set(key, std::move(name));
            } else if (f % 3 == 1) {
                row.set(key, r * 31 + f);
            } else {
                row.set(key, r / 7.0);
            }
        }
        rows.push(row);
    }
    return rows.toJson();
}

void BM_ParseJson(benchmark::State& state) {
    const std::string text = tableJson();
    for (auto _ : state) benchmark::DoNotOptimize(engine::parseJson(text));
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ParseJson)->Unit(benchmark::kMillisecond);

// The value is never changed, so each pass writes the same text and the last size stands for all
// of them.
void BM_ToJson(benchmark::State& state) {
    const Value v = engine::parseJson(tableJson());
    std::size_t bytes = 0;
    for (auto _ : state) {
        const std::string text = v.toJson();
        bytes = text.size();
        benchmark::DoNotOptimize(text);
    }
    state.SetBytesProcessed(state.iterations() * static_cast<int64_t>(bytes));
}
BENCHMARK(BM_ToJson)->Unit(benchmark::kMillisecond);

}  // namespace
