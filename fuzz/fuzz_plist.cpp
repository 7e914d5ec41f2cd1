// Any text reads as a property list (a map or a list at the top) or as
// nothing with a reason; nothing else may happen.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/core/Plist.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string why;
    engine::Value v = engine::parsePlist(input, &why);
    if (v.isNull() && why.empty()) std::abort();
    return 0;
}
