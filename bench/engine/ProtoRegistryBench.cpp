// Encode plus decode of one 30-field message: by name through the registry
// (Value in, Value out) beside protoc's generated class (serialized, then
// parsed into a fresh object), alternated inside one benchmark.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdlib>
#include <string>

#include "TestMessages.pb.h"
#include "engine/core/Value.h"
#include "engine/io/FileUtils.h"
#include "engine/proto/ProtoRegistry.h"
#include "support/TestPaths.h"

namespace {

using engine::Value;

// The explicit length fixes the string at 8 bytes however it is spelled. Read with the lowest byte
// first they make 0x0807060504030201, the number fillWide sets for the same fields.
const std::string ID("\x01\x02\x03\x04\x05\x06\x07\x08", 8);
const std::string TAGS[] = {"a", "bb"};

// Holds the same message as fillWide, field for field and in the same list order. The two are kept
// in step by hand: a value changed in one alone makes the encoded bytes differ, and the benchmark
// then stops before timing anything.
Value wideValue() {
    Value item = Value::map({{"id", 11}, {"count", 3}, {"name", "sword"}});
    return Value::map({
        {"rs", 0},
        {"id", ID},
        {"big", (int64_t{1} << 62) + 1},
        {"blob", std::string(16, '\x5a')},
        {"color", 1},
        {"values", Value::list({1, 2, 3, 4, 5})},
        {"item", item},
        {"items", Value::list({item, item})},
        {"name", "player"},
        {"u32", 4000000000u},
        {"u64", 18000000000000000000ull},
        {"s32", -12},
        {"s64", -1200000000000ll},
        {"f32", 77u},
        {"sf32", -77},
        {"sf64", -7700000000ll},
        {"real", 3.25},
        {"ratio", 0.5},
        {"flag", true},
        {"ids", Value::list({ID, ID})},
        {"tags", Value::list({TAGS[0], TAGS[1]})},
        {"level", 30},
        {"exp", 123456},
        {"gold", 999999},
        {"food", 50000},
        {"wood", 40000},
        {"iron", 30000},
        {"title", "lord"},
        {"createTime", 1700000000000ll},
        {"online", true},
    });
}

// Expects a fresh message: the add_ calls append, so filling the same object twice would double
// its lists while the set_ fields stayed the same.
void fillWide(T1::Wide& m) {
    m.set_rs(0);
    m.set_id(0x0807060504030201ull);
    // 2^62 + 1 needs more than the 53 bits a double holds exactly, so a path that went through a
    // double would lose the final 1 and fail the byte comparison.
    m.set_big((int64_t{1} << 62) + 1);
    m.set_blob(std::string(16, '\x5a'));
    m.set_color(T1::GREEN);
    for (int v : {1, 2, 3, 4, 5}) m.add_values(v);
    auto fillItem = [](T1::Item* item) {
        item->set_id(11);
        item->set_count(3);
        item->set_name("sword");
    };
    fillItem(m.mutable_item());
    fillItem(m.add_items());
    fillItem(m.add_items());
    m.set_name("player");
    m.set_u32(4000000000u);
    m.set_u64(18000000000000000000ull);
    m.set_s32(-12);
    m.set_s64(-1200000000000ll);
    m.set_f32(77u);
    m.set_sf32(-77);
    m.set_sf64(-7700000000ll);
    m.set_real(3.25);
    m.set_ratio(0.5f);
    m.set_flag(true);
    m.add_ids(0x0807060504030201ull);
    m.add_ids(0x0807060504030201ull);
    for (const std::string& tag : TAGS) m.add_tags(tag);
    m.set_level(30);
    m.set_exp(123456);
    m.set_gold(999999);
    m.set_food(50000);
    m.set_wood(40000);
    m.set_iron(30000);
    m.set_title("lord");
    // protoc lowercases accessor names, while the Value map uses the field's own spelling,
    // createTime.
    m.set_createtime(1700000000000ll);
    m.set_online(true);
}

// Each iteration times a batch by name, then the same batch through the
// generated class (fields set once, outside the loop: only serialising and
// parsing are timed), so drift in the machine tilts neither side.
// Goal: encode + decode by name within 2x the generated class, and encode
// and decode each within 2.5x.
void BM_ProtoByNameBesideGenerated(benchmark::State& state) {
    engine::ProtoRegistry registry;
    auto set = engine::FileUtils().readText(testsupport::binaryDir() +
                                            "/generated-res/proto/TestMessages.pb");
    if (!set || !registry.registerDescriptorSet(*set)) {
        state.SkipWithError("no test descriptors");
        return;
    }
    Value fields = wideValue();
    T1::Wide generated;
    fillWide(generated);
    // Both sides must produce identical bytes before the loop starts, so the ratios compare equal
    // work on an equal message.
    if (registry.encode("T1.Wide", fields).bytes != generated.SerializeAsString()) {
        state.SkipWithError("encoding by name differs from the generated class's");
        return;
    }
    using Clock = std::chrono::steady_clock;
    constexpr int BATCH = 64;
    double byNameEncode = 0, byNameDecode = 0, classEncode = 0, classDecode = 0;
    std::size_t bytes = 0;
    for (auto _ : state) {
        for (int i = 0; i < BATCH; ++i) {
            auto t0 = Clock::now();
            // t1 both ends the encode and starts the decode. The results are destroyed at the end
            // of the loop body, after t2, so freeing them is in neither figure.
            engine::ProtoEncoded encoded = registry.encode("T1.Wide", fields);
            auto t1 = Clock::now();
            engine::ProtoDecoded decoded = registry.decode("T1.Wide", encoded.bytes);
            auto t2 = Clock::now();
            benchmark::DoNotOptimize(decoded.value);
            byNameEncode += std::chrono::duration<double>(t1 - t0).count();
            byNameDecode += std::chrono::duration<double>(t2 - t1).count();
            bytes = encoded.bytes.size();
        }
        for (int i = 0; i < BATCH; ++i) {
            auto t0 = Clock::now();
            std::string wire = generated.SerializeAsString();
            auto t1 = Clock::now();
            // Constructed after t1, so building the empty message counts as decoding, just as the
            // registry's decode has to produce its own result.
            T1::Wide in;
            in.ParseFromString(wire);
            auto t2 = Clock::now();
            benchmark::DoNotOptimize(in);
            classEncode += std::chrono::duration<double>(t1 - t0).count();
            classDecode += std::chrono::duration<double>(t2 - t1).count();
        }
    }
    // Messages per side, so the counters below are nanoseconds per message: 2 iterations give n =
    // 128, and a total of 0.000128 s reads as 1000 ns.
    const double n = double(state.iterations()) * BATCH;
    state.counters["bytes"] = static_cast<double>(bytes);
    state.counters["by_name_encode_ns"] = byNameEncode / n * 1e9;
    state.counters["by_name_decode_ns"] = byNameDecode / n * 1e9;
    state.counters["class_encode_ns"] = classEncode / n * 1e9;
    state.counters["class_decode_ns"] = classDecode / n * 1e9;
    state.counters["encode_ratio"] = byNameEncode / classEncode;
    state.counters["decode_ratio"] = byNameDecode / classDecode;
    // A ratio of summed times, not the mean of the two ratios above: encodes of 3 against 1 and
    // decodes of 2 against 4 give 5 / 5 = 1, where the mean would be 1.75.
    state.counters["encode_decode_ratio"] = (byNameEncode + byNameDecode) / (classEncode + classDecode);
}
// The benchmark's own time per iteration spans both batches, 128 round trips and their clock
// reads; the comparison is in the counters alone.
BENCHMARK(BM_ProtoByNameBesideGenerated);

}  // namespace
