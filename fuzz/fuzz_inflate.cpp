// Any bytes either inflate to at most the cap, exactly as a cap of that very
// size allows and one byte less refuses, or give nothing; nothing else may happen.
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string_view>

#include "engine/codec/Inflate.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, std::size_t size) {
    constexpr std::size_t CAP = 1 << 20;
    const std::string_view input(reinterpret_cast<const char*>(data), size);
    const auto plain = engine::codec::inflate(input, CAP);
    if (!plain) {
        return 0;
    }
    if (plain->size() > CAP) std::abort();
    if (engine::codec::inflate(input, plain->size()) != plain) std::abort();
    if (!plain->empty() && engine::codec::inflate(input, plain->size() - 1)) std::abort();
    return 0;
}
