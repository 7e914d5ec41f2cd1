// The unpacker's name check: any name is either refused or becomes a relative
// path of plain segments that stays below the folder it is joined to, and
// whose normal form is its own.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <string_view>

#include "engine/io/SafePath.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view name(reinterpret_cast<const char*>(data), size);
    const auto normal = engine::normalizeRelativePath(name);
    if (!normal) {
        if (engine::safeJoin("/patch", name)) std::abort();
        return 0;
    }
    if (normal->empty() || normal->front() == '/' || normal->back() == '/') std::abort();
    std::size_t start = 0;
    while (start <= normal->size()) {
        std::size_t end = normal->find('/', start);
        if (end == std::string::npos) end = normal->size();
        const std::string_view segment = std::string_view(*normal).substr(start, end - start);
        if (segment.empty() || segment == "." || segment == "..") std::abort();
        start = end + 1;
    }
    for (char c : *normal) {
        if (c == '\\' || static_cast<unsigned char>(c) < 0x20) std::abort();
    }
    if (engine::normalizeRelativePath(*normal) != normal) std::abort();
    const std::string joined = *engine::safeJoin("/patch", name);
    const std::string lexical = std::filesystem::path(joined).lexically_normal().string();
    if (lexical.rfind("/patch/", 0) != 0) std::abort();
    return 0;
}
