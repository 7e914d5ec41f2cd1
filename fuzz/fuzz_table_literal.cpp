// Any text either reads as a table (a list or a map, every nested value a
// scalar or a table, nested no deeper than the cap) or is refused with a
// reason; nothing else.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/Log.h"
#include "framework/utils/TableLiteral.h"

namespace {

void check(const engine::Value& v, int depth) {
    if (v.isList() || v.isMap()) {
        if (depth > framework::TableLiteral::kMaxDepth) std::abort();
        if (v.isList()) {
            for (const engine::Value& item : v.items()) check(item, depth + 1);
        } else {
            for (const auto& entry : v.entries()) check(entry.second, depth + 1);
        }
        return;
    }
    if (depth == 1 || !(v.isText() || v.isNumber() || v.isBool())) std::abort();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    static const bool quiet = [] {
        engine::addLogSink([](engine::LogLevel, std::string_view) {});
        return true;
    }();
    (void)quiet;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string why;
    engine::Value table = framework::TableLiteral::read(text, &why);
    if (table.isNull()) {
        if (why.empty()) std::abort();
        return 0;
    }
    if (!why.empty()) std::abort();
    check(table, 1);
    return 0;
}
