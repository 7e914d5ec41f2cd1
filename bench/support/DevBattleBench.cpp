// The development server's battle resolver writing a twelve-stack battle
// that runs its thirty rounds, beside its peer: encoding that record as the
// battle reply, which the server does with every battle it answers.
// Goal: a record resolved in at most 0.5 ms.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/io/FileUtils.h"
#include "engine/proto/ProtoRegistry.h"
#include "support/TestPaths.h"
#include "support/devserver/DevBattleResolver.h"
#include "support/devserver/DevTables.h"

namespace {

using testsupport::DevFighter;

// Camps strong enough that neither falls within the rounds.
const std::vector<DevFighter> CAMP = {{1, 108, 900}, {2, 208, 900}, {3, 308, 900},
                                      {4, 408, 900}, {5, 105, 900}, {6, 205, 900}};

void BM_DevBattleResolverTwelveStacksThirtyRounds(benchmark::State& state) {
    testsupport::DevTables tables;
    testsupport::DevBattleResolver resolver(tables);
    uint64_t seed = 1;
    if (resolver.resolve(1, 1, CAMP, CAMP, seed).battle["rounds"].size() !=
        testsupport::DevBattleResolver::MAX_ROUNDS) {
        state.SkipWithError("the camps fall before the last round");
        return;
    }
    for (auto _ : state) {
        testsupport::DevBattleOutcome outcome = resolver.resolve(1, 1, CAMP, CAMP, ++seed);
        benchmark::DoNotOptimize(outcome.battle);
    }
}
BENCHMARK(BM_DevBattleResolverTwelveStacksThirtyRounds)->Unit(benchmark::kMicrosecond);

void BM_DevBattleRecordEncodedAsTheReply(benchmark::State& state) {
    engine::ProtoRegistry registry;
    engine::FileUtils files;
    for (const char* set : {"Common", "M5"}) {
        auto bytes =
            files.readText(testsupport::binaryDir() + "/generated-res/proto/" + set + ".pb");
        if (!bytes || !registry.registerDescriptorSet(*bytes)) {
            state.SkipWithError("the battle module's descriptors do not load");
            return;
        }
    }
    testsupport::DevTables tables;
    const engine::Value reply = engine::Value::map(
        {{"rc", 1},
         {"battle", testsupport::DevBattleResolver(tables).resolve(1, 1, CAMP, CAMP, 1).battle}});
    for (auto _ : state) {
        engine::ProtoEncoded encoded = registry.encode("M5.M50000.S2C", reply);
        if (!encoded.ok) {
            state.SkipWithError(encoded.error.c_str());
            return;
        }
        benchmark::DoNotOptimize(encoded.bytes);
    }
}
BENCHMARK(BM_DevBattleRecordEncodedAsTheReply)->Unit(benchmark::kMicrosecond);

}  // namespace
