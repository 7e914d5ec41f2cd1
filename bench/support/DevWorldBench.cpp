// The development server's world: the tiles of a full window around a tile
// as 80000 answers them, beside its peer, encoding that answer as the reply;
// and the whole 600 x 600 world made from its seed, as the server does once
// at its start. Goals: a window in at most 0.2 ms, the world in at most
// 100 ms.
#include <benchmark/benchmark.h>

#include "engine/io/FileUtils.h"
#include "engine/proto/ProtoRegistry.h"
#include "support/TestPaths.h"
#include "support/devserver/DevMapRules.h"
#include "support/devserver/DevTables.h"
#include "support/devserver/DevWorld.h"
#include "support/devserver/DevWorldMap.h"

namespace {

using testsupport::DevWorldMap;

// A world with its cities, as the server keeps it.
struct World {
    testsupport::DevTables tables;
    testsupport::DevWorld world{tables};
    DevWorldMap& map = world.states().add<DevWorldMap>(world, tables);
    testsupport::DevCityTiles& cities = world.states().add<testsupport::DevCityTiles>(map);
};

// Around the scripted cities, so cities, resource points and ground all show.
constexpr int64_t X = 106, Y = 105;

void BM_DevWorldWindowOf81Tiles(benchmark::State& state) {
    World w;
    if (w.map.window(X, Y).size() != 81) {
        state.SkipWithError("the window is not 9 x 9");
        return;
    }
    for (auto _ : state) {
        engine::Value tiles = w.map.window(X, Y);
        benchmark::DoNotOptimize(tiles);
    }
}
BENCHMARK(BM_DevWorldWindowOf81Tiles)->Unit(benchmark::kMicrosecond);

void BM_DevWorldWindowEncodedAsTheReply(benchmark::State& state) {
    engine::ProtoRegistry registry;
    engine::FileUtils files;
    for (const char* set : {"Common", "M8"}) {
        auto bytes =
            files.readText(testsupport::binaryDir() + "/generated-res/proto/" + set + ".pb");
        if (!bytes || !registry.registerDescriptorSet(*bytes)) {
            state.SkipWithError("the world map module's descriptors do not load");
            return;
        }
    }
    World w;
    const engine::Value reply =
        engine::Value::map({{"rs", 0}, {"worldTileInfos", w.map.window(X, Y)}});
    for (auto _ : state) {
        engine::ProtoEncoded encoded = registry.encode("M8.M80000.S2C", reply);
        if (!encoded.ok) {
            state.SkipWithError(encoded.error.c_str());
            return;
        }
        benchmark::DoNotOptimize(encoded.bytes);
    }
}
BENCHMARK(BM_DevWorldWindowEncodedAsTheReply)->Unit(benchmark::kMicrosecond);

void BM_DevWorldMadeFromItsSeed(benchmark::State& state) {
    testsupport::DevTables tables;
    testsupport::DevWorld world(tables);
    tables.rows("ResourcePointConfig");
    tables.rows("PanditMonsterConfig");
    for (auto _ : state) {
        DevWorldMap map(world, tables);
        benchmark::DoNotOptimize(map.resourceAt(X, Y));
    }
}
BENCHMARK(BM_DevWorldMadeFromItsSeed)->Unit(benchmark::kMillisecond);

}  // namespace
