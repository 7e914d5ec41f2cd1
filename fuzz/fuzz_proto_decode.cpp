// Any bytes decoded by message name give a Value or an error result, never a
// crash; a decoded Value encodes again, and decoding and encoding that gives
// the same bytes. The first input byte picks the message.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <iterator>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/io/FileUtils.h"
#include "engine/proto/ProtoRegistry.h"

namespace {

const engine::ProtoRegistry& registry() {
    static const engine::ProtoRegistry* loaded = [] {
        engine::setLogSink([](engine::LogLevel, std::string_view) {});
        auto* r = new engine::ProtoRegistry;
        auto set = engine::FileUtils().readText(GC_GENERATED_RES "/proto/TestMessages.pb");
        if (!set || !r->registerDescriptorSet(*set)) std::abort();
        return r;
    }();
    return *loaded;
}

constexpr const char* MESSAGES[] = {"T1.Wide", "T1.Item", "T1.Tree", "T1.M100.C2S", "T1.M100.S2C"};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const char* name = MESSAGES[data[0] % std::size(MESSAGES)];
    std::string_view body(reinterpret_cast<const char*>(data) + 1, size - 1);
    engine::ProtoDecoded decoded = registry().decode(name, body);
    if (!decoded.ok) {
        if (decoded.error.empty() || !decoded.value.isNull()) std::abort();
        return 0;
    }
    engine::ProtoEncoded encoded = registry().encode(name, decoded.value);
    if (!encoded.ok) std::abort();
    // Bytes, not Values, are compared: a NaN read back is not equal to itself.
    engine::ProtoDecoded again = registry().decode(name, encoded.bytes);
    if (!again.ok) std::abort();
    engine::ProtoEncoded twice = registry().encode(name, again.value);
    if (!twice.ok || twice.bytes != encoded.bytes) std::abort();
    return 0;
}
