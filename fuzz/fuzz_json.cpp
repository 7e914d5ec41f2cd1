// Any text either reads as a Value that writes back to JSON reading as an equal
// Value, or gives null with a reason; nothing else may happen.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Value.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::addLogSink([](engine::LogLevel, std::string_view) {});
        return true;
    }();
    (void)quiet;
    engine::JsonLimits limits;
    limits.maxDepth = 64;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string why;
    const engine::Value v = engine::parseJson(text, &why, limits);
    if (v.isNull() && why.empty() && text.find("null") == std::string_view::npos) std::abort();
    if (!why.empty()) return 0;
    // Written text is always valid JSON and reads back equal (NaN cannot come from JSON).
    const engine::Value back = engine::parseJson(v.toJson(), &why, limits);
    if (!why.empty() || !(back == v)) std::abort();
    if (!(engine::parseJson(v.toJson(true), &why, limits) == v)) std::abort();
    return 0;
}
