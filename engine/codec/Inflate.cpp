#include "engine/codec/Inflate.h"

#include "engine/codec/InflateStream.h"

namespace engine::codec {

std::optional<std::string> inflate(std::string_view compressed, std::size_t maxOutput) {
    InflateStream stream(compressed);
    std::string out;
    // One byte past the cap tells an output of exactly the cap from a longer one.
    const std::size_t limit = maxOutput + 1 == 0 ? maxOutput : maxOutput + 1;
    while (stream.read(out, limit - out.size()) > 0 && out.size() < limit) {
    }
    if (!stream.finished() || out.size() > maxOutput) {
        return std::nullopt;
    }
    return out;
}

}  // namespace engine::codec
