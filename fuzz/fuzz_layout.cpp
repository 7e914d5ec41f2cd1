// Any text compiles to a layout description or to nothing with a reason that
// names its line and column; a description holds a tree within the depth cap,
// every widget with its maker, and animation keys that never go back.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/ui/LayoutCompiler.h"
#include "engine/ui/LayoutReader.h"

namespace {

void checkTree(const engine::WidgetSpec& spec, std::size_t depth) {
    if (depth > engine::LayoutReader::MAX_DEPTH || !spec.make) std::abort();
    for (const engine::WidgetSpec& child : spec.children) checkTree(child, depth + 1);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    if (size > engine::LayoutReader::MAX_FILE_BYTES) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    std::string why;
    auto spec = engine::compileLayout(text, &why);
    if (!spec) {
        if (why.find("(line ") == std::string::npos) std::abort();
        return 0;
    }
    if (!why.empty()) std::abort();
    checkTree(spec->root, 1);
    for (const auto& animation : spec->animations) {
        for (const auto& track : animation->tracks) {
            if (track.keys.empty()) std::abort();
            for (std::size_t i = 1; i < track.keys.size(); ++i)
                if (track.keys[i].time < track.keys[i - 1].time) std::abort();
            if (track.keys.back().time > animation->duration) std::abort();
        }
    }
    return 0;
}
