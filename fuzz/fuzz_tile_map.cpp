// Any text reads as a tile map or as nothing with a reason, within the caps;
// a map that reads holds only tile numbers its tilesets hold.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "engine/draw/TmxMap.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    std::string why;
    auto noFiles = [](const std::string&, std::string* tsxWhy) -> std::optional<std::string> {
        *tsxWhy = "file not found";
        return std::nullopt;
    };
    std::optional<engine::TmxMap> map = engine::parseTmx(input, noFiles, &why);
    if (!map) {
        if (why.empty()) std::abort();
        return 0;
    }
    std::size_t tiles = 0;
    for (const engine::TmxLayer& layer : map->layers) {
        if (layer.gids.size() != static_cast<std::size_t>(layer.width) * layer.height) std::abort();
        tiles += layer.gids.size();
        for (std::uint32_t gid : layer.gids)
            if (gid != 0 && !map->tilesetFor(gid)) std::abort();
    }
    if (tiles > engine::TmxMap::MAX_TILES_IN_ALL) std::abort();
    return 0;
}
